/*
 * Collects the program's messages in a buffer and writes them to the error stream in large pieces.
 * Every message is counted by its kind, and only the first kShownPerKind of each kind are written.
 * finish then adds one line for each kind that went over, saying how many more were dropped. Any
 * error, and any warning in strict mode, sets hasErrors_ and marks its kind as one of errors.
 */
#include "messages.h"

#include "field_table.h"

#include <array>
#include <utility>

namespace valdrek::batch {
namespace {

constexpr std::string_view kProgram = "valdrek-batch: ";
constexpr std::size_t kBufferSize = std::size_t{1} << 16;

// What the "more" line of each kind is about, in MessageKind order.
constexpr std::array<std::string_view, static_cast<std::size_t>(MessageKind::fieldCheck)> kAbout{
    "files",
    "the table",
    "unknown columns",
    "columns named twice",
    "rows not as wide as the header",
    "cells that are not UTF-8 text",
    "cells holding a line break",
    "cells holding a control character",
    "box values",
    "blank rows",
    "sceneNames used by an earlier row",
    "orders on the player's ship",
    "the script's ships",
    "the script's lines",
};

std::string aboutKind(std::size_t kind)
{
    if (kind < kAbout.size())
        return std::string(kAbout[kind]);
    // Kinds from fieldCheck on stand one for each RequestField, so the offset past kAbout gives
    // the field back; this is the inverse of fieldCheckKind.
    return "the " + std::string(fieldOf(static_cast<RequestField>(kind - kAbout.size())).column) + " column";
}

} // namespace

MessageKind fieldCheckKind(RequestField field)
{
    return static_cast<MessageKind>(
        static_cast<std::size_t>(MessageKind::fieldCheck) + static_cast<std::size_t>(field));
}

Messages::Messages(std::ostream& err, bool strict, std::string tableName)
    : err_(err)
    , strict_(strict)
    , tableName_(std::move(tableName))
{
    buffer_.reserve(kBufferSize);
}

Messages::~Messages()
{
    // Whatever is still buffered, such as messages after the last finish, is written on
    // destruction.
    err_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    err_.flush();
}

void Messages::warning(MessageKind kind, const Place& place, std::string_view text)
{
    if (isShownOnceCounted(kind, strict_))
        write(tableName_, place, strict_, text);
}

void Messages::error(MessageKind kind, const Place& place, std::string_view text)
{
    if (isShownOnceCounted(kind, true))
        write(tableName_, place, true, text);
}

void Messages::fileError(std::string_view file, std::string_view text)
{
    if (isShownOnceCounted(MessageKind::file, true))
        write(file, {}, true, text);
}

bool Messages::isShownOnceCounted(MessageKind kind, bool isError)
{
    hasErrors_ = hasErrors_ || isError;
    const std::size_t k = index(kind);
    kindIsError_[k] = kindIsError_[k] || isError;
    // The post-increment compares the count before this message, so exactly the first
    // kShownPerKind of a kind pass; counting goes on past the limit for finish.
    return counts_[k]++ < kShownPerKind;
}

void Messages::write(std::string_view file, const Place& place, bool isError, std::string_view text)
{
    buffer_ += kProgram;
    // With no file name, no row is written either; for a file "t.csv", row 0 gives "t.csv: " and
    // row 3 gives "t.csv:3: ".
    if (!file.empty()) {
        buffer_ += file;
        if (place.row != 0) {
            buffer_ += ':';
            buffer_ += std::to_string(place.row);
        }
        buffer_ += ": ";
    }
    if (!place.column.empty()) {
        buffer_ += place.column;
        buffer_ += ": ";
    }
    buffer_ += isError ? "error: " : "warning: ";
    buffer_ += text;
    buffer_ += '\n';
    // The buffer is emptied once it reaches 64 KiB, so it never grows much past that size.
    if (buffer_.size() >= kBufferSize) {
        err_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }
}

void Messages::finish()
{
    for (std::size_t k = 0; k < kKinds; ++k) {
        if (counts_[k] <= kShownPerKind)
            continue;
        // A kind in which any message was an error is summed up as errors.
        const std::string_view severity = kindIsError_[k] ? "error" : "warning";
        buffer_ += kProgram;
        buffer_ += tableName_;
        buffer_ += ": ";
        buffer_ += severity;
        buffer_ += ": ";
        buffer_ += std::to_string(counts_[k] - kShownPerKind);
        buffer_ += " more ";
        buffer_ += severity;
        buffer_ += "s about ";
        buffer_ += aboutKind(k);
        buffer_ += " were not shown.\n";
        // Capping the count stops a second finish from repeating this line.
        counts_[k] = kShownPerKind;
    }
    err_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    err_.flush();
    buffer_.clear();
}

} // namespace valdrek::batch
