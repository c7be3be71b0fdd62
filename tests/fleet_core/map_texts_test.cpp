/*
 * Checks the texts a map gives, both read from the session's records and map rows. shipTitle
 * writes a row's scene name, ship name, type, allegiance and position as typed. mapLegend counts
 * placed ships by allegiance and gives the bounds and the counts line.
 */
#include "fleet_session.h"
#include "map_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace valdrek::fleet {
namespace {

constexpr std::string_view kFleet = "shipType,allegiance,sceneName,shipName,coordX,coordY,coordZ,hulk,playerShip\n"
                                    "tug,Indie,Tug1,Wavy Tug,10,-20,0,0,0\n"
                                    "cruiser,Navy,Hulk1,,0,500,0,1,0\n"
                                    "patcom,Pirates,Me,Mine,10,-20,0,0,1\n"
                                    "patcom,Navy,Lost,,x,1,2,0,0\n"
                                    "corvette,Pirates,P2,,-3.5,1,2.50,0,0\n";

TEST(MapTexts, AMarksTitleSaysWhatAndWhereTheShipIs)
{
    FleetSession session;
    session.open(kFleet, "fleet.csv", {});
    // A hulk reads as Neutral, an empty shipName is left out, and a shared point adds how many
    // ships stand there.
    const char* expected[] = {
        "Tug1: Wavy Tug, tug, Indie, at 10, -20, 0 m; 2 ships here",
        "Hulk1: cruiser, Neutral, hulk, at 0, 500, 0 m",
        "Me: Mine, patcom, Pirates, player's ship, at 10, -20, 0 m; 2 ships here",
        "Lost: patcom, Navy, at x, 1, 2 m",
        "P2: corvette, Pirates, at -3.5, 1, 2.50 m",
    };
    for (std::size_t row = 0; row < std::size(expected); ++row)
        EXPECT_EQ(shipTitle(session.records(), session.mapRows(), row), expected[row]);
    // Past the last row the title is empty.
    EXPECT_EQ(shipTitle(session.records(), session.mapRows(), 5), "");
}

TEST(MapTexts, TheLegendCountsPlacedShipsByAllegianceAndGivesTheBoundsAsTyped)
{
    FleetSession session;
    session.open(kFleet, "fleet.csv", {});
    // The last argument is the count of names left out, given back in the counts text.
    const MapLegend legend = mapLegend(session.records(), session.mapRows(), 3);
    std::string keys;
    for (const MapLegend::Key& key : legend.keys)
        keys += std::string(key.name) + ' ' + std::to_string(key.style) + ' ' + std::to_string(key.count) + "; ";
    // Keys come in a fixed order and count only placed ships: Navy's one ship, Lost, cannot be
    // placed, and Hulk1 counts as Neutral.
    EXPECT_EQ(keys, "Indie 0 1; Navy 1 0; Alliance 2 0; COSA 3 0; Neutral 4 1; Pirates 5 2; ");
    EXPECT_EQ(legend.ships, 5U);
    EXPECT_EQ(legend.placed, 4U);
    EXPECT_EQ(legend.counts, "5 ships: 4 placed, 1 cannot be placed; 3 names left out for lack of room.");
    EXPECT_EQ(legend.bounds, "x -3.5 to 10 m, y -20 to 500 m, z 0 to 2.50 m");
    // Five rows asked for from row 1, with four there, leaves Tug1 alone.
    session.deleteRows(1, 5);
    const MapLegend one = mapLegend(session.records(), session.mapRows(), 1);
    EXPECT_EQ(one.counts, "1 ship: 1 placed, 0 cannot be placed; 1 name left out for lack of room.");
    session.deleteRows(0, 1);
    const MapLegend none = mapLegend(session.records(), session.mapRows(), 0);
    // With no names left out, that clause is dropped.
    EXPECT_EQ(none.counts, "0 ships: 0 placed, 0 cannot be placed.");
    EXPECT_EQ(none.bounds, "none, no ship can be placed");
}

} // namespace
} // namespace valdrek::fleet
