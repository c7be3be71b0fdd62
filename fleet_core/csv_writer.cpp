/*
 * Writes one cell in CSV form for rows whose separator is a comma.
 */
#include "csv_writer.h"

#include <algorithm>

namespace valdrek::fleet {

void appendCsvCell(std::string& row, std::string_view text)
{
    // Only a comma is tested as a separator.
    const bool needsQuotes
        = std::any_of(text.begin(), text.end(), [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
    if (!needsQuotes) {
        row += text;
        return;
    }
    row += '"';
    // Each quote is doubled: a"b becomes "a""b".
    for (const char c : text) {
        if (c == '"')
            row += '"';
        row += c;
    }
    row += '"';
}

} // namespace valdrek::fleet
