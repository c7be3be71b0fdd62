#pragma once

#include <array>
#include <string_view>

namespace valdrek {

// A coordinate in script units (hundredths of a metre), as views of pieces of
// the text typed in metres.
struct ScaledCoordinate {
    std::array<std::string_view, 6> pieces;
};

// A plain decimal number ("-3.25") is multiplied by 100 exactly on its digits;
// any other text gets "00" appended, which is the same for a whole number and
// leaves text that is no number recognisable in the script.
ScaledCoordinate scaleCoordinate(std::string_view metres);

} // namespace valdrek
