#pragma once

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

} // namespace valdrek::fleet
