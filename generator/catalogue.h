#pragma once

#include "ship_request.h"

#include <span>
#include <string_view>

namespace valdrek::catalogue {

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
