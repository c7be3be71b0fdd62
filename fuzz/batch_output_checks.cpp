/*
 * Checks what the batch program gave back: its messages and its script. messageFault reads the
 * messages line by line, taking off each head (program name, then an optional file, row and
 * column) with consumeHead. It then requires "error: " or "warning: " and readable text, and
 * matches the error and warning counts against whether the run was refused and whether it was
 * strict. scriptFault allows only CR LF as a line break. readBackFault reads the script back,
 * composes each ship again and compares it with its written lines; the number of faults found
 * there may not exceed what rowsWarnedAbout counts from the same messages.
 */
#include "batch_output_checks.h"

#include "composer.h"
#include "fuzzed_table.h"
#include "resolver.h"
#include "script_reader.h"
#include "unicode_oracle.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>
#include <vector>

namespace valdrek::fuzz {
namespace {

// Takes `start` off only on a match; on a mismatch `text` stays untouched, so a caller can try the
// next alternative.
bool consume(std::string_view& text, std::string_view start)
{
    if (!text.starts_with(start))
        return false;
    text.remove_prefix(start.size());
    return true;
}

// ":ROW" with ROW a line number, or nothing (row 0).
void consumeRow(std::string_view& text, std::size_t& row)
{
    row = 0;
    // A row must begin with 1 to 9, so ":" alone or ":0" is not taken and the colon stays; for
    // example ":12: x" gives row 12 and leaves ": x".
    if (!text.starts_with(':') || text.size() < 2 || text[1] < '1' || text[1] > '9')
        return;
    text.remove_prefix(1);
    while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
        row = row * 10 + static_cast<std::size_t>(text.front() - '0');
        text.remove_prefix(1);
    }
}

// Each file is tried on a copy, and `text` moves on only when the name, any row and ": " all
// match; any_of stops at the first file that does.
bool consumeFile(std::string_view& text, std::span<const std::string> files, std::size_t& row)
{
    return std::any_of(files.begin(), files.end(), [&](const std::string& file) {
        std::string_view rest = text;
        if (!consume(rest, file))
            return false;
        consumeRow(rest, row);
        if (!consume(rest, ": "))
            return false;
        text = rest;
        return true;
    });
}

bool consumeColumn(std::string_view& text)
{
    // Built on the first call and kept for every later one.
    static const std::vector<std::string> kColumns = columnNames();
    return std::any_of(
        kColumns.begin(), kColumns.end(), [&](const std::string& column) { return consume(text, column + ": "); });
}

// Warnings about a field whose row the script still holds whole.
constexpr std::string_view kWholeScriptWarnings[] = {
    " is already the sceneName of row ",
    "the player's ship takes no order, none is written",
};

// The head of one message line: the file, row and column it names.
struct MessageHead {
    bool fromProgram;
    std::size_t row;
    bool column;
};

MessageHead consumeHead(std::string_view& line, std::span<const std::string> files)
{
    // Only a line that begins with the program's name is read further; the file and column are
    // each optional.
    MessageHead head{consume(line, "valdrek-batch: "), 0, false};
    if (head.fromProgram) {
        consumeFile(line, files, head.row);
        head.column = consumeColumn(line);
    }
    return head;
}

// The text up to the next line break, which is taken out of `text` with it.
std::string_view takeLine(std::string_view& text)
{
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // With no break left, the rest is the line and `text` becomes empty, which ends the callers'
    // loops.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

bool safeText(std::string_view text)
{
    const std::optional<std::u32string> decoded = decodeUtf8(text);
    return decoded && !decoded->empty() && std::none_of(decoded->begin(), decoded->end(), isControl);
}

// Where each line of a CR LF text begins, and where the text ends.
std::vector<std::size_t> lineStarts(std::string_view text)
{
    std::vector<std::size_t> starts{0};
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        starts.push_back(at + 2);
    // If the text ends in CR LF, its end is already the last start; otherwise it is added. For
    // example "A\r\nB" gives {0,3,4}, which is two lines.
    if (starts.back() != text.size())
        starts.push_back(text.size());
    return starts;
}

} // namespace

std::optional<std::string> messageFault(
    std::string_view messages, std::span<const std::string> files, bool refused, bool strict)
{
    // Checked first, so a message cut short is not reported under a per-line reason.
    if (!messages.empty() && !messages.ends_with('\n'))
        return "the messages end inside a line";
    // Whatever the input holds, nothing reaches the terminal that it would act on.
    if (std::any_of(
            messages.begin(), messages.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; }))
        return "a message holds a byte below 0x20 other than the line break";
    std::size_t errors = 0;
    std::size_t warnings = 0;
    while (!messages.empty()) {
        std::string_view line = takeLine(messages);
        if (!consumeHead(line, files).fromProgram)
            return "a message without the program's name: " + std::string(line);
        if (consume(line, "error: "))
            ++errors;
        else if (consume(line, "warning: "))
            ++warnings;
        else
            return "a message neither error nor warning: " + std::string(line);
        // Judged after the severity word is taken off, so an empty message body fails here.
        if (!safeText(line))
            return "a message text that is empty, not UTF-8 or holds a control character";
    }
    if (refused && errors == 0)
        return "a refused table without an error message";
    if (!refused && errors != 0)
        return "an error message, yet the script was written";
    if (strict && warnings != 0)
        return "a mere warning under --strict";
    return std::nullopt;
}

