/*
 * Checks the lookups and lists of the catalogue the generator draws on. Lookups match only the
 * exact text, case and spaces included, and return nullptr otherwise; the lists keep catalogue
 * order.
 */
#include "catalogue.h"

#include <gtest/gtest.h>

namespace valdrek::catalogue {
namespace {

// Case, leading or trailing spaces and prefixes all miss, and so does the empty text.
TEST(Catalogue, LookupsMatchOnlyTheExactWholeText)
{
    EXPECT_NE(findShipType("corvette"), nullptr);
    for (const char* text : {"Corvette", "corvette ", " corvette", "corvett", ""})
        EXPECT_EQ(findShipType(text), nullptr) << '"' << text << '"';

    EXPECT_NE(findAllegiance("Navy"), nullptr);
    for (const char* text : {"Navy ", "navy", "NAVY", ""})
        EXPECT_EQ(findAllegiance(text), nullptr) << '"' << text << '"';

    // The list shows "Attack target", so the lower-case form finds no rule.
    EXPECT_EQ(findOrderRule("attack target"), nullptr);
    EXPECT_EQ(findIndieVariant("Destroyer"), nullptr);
}

// The two share the class keyword PATCOM but differ in model, shape file and whether the indie
// textures box may be ticked.
TEST(Catalogue, PatcomAndCosaPatcomAreDistinctRows)
{
    const ShipType* patcom = findShipType("patcom");
    const ShipType* cosa = findShipType("COSA patcom");
    ASSERT_TRUE(patcom && cosa);
    EXPECT_EQ(cosa->classKeyword, "PATCOM");
    EXPECT_EQ(cosa->model, "BlackPatcomMd");
    EXPECT_EQ(cosa->lwoFile, "BlackPatCom.lwo");
    EXPECT_FALSE(cosa->indieBoxEnabled);
    EXPECT_TRUE(patcom->indieBoxEnabled);
}

// Drift is offered in the list but has no rule, so it writes no order of its own.
TEST(Catalogue, DriftIsListedButHasNoRule)
{
    const auto orders = orderList();
    EXPECT_EQ(std::vector<std::string_view>(orders.begin(), orders.end()),
        (std::vector<std::string_view>{
            "Attack target", "Approach target", "Dock with target", "Collide with target", "Gun Platform", "Drift"}));
    EXPECT_EQ(findOrderRule("Drift"), nullptr);
}

// Keyed by the upper-case faction keyword of the script, so "Navy" finds nothing while "NEUTRAL"
// does.
TEST(Catalogue, GunPlatformByFactionKeyword)
{
    ASSERT_NE(findGunPlatform("NEUTRAL"), nullptr);
    EXPECT_EQ(findGunPlatform("NEUTRAL")->behaviour, "NavyGunPlatform");
    EXPECT_EQ(findGunPlatform("BLACK")->behaviour, "BlackGunPlatform");
    EXPECT_EQ(findGunPlatform(""), nullptr);
    EXPECT_EQ(findGunPlatform("Navy"), nullptr);
}

// Catalogue order, unlike the sorted order in which the form shows the ship types and allegiances.
TEST(Catalogue, ListsInCatalogueOrder)
{
    std::vector<std::string_view> types;
    for (const ShipType& type : shipTypes())
        types.push_back(type.listText);
    EXPECT_EQ(types,
        (std::vector<std::string_view>{"tug", "patcom", "corvette", "destroyer", "cruiser", "freighter",
            "small freighter", "fuel transporter", "COSA patcom", "S-fighter", "C-fighter"}));
    std::vector<std::string_view> sides;
    for (const Allegiance& side : allegiances())
        sides.push_back(side.listText);
    EXPECT_EQ(sides, (std::vector<std::string_view>{"Indie", "Navy", "Alliance", "COSA", "Neutral"}));
}

} // namespace
} // namespace valdrek::catalogue
