/*
 * Checks that Fleet gives back each added MapShip field for field by index and numbers allegiances
 * by first appearance. It also checks that mapShip, given a ShipRequest edited from its defaults,
 * what resolve makes of it and a row, keeps the row and decides which allegiance, order, target
 * and hulk flag reach the map. The mapShip cases run as one parameterised suite whose names are
 * made gtest-safe.
 */
#include "fleet.h"

#include "resolver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace valdrek::fleet_map {
namespace {

// Equality over all twelve fields the cases fill in, so each ship read back is checked in one
// expectation with its index as the message.
bool sameShip(const MapShip& a, const MapShip& b)
{
    return a.row == b.row && a.sceneName == b.sceneName && a.shipName == b.shipName && a.shipType == b.shipType
        && a.allegiance == b.allegiance && a.coordX == b.coordX && a.coordY == b.coordY && a.coordZ == b.coordZ
        && a.order == b.order && a.targetName == b.targetName && a.playerShip == b.playerShip && a.hulk == b.hulk;
}

TEST(Fleet, GivesBackEveryTextOfEveryShip)
{
    // 70000 characters, more than a 16-bit length can count.
    const std::string longName(70000, 'n');
    // An empty ship, signed and fractional coordinate texts kept as typed, a row past four
    // million, and a fourth ship repeating the first one's texts, which must stay a separate
    // entry.
    const MapShip ships[] = {
        {2, "Tug1", "Wavy Tug", "tug", "Indie", "10", "-20", "0", "", "", true, false},
        {3, "", "", "", "", "", "", "", "", "", false, false},
        {9, "Pat1", longName, "patcom", "Navy", "-1.5", "+2", ".5", "Approach target", "Base1", false, true},
        {4000000, "Tug1", "Wavy Tug", "tug", "Indie", "10", "-20", "0", "Attack target", "Pat1", false, false},
    };
    Fleet fleet;
    for (const MapShip& ship : ships)
        fleet.add(ship);
    ASSERT_EQ(fleet.size(), std::size(ships));
    for (std::size_t i = 0; i < std::size(ships); ++i)
        EXPECT_TRUE(sameShip(fleet[i], ships[i])) << i;
}

TEST(Fleet, NumbersAllegiancesInOrderOfFirstAppearance)
{
    Fleet fleet;
    for (const char* allegiance : {"Navy", "Pirates", "Navy", "Indie"}) {
        MapShip ship;
        ship.allegiance = allegiance;
        fleet.add(ship);
    }
    // Only relations are checked: the same text gets the same id, a new text a different one, and
    // a text first seen later a higher id; allegiance maps an id back to its text.
    EXPECT_EQ(fleet.allegianceId(0), fleet.allegianceId(2));
    EXPECT_NE(fleet.allegianceId(0), fleet.allegianceId(1));
    EXPECT_LT(fleet.allegianceId(1), fleet.allegianceId(3));
    EXPECT_EQ(fleet.allegiance(fleet.allegianceId(1)), "Pirates");
}

struct MapShipCase {
    const char* name;
    void (*edit)(ShipRequest&); // from the form's initial state
    const char* allegiance;
    const char* order;
    const char* targetName;
    bool hulk;
};

void PrintTo(const MapShipCase& c, std::ostream* out) { *out << c.name; }

class MapShipTest : public testing::TestWithParam<MapShipCase> { };

TEST_P(MapShipTest, TakesWhatTheGameShows)
{
    const MapShipCase& c = GetParam();
    ShipRequest request;
    c.edit(request);
    // Row 7 must come out unchanged; the other fields come from the request and what resolve makes
    // of it.
    const MapShip ship = mapShip(request, resolve(request), 7);
    EXPECT_EQ(ship.row, 7u);
    EXPECT_EQ(ship.allegiance, c.allegiance);
    EXPECT_EQ(ship.order, c.order);
    EXPECT_EQ(ship.targetName, c.targetName);
    EXPECT_EQ(ship.hulk, c.hulk);
}

// A hulk shows Neutral only while its box is enabled, and an order reaches the map only when it is
// inserted and names a target; otherwise order and target come out empty.
INSTANTIATE_TEST_SUITE_P(Requests, MapShipTest,
    testing::Values(MapShipCase{"defaults", [](ShipRequest&) {}, "Navy", "", "", false},
        MapShipCase{"a hulk is shown Neutral",
            [](ShipRequest& r) {
                r.allegiance = "COSA";
                r.hulk = true;
            },
            "Neutral", "", "", true},
        MapShipCase{"a hulk box ticked but disabled has no effect",
            [](ShipRequest& r) {
                r.allegiance = "COSA";
                r.hulk = true;
                r.hulkEnabled = false;
            },
            "COSA", "", "", false},
        MapShipCase{"a typed allegiance stays as typed", [](ShipRequest& r) { r.allegiance = "Pirates"; }, "Pirates",
            "", "", false},
        MapShipCase{"an inserted order with a target",
            [](ShipRequest& r) {
                r.order = "Dock with target";
                r.targetName = "Base1";
                r.insertOrder = true;
            },
            "Navy", "Dock with target", "Base1", false},
        MapShipCase{"an order that is not inserted draws nothing", [](ShipRequest& r) { r.targetName = "Base1"; },
            "Navy", "", "", false},
        MapShipCase{"an order without a target draws nothing",
            [](ShipRequest& r) {
                r.order = "Drift";
                r.insertOrder = true;
            },
            "Navy", "", "", false}),
    [](const auto& info) {
        // gtest takes only letters, digits and underscores in parameter names, so "a hulk is shown
        // Neutral" becomes a_hulk_is_shown_Neutral; the unsigned char cast keeps isalnum defined
        // for bytes above 127.
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

} // namespace
} // namespace valdrek::fleet_map
