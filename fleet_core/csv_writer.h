#pragma once

#include <string>
#include <string_view>

namespace valdrek::fleet {

// The tables Valdrek writes: UTF-8 with a byte-order mark, so that Excel on
// Windows reads them as such, commas between cells and CR LF after each row.
inline constexpr std::string_view kTableByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::string_view kTableRowEnd = "\r\n";

// Appends the cell, quoted when it holds a comma, a quote or a line break.
void appendCsvCell(std::string& row, std::string_view text);

} // namespace valdrek::fleet
