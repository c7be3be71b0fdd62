#pragma once

#include <string_view>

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

// The field's member name, which is also its column name in a fleet table.
std::string_view fieldName(RequestField field);

} // namespace valdrek
