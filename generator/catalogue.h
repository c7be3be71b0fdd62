#pragma once

#include "ship_request.h"

#include <span>
#include <string_view>

// The game's vocabulary that Valdrek knows: ship types, their indie paint
// jobs, allegiances, orders, gun platforms and option commands, as fixed
// tables in the order the form lists them.
namespace valdrek::catalogue {

// One row of the ship type list: its model, class, include and 3D object
// file, whether the indie box may be ticked for it, and its own textures.
struct ShipType {
    std::string_view listText;
    std::string_view model;
    std::string_view classKeyword;
    std::string_view shapeInclude;
    std::string_view lwoFile;
    bool indieBoxEnabled;
    std::string_view textureTop;
    std::string_view textureBottom;
};

// What "Apply indie textures" changes for a ship type that has a variant.
struct IndieVariant {
    std::string_view listText;
    std::string_view model;
    std::string_view lwoFile;
    bool writesTextureLines;
};

struct Allegiance {
    std::string_view listText;
    std::string_view factionKeyword;
};

// How an order is written: its behaviour (or one that goes by the faction),
// the keyword of its target line and the caption of the target field.
struct OrderRule {
    std::string_view orderText;
    std::string_view behaviour; // empty when the behaviour goes by faction
    bool behaviourByFaction;
    std::string_view targetKeyword;
    std::string_view targetCaption;
};

struct GunPlatform {
    std::string_view factionKeyword;
    std::string_view behaviour;
};

// The line a ticked option box writes, in the order the ship text takes them.
struct OptionCommand {
    bool ShipRequest::*field;
    std::string_view commandLine;
};

inline constexpr std::string_view kTargetKeyword = "TARGET";
inline constexpr std::string_view kNavTargetKeyword = "NAVTARGET";
inline constexpr std::string_view kDefaultTargetCaption = "Target: (not required)";
inline constexpr std::string_view kNavTargetCaption = "NavTarget: (required)";
inline constexpr std::string_view kHulkClassKeyword = "HCORVETTE";
inline constexpr std::string_view kHulkFactionKeyword = "NEUTRAL";

// The tables in list order.
std::span<const ShipType> shipTypes();
std::span<const Allegiance> allegiances();
std::span<const std::string_view> orderList();
std::span<const OptionCommand> optionCommands();

// All lookups compare whole texts exactly and case-sensitively.
const ShipType* findShipType(std::string_view listText);
const IndieVariant* findIndieVariant(std::string_view listText);
const Allegiance* findAllegiance(std::string_view listText);
const OrderRule* findOrderRule(std::string_view orderText);
const GunPlatform* findGunPlatform(std::string_view factionKeyword);

} // namespace valdrek::catalogue
