/*
 * Holds the fixed game tables as constexpr arrays and answers lookups on them. Each lookup is a
 * linear search by exact text that returns a pointer into a static table, or null when no row
 * matches. The span accessors hand out four of the arrays in list order. The indie variants, order
 * rules and gun platforms can be reached only through their find functions.
 */
#include "catalogue.h"

#include <algorithm>
#include <array>

namespace valdrek::catalogue {
namespace {

// Also the order in which the names are offered and tested.
constexpr std::array kShipTypes{
    ShipType{"tug", "TugMd", "TUG", "puffin.shp", "PuffinI_rto.lwo", true, "ptt_wavy.pix", "ptb_wavy.pix"},
    ShipType{"patcom", "PatcomMd", "PATCOM", "patcom.shp", "PatCom_RTO.lwo", true, "PCT_Skul.pix", "PCB_Skul.pix"},
    ShipType{
        "corvette", "CorvetteMd", "CORVETTE", "corvette.shp", "CorvAsm_rto.lwo", true, "CT_Fast.pix", "CB_Fast.pix"},
    ShipType{"destroyer", "DestroyerMd", "DESTROYER", "destroyer.shp", "destroyer_rto.lwo", true, "", ""},
    ShipType{"cruiser", "CruiserMd", "CRUISER", "cruiser.shp", "Cruiser_RTO.lwo", false, "", ""},
    ShipType{"freighter", "TrainMd", "TRANSPORT", "train.shp", "freighterbig_rto.lwo", false, "", ""},
    ShipType{"small freighter", "OreTrainMd", "TRANSPORT", "oretrain.shp", "OreTransporter_rto.lwo", false, "", ""},
    ShipType{"fuel transporter", "FuelTransMd", "TRANSPORT", "fueltransport.shp", "ICarrier_RTO.lwo", false, "", ""},
    ShipType{"COSA patcom", "BlackPatcomMd", "PATCOM", "blackpatcom.shp", "BlackPatCom.lwo", false, "", ""},
    ShipType{"S-fighter", "IFightMd", "CFIGHTER", "IndieFighter.shp", "IndieFighter_rto.lwo", false, "", ""},
    ShipType{"C-fighter", "CFightMd", "CFIGHTER", "Fighter.shp", "c-fighter_rto.lwo", false, "", ""},
};

// Only these three list texts have a variant, so findIndieVariant returns null for every other
// ship type, such as "cruiser".
constexpr std::array kIndieVariants{
    IndieVariant{"destroyer", "UnoMd", "uno_rto.lwo", false},
    IndieVariant{"corvette", "ICorvetteMd", "corvasmI_RTO.lwo", true},
    IndieVariant{"patcom", "IPatcomMd", "patcomI_rto.lwo", true},
};

constexpr std::array kAllegiances{
    Allegiance{"Indie", "INDIE"},
    Allegiance{"Navy", "NAVY"},
    Allegiance{"Alliance", "ALLIANCE"},
    Allegiance{"COSA", "BLACK"},
    Allegiance{"Neutral", "NEUTRAL"},
};

// The list holds six orders but kOrderRules holds only five. "Drift" has no rule, so
// findOrderRule("Drift") returns null.
constexpr std::array<std::string_view, 6> kOrderList{
    "Attack target",
    "Approach target",
    "Dock with target",
    "Collide with target",
    "Gun Platform",
    "Drift",
};

// For "Gun Platform" the behaviour is left empty and marked to go by faction. It shares the TARGET
// keyword and default caption with "Attack target", while the three orders in between use
// NAVTARGET.
constexpr std::array kOrderRules{
    OrderRule{"Attack target", "FixedAttack", false, kTargetKeyword, kDefaultTargetCaption},
    OrderRule{"Approach target", "Aproach", false, kNavTargetKeyword, kNavTargetCaption},
    OrderRule{"Dock with target", "GoAndDock", false, kNavTargetKeyword, kNavTargetCaption},
    OrderRule{"Collide with target", "DroneChasingTarget", false, kNavTargetKeyword, kNavTargetCaption},
    OrderRule{"Gun Platform", "", true, kTargetKeyword, kDefaultTargetCaption},
};

// Neutral ships have no platform of their own and use the navy's.
constexpr std::array kGunPlatforms{
    GunPlatform{"NAVY", "NavyGunPlatform"},
    GunPlatform{"INDIE", "IndieGunPlatform"},
    GunPlatform{"ALLIANCE", "AllianceGunPlatform"},
    GunPlatform{"BLACK", "BlackGunPlatform"},
    GunPlatform{"NEUTRAL", "NavyGunPlatform"},
};

// In the order the lines are written; the runs of spaces are the game's own.
constexpr std::array kOptionCommands{
    OptionCommand{&ShipRequest::jumpIn, "ANNOUNCE   LASTSHIP"},
    OptionCommand{&ShipRequest::indestructible, "INDESTRUCT   LASTSHIP,ON"},
    OptionCommand{&ShipRequest::venting, "VENT   LASTSHIP,14,2,0,0,0"},
    OptionCommand{&ShipRequest::playerShip, "PLAYER   LASTSHIP"},
    OptionCommand{&ShipRequest::undetectable, "NOCONTACT    LASTSHIP,ON"},
};

// key points at the string_view column to compare, so one template serves every table. The first
// matching row wins, so in a table with duplicate keys the later rows could never be found.
template <typename Row, std::size_t N>
const Row* findRow(const std::array<Row, N>& table, std::string_view Row::*key, std::string_view text)
{
    const auto row = std::find_if(table.begin(), table.end(), [&](const Row& r) { return r.*key == text; });
    return row == table.end() ? nullptr : &*row;
}

} // namespace

// The arrays have static storage, so the returned spans and pointers stay valid for the whole
// program.
std::span<const ShipType> shipTypes() { return kShipTypes; }
std::span<const Allegiance> allegiances() { return kAllegiances; }
std::span<const std::string_view> orderList() { return kOrderList; }
std::span<const OptionCommand> optionCommands() { return kOptionCommands; }

// Matching is case-sensitive: "tug" finds the first row but "Tug" finds nothing.
const ShipType* findShipType(std::string_view listText) { return findRow(kShipTypes, &ShipType::listText, listText); }

const IndieVariant* findIndieVariant(std::string_view listText)
{
    return findRow(kIndieVariants, &IndieVariant::listText, listText);
}

const Allegiance* findAllegiance(std::string_view listText)
{
    return findRow(kAllegiances, &Allegiance::listText, listText);
}

const OrderRule* findOrderRule(std::string_view orderText)
{
    return findRow(kOrderRules, &OrderRule::orderText, orderText);
}

// The lookup is keyed by faction keyword, not by allegiance list text. "BLACK" finds a row while
// "COSA" returns null.
const GunPlatform* findGunPlatform(std::string_view factionKeyword)
{
    return findRow(kGunPlatforms, &GunPlatform::factionKeyword, factionKeyword);
}

} // namespace valdrek::catalogue
