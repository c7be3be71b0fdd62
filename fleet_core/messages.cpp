/*
 * Writes the program's diagnostics as GNU-style lines, or hands them whole to a hold. Each counted
 * message passes isShownOnceCounted, which notes an error and then lets through kShownPerKind
 * messages of each kind, counting the rest by kind and severity. finish reports that rest and
 * belongs after the last message. write builds each line in the reused line_ buffer.
 */
#include "messages.h"

#include "field_table.h"

#include <array>
#include <utility>

namespace valdrek::fleet {
namespace {

constexpr std::string_view kProgram = "valdrek-batch: ";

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
    "rows' missionLine cells",
    "the mission's ships",
};

// kAbout holds one text per kind before fieldCheck; a kind past it is a field check, and
// subtracting the size gives back the RequestField whose column it names, the reverse of
// fieldCheckKind.
std::string aboutKind(std::size_t kind)
{
    if (kind < kAbout.size())
        return std::string(kAbout[kind]);
    return "the " + std::string(fieldOf(static_cast<RequestField>(kind - kAbout.size())).column) + " column";
}

} // namespace

std::string_view nameTheEncoding(Audience audience)
{
    return audience == Audience::page ? "pick the table's encoding under Encoding, e.g. windows-1252"
                                      : "name the table's encoding, e.g. --encoding windows-1252";
}

std::string_view nameItsEncoding(Audience audience)
{
    return audience == Audience::page ? "pick its encoding under Encoding" : "name its encoding with --encoding";
}

MessageKind fieldCheckKind(RequestField field)
{
    return static_cast<MessageKind>(
        static_cast<std::size_t>(MessageKind::fieldCheck) + static_cast<std::size_t>(field));
}

Messages::Messages(MessageOut out, bool strict, std::string tableName)
    : out_(std::move(out))
    , strict_(strict)
    , tableName_(std::move(tableName))
{
}

// Held messages need no table name or out_: strict stays off, and the hold receives the place's
// column, never a file.
Messages::Messages(MessageHold hold)
    : hold_(std::move(hold))
    , strict_(false)
{
}

void Messages::warning(MessageKind kind, const Place& place, std::string_view text)
{
    if (isShownOnceCounted(kind, strict_))
        write(kind, tableName_, place, strict_, text);
}

void Messages::error(MessageKind kind, const Place& place, std::string_view text)
{
    if (isShownOnceCounted(kind, true))
        write(kind, tableName_, place, true, text);
}

void Messages::add(const HeldMessage& message, std::size_t row)
{
    const Place place{row, message.column, message.headerCell};
    if (message.isError)
        error(message.kind, place, message.text);
    else
        warning(message.kind, place, message.text);
}

// Shares the file kind's count with other file errors; the file's name takes the table's place,
// and there is no row.
void Messages::fileError(std::string_view file, std::string_view text)
{
    if (isShownOnceCounted(MessageKind::file, true))
        write(MessageKind::file, file, {}, true, text);
}

void Messages::summary(MessageKind kind, const Place& place, std::string_view text)
{
    // Skips the cap, yet under strict it still makes hasErrors true, like any other warning.
    hasErrors_ = hasErrors_ || strict_;
    write(kind, tableName_, place, strict_, text);
}

bool Messages::isShownOnceCounted(MessageKind kind, bool isError)
{
    // The error is recorded even when the message itself is then left out.
    hasErrors_ = hasErrors_ || isError;
    const std::size_t k = index(kind);
    // A hold takes every message and shown_ stays zero, so finish then has nothing to report.
    if (hold_)
        return true;
    if (shown_[k] < kShownPerKind) {
        ++shown_[k];
        return true;
    }
    ++(isError ? notShown_[k].errors : notShown_[k].warnings);
    return false;
}

void Messages::write(MessageKind kind, std::string_view file, const Place& place, bool isError, std::string_view text)
{
    if (hold_) {
        hold_({kind, std::string(place.column), place.headerCell, isError, std::string(text)});
        return;
    }
    line_ = kProgram;
    if (!file.empty()) {
        line_ += file;
        // Row 0 leaves the number out: "fleet.csv: coordX: error: ..." rather than "fleet.csv:7:
        // coordX: error: ...".
        if (place.row != 0) {
            line_ += ':';
            line_ += std::to_string(place.row);
        }
        line_ += ": ";
    }
    if (!place.column.empty()) {
        line_ += place.column;
        line_ += ": ";
    }
    line_ += isError ? "error: " : "warning: ";
    line_ += text;
    // The line's text views line_, so it holds only until the next message is written.
    out_({line_, place, isError});
}

void Messages::finish()
{
    for (std::size_t k = 0; k < kKinds; ++k) {
        for (const bool isError : {true, false}) {
            std::size_t& count = isError ? notShown_[k].errors : notShown_[k].warnings;
            if (count == 0)
                continue;
            const std::string_view severity = isError ? "error" : "warning";
            line_ = kProgram;
            line_ += tableName_;
            line_ += ": ";
            line_ += severity;
            line_ += ": ";
            line_ += std::to_string(count);
            line_ += " more ";
            line_ += severity;
            line_ += count == 1 ? " about " : "s about ";
            line_ += aboutKind(k);
            // With tableName_ fleet.csv and 3 blank-row warnings left out: "valdrek-batch:
            // fleet.csv: warning: 3 more warnings about blank rows were not shown."
            line_ += count == 1 ? " was not shown." : " were not shown.";
            out_({line_, {}, isError});
            count = 0;
        }
    }
}

} // namespace valdrek::fleet
