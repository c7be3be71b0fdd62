#include "batch_output_checks.h"

#include "fuzzed_table.h"
#include "unicode_oracle.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace valdrek::fuzz {
namespace {

bool consume(std::string_view& text, std::string_view start)
{
    if (!text.starts_with(start))
        return false;
    text.remove_prefix(start.size());
    return true;
}

// ":ROW" with ROW a line number, or nothing.
bool consumeRow(std::string_view& text)
{
    if (!text.starts_with(':') || text.size() < 2 || text[1] < '1' || text[1] > '9')
        return false;
    text.remove_prefix(1);
    while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    return true;
}

bool consumeFile(std::string_view& text, std::span<const std::string> files)
{
    return std::any_of(files.begin(), files.end(), [&](const std::string& file) {
        std::string_view rest = text;
        if (!consume(rest, file))
            return false;
        consumeRow(rest);
        if (!consume(rest, ": "))
            return false;
        text = rest;
        return true;
    });
}

void consumeColumn(std::string_view& text)
{
    static const std::vector<std::string> kColumns = columnNames();
    for (const std::string& column : kColumns) {
        if (consume(text, column + ": "))
            return;
    }
}

bool safeText(std::string_view text)
{
    const std::optional<std::u32string> decoded = decodeUtf8(text);
    return decoded && !decoded->empty() && std::none_of(decoded->begin(), decoded->end(), isControl);
}

} // namespace

std::optional<std::string> messageFault(
    std::string_view messages, std::span<const std::string> files, bool refused, bool strict)
{
    if (!messages.empty() && !messages.ends_with('\n'))
        return "the messages end inside a line";
    std::size_t errors = 0;
    std::size_t warnings = 0;
    while (!messages.empty()) {
        const std::size_t end = messages.find('\n');
        std::string_view line = messages.substr(0, end);
        messages.remove_prefix(end + 1);
        if (!consume(line, "valdrek-batch: "))
            return "a message without the program's name: " + std::string(line);
        consumeFile(line, files);
        consumeColumn(line);
        if (consume(line, "error: "))
            ++errors;
        else if (consume(line, "warning: "))
            ++warnings;
        else
            return "a message neither error nor warning: " + std::string(line);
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
        if (c == '\r' && i + 1 < decoded->size() && (*decoded)[i + 1] == '\n')
            ++i;
        else if (isControl(c) || c == 0x2028 || c == 0x2029)
            return "the script holds a line break other than CR LF, or a control character";
    }
    return std::nullopt;
}

} // namespace valdrek::fuzz
