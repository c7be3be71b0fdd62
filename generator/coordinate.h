#pragma once

#include <array>
#include <optional>
#include <string>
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

// The text in metres that a coordinate of a script came from.
struct MetresReading {
    std::string metres;
    // False when no text gives `written` byte for byte (3.500, say, which is
    // written 3.5 now): then `metres` is its number, 0.035.
    bool exact;
};

// The inverse of scaleCoordinate: 1000 gives 10, 350 gives 3.5, abc00 gives
// abc. Nothing when the text is no number and does not end in 00.
std::optional<MetresReading> metresFromScript(std::string_view written);

} // namespace valdrek
