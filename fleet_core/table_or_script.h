#pragma once

#include <string_view>

namespace valdrek::fleet {

// Whether bytes opened without a word on what they hold (a file dropped on
// the fleet page, pasted text) are a table rather than a mission script.
// Their first line that holds something decides, read as valdrek-batch reads
// a header: a line Valdrek writes in a script (CREATE_SHIP, REGLOAD, LOADMAP,
// ...) begins a script, whatever its pieces happen to be called; a line whose
// cells, cut at the separator the batch would pick, name a column begins a
// table (all of them: a header; only some: a header whose other cells the
// batch then reports, also when told another separator); any other line, a
// script.
bool opensAsTable(std::string_view bytes, std::string_view encoding);

} // namespace valdrek::fleet
