#pragma once

#include "script_reader.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace valdrek {

// The pieces of a CREATE_SHIP line as written, coordinates still in script units.
struct CreateShipFields {
    std::string_view sceneName;
    std::string_view model;
    std::string_view shipName;
    std::string_view classKeyword;
    std::string_view factionKeyword;
    std::array<std::string_view, 3> coordinates;
    std::array<std::string_view, 3> angles;
};

struct LineProblem {
    std::string text;
    std::optional<RequestMember> field;
};

// Splits what follows "CREATE_SHIP  ". The ship name sits between quotes, so
// it may hold commas; where the pieces could be cut in more than one way (a
// name that holds a quote and a comma, a coordinate that holds a comma), the
// problem names the field and nothing is guessed.
std::variant<CreateShipFields, LineProblem> splitCreateShip(std::string_view rest);

} // namespace valdrek
