#pragma once

#include "field_checks.h"
#include "form_definition.h"
#include "ship_request.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The fields of a ship, one row each: where each value of a ShipRequest comes
// from in the form, what a fleet table calls it, and how it is checked.

namespace valdrek {

enum class FieldKind {
    Text, // a text box
    List, // a drop-down: a picked entry or typed text
    Box, // a check box: ticked or not
};

struct FieldDefinition {
    std::string_view column; // the ShipRequest member's name, also the fleet table's column
    RequestMember member;
    ControlId control; // the input the value is read from
    FieldKind kind;
    std::optional<RequestField> check; // which field check reads it; none for a box
};

// In fleet table order.
inline constexpr std::array kFieldTable{
    FieldDefinition{"shipType", &ShipRequest::shipType, ControlId::shipType, FieldKind::List, RequestField::shipType},
    FieldDefinition{
        "allegiance", &ShipRequest::allegiance, ControlId::allegiance, FieldKind::List, RequestField::allegiance},
    FieldDefinition{
        "sceneName", &ShipRequest::sceneName, ControlId::sceneName, FieldKind::Text, RequestField::sceneName},
    FieldDefinition{"shipName", &ShipRequest::shipName, ControlId::shipName, FieldKind::Text, RequestField::shipName},
    FieldDefinition{"coordX", &ShipRequest::coordX, ControlId::coordX, FieldKind::Text, RequestField::coordX},
    FieldDefinition{"coordY", &ShipRequest::coordY, ControlId::coordY, FieldKind::Text, RequestField::coordY},
    FieldDefinition{"coordZ", &ShipRequest::coordZ, ControlId::coordZ, FieldKind::Text, RequestField::coordZ},
    FieldDefinition{"angleX", &ShipRequest::angleX, ControlId::angleX, FieldKind::Text, RequestField::angleX},
    FieldDefinition{"angleY", &ShipRequest::angleY, ControlId::angleY, FieldKind::Text, RequestField::angleY},
    FieldDefinition{"angleZ", &ShipRequest::angleZ, ControlId::angleZ, FieldKind::Text, RequestField::angleZ},
    FieldDefinition{"jumpIn", &ShipRequest::jumpIn, ControlId::jumpIn, FieldKind::Box, std::nullopt},
    FieldDefinition{
        "indestructible", &ShipRequest::indestructible, ControlId::indestructible, FieldKind::Box, std::nullopt},
    FieldDefinition{"venting", &ShipRequest::venting, ControlId::venting, FieldKind::Box, std::nullopt},
    FieldDefinition{"playerShip", &ShipRequest::playerShip, ControlId::playerShip, FieldKind::Box, std::nullopt},
    FieldDefinition{
        "indieTextures", &ShipRequest::indieTextures, ControlId::indieTextures, FieldKind::Box, std::nullopt},
    FieldDefinition{"insertOrder", &ShipRequest::insertOrder, ControlId::insertOrder, FieldKind::Box, std::nullopt},
    FieldDefinition{"order", &ShipRequest::order, ControlId::order, FieldKind::List, RequestField::order},
    FieldDefinition{
        "targetName", &ShipRequest::targetName, ControlId::targetName, FieldKind::Text, RequestField::targetName},
    FieldDefinition{"hulk", &ShipRequest::hulk, ControlId::hulk, FieldKind::Box, std::nullopt},
    FieldDefinition{"undetectable", &ShipRequest::undetectable, ControlId::undetectable, FieldKind::Box, std::nullopt},
};

inline constexpr std::size_t kFieldCount = kFieldTable.size();

// The row of a member, found at compile time where the member is a constant;
// kFieldCount for a member that no row holds.
template <class Value> constexpr std::size_t fieldIndex(Value ShipRequest::*member)
{
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const auto* found = std::get_if<Value ShipRequest::*>(&kFieldTable[i].member);
        if (found && *found == member)
            return i;
    }
    return kFieldCount;
}

const FieldDefinition* findField(std::string_view column); // exact, case-sensitive
const FieldDefinition& fieldOf(RequestField checked);
const FieldDefinition* fieldOf(ControlId control);

// The member a field's row names, in a request; null when the row is of the other kind.
template <class Request> auto textOf(Request& request, const FieldDefinition& field) -> decltype(&request.shipType)
{
    const auto* text = std::get_if<std::string ShipRequest::*>(&field.member);
    return text ? &(request.**text) : nullptr;
}
template <class Request> auto boxOf(Request& request, const FieldDefinition& field) -> decltype(&request.jumpIn)
{
    const auto* box = std::get_if<bool ShipRequest::*>(&field.member);
    return box ? &(request.**box) : nullptr;
}

} // namespace valdrek
