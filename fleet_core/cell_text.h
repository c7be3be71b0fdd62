#pragma once

#include <string>
#include <string_view>

namespace valdrek::fleet {

// What keeps a cell's text from going into a one-line form field as it is.
enum class CellFault {
    none,
    notUtf8,
    lineBreak, // a character that ends a line, as valdrek::endsLine tells
    controlCharacter, // any other C0 or C1 control, or DEL
};

// The first fault in the text, scanning it once.
CellFault cellFault(std::string_view text);

// The text in double quotes, safe to show on a terminal: quotes and
// backslashes, control characters, line separators and bytes that are not
// UTF-8 are written as C escapes (\", \\, \t, \x00, \u2028).
std::string quoted(std::string_view text);

} // namespace valdrek::fleet
