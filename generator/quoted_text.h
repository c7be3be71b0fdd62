#pragma once

#include <string>
#include <string_view>

namespace valdrek {

// A text taken from the input (a script's or a table's), as every message
// shows it: in double quotes and safe on a terminal. Quotes and backslashes,
// control characters, line separators and bytes that are not UTF-8 are
// written as C escapes (\", \\, \t, \x1b, \u2028, \xf1).
std::string quoted(std::string_view text);

} // namespace valdrek
