/*
 * Gives each RequestField its name by indexing a table that must stay in the enum's declaration
 * order.
 */
#include "request_field.h"

#include <array>

namespace valdrek {
namespace {

constexpr std::array<std::string_view, 12> kFieldNames{"shipType", "allegiance", "order", "sceneName", "shipName",
    "coordX", "coordY", "coordZ", "angleX", "angleY", "angleZ", "targetName"};

} // namespace

std::string_view fieldName(RequestField field) { return kFieldNames[static_cast<std::size_t>(field)]; }

} // namespace valdrek