std::optional<std::string> scriptFault(std::string_view script)
{
    const std::optional<std::u32string> decoded = decodeUtf8(script);
    if (!decoded)
        return "the script is not UTF-8";
    for (std::size_t i = 0; i < decoded->size(); ++i) {
        const char32_t c = (*decoded)[i];
        // A CR passes only when an LF follows it, and the pair is skipped together; a lone CR or
        // LF fails as a control character.
        if (c == '\r' && i + 1 < decoded->size() && (*decoded)[i + 1] == '\n')
            ++i;
        else if (isControl(c) || c == 0x2028 || c == 0x2029)
            return "the script holds a line break other than CR LF, or a control character";
    }
    return std::nullopt;
}

std::size_t rowsWarnedAbout(std::string_view messages, std::span<const std::string> files)
{
    std::set<std::size_t> rows;
    while (!messages.empty()) {
        std::string_view line = takeLine(messages);
        const MessageHead head = consumeHead(line, files);
        // When messages were held back, the rows warned about cannot be counted, so the maximum is
        // returned and any number of read-back faults then passes.
        if (line.ends_with(" were not shown.") || line.ends_with(" was not shown."))
            return std::numeric_limits<std::size_t>::max();
        const bool harmless = std::any_of(std::begin(kWholeScriptWarnings), std::end(kWholeScriptWarnings),
            [&](std::string_view text) { return line.find(text) != std::string_view::npos; });
        // A warning counts only when it names both a row and a column, and each row counts once.
        if (head.row != 0 && head.column && line.starts_with("warning: ") && !harmless)
            rows.insert(head.row);
    }
    return rows.size();
}

std::optional<std::string> readBackFault(std::string_view script, std::size_t rowsWarnedAbout)
{
    const std::vector<std::size_t> starts = lineStarts(script);
    const std::size_t lineCount = starts.size() - 1;
    std::size_t created = 0;
    for (std::size_t line = 0; line < lineCount; ++line)
        created += script.substr(starts[line]).starts_with("CREATE_SHIP  ");

    const ScriptRead read = readScript(script);
    if (read.ships.size() != created)
        return "read back, the script gives " + std::to_string(read.ships.size()) + " ships for "
            + std::to_string(created) + " CREATE_SHIP lines";
    // What went wrong reading back, one entry for each ship or line it went wrong in.
    std::vector<std::string> faults;
    const auto isError = [](const ReadMessage& m) { return m.severity == ReadSeverity::error; };
    for (const ReadMessage& message : read.messages) {
        if (isError(message))
            faults.push_back("line " + std::to_string(message.line) + " has an error: " + message.text);
    }
    for (const ShipRead& ship : read.ships) {
        const std::string name = "the ship of line " + std::to_string(ship.lines.first);
        // lines.first counts from 1, and lines.last may not pass the last line, so the slices of
        // `starts` below stay in range.
        if (ship.lines.first == 0 || ship.lines.first > ship.lines.last || ship.lines.last > lineCount)
            return "read back, " + name + " lies outside the script";
        if (const auto error = std::find_if(ship.messages.begin(), ship.messages.end(), isError);
            error != ship.messages.end()) {
            faults.push_back(name + " has an error at line " + std::to_string(error->line) + ": " + error->text);
            continue;
        }
        // Lines first to last, both included, with their CR LF breaks.
        const std::string_view written
            = script.substr(starts[ship.lines.first - 1], starts[ship.lines.last] - starts[ship.lines.first - 1]);
        const std::string composed = compose(ship.request, resolve(ship.request)).ship;
        // The reader's own word: a ship it says nothing about composes back, whatever the table warned.
        if (composed != written && ship.messages.empty())
            return "read back, " + name + " has no message, yet composes to other text:\n" + composed;
        if (composed != written)
            faults.push_back(name + " composes to other text:\n" + composed);
    }
    // Each fault must be covered by a row warned about; for example two faults with one such row
    // fail, and the first fault is shown.
    if (faults.size() > rowsWarnedAbout)
        return "read back, " + std::to_string(faults.size()) + " faults for " + std::to_string(rowsWarnedAbout)
            + " rows warned about; the first: " + faults.front();
    return std::nullopt;
}

} // namespace valdrek::fuzz
