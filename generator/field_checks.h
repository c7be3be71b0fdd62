#pragma once

#include "ship_request.h"

#include <string>
#include <string_view>
#include <vector>

namespace valdrek {

// The text fields of a ShipRequest, for naming where a problem lies.
enum class RequestField {
    shipType,
    allegiance,
    order,
    sceneName,
    shipName,
    coordX,
    coordY,
    coordZ,
    angleX,
    angleY,
    angleZ,
    targetName,
};

struct FieldProblem {
    RequestField field;
    std::string message; // one sentence: what is wrong and what to type instead

    bool operator==(const FieldProblem&) const = default;
};

// What in the request would break the script or be read wrongly by the game.
// It only informs: the script is written as typed all the same. Fields that do
// not reach the script (the order and its target while no order is inserted)
// are not checked. At most one problem per field, in RequestField order.
std::vector<FieldProblem> checkFields(const ShipRequest& request);

// What the checks take for a number: an optional sign, digits, and an optional
// point with more digits ("12", "-0.25", "+1.5", "3.", ".05"); no exponent.
bool isPlainNumber(std::string_view text);

} // namespace valdrek
