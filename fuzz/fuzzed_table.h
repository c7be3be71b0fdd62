#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

namespace valdrek::fuzz {

// A fleet table as a spreadsheet or a careless hand might write it: known
// and unknown column names, empty and repeated ones, up to thousands of
// columns; cells of list texts, numbers, separators, quotes, line breaks,
// control characters, text that is not UTF-8, now and then one of hundreds
// of kilobytes; rows of the wrong width; blank lines; LF, CR LF or CR rows.
// It is UTF-8 unless a cell put other bytes in.
std::string makeTable(FuzzedDataProvider& in);

// The names a header can hold, as the program lists them.
std::vector<std::string> columnNames();

} // namespace valdrek::fuzz
