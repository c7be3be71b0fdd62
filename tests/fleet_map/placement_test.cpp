/*
 * Tests coordinateProblem, which names what stops a coordinate text from being drawn, and
 * Placement, built from a Fleet. Placement groups ships standing on equal coordinate values,
 * points each order at a ship index and records the lowest and highest ship on each axis. A ship
 * with an unusable coordinate is left unplaced.
 */
#include "placement.h"

#include <gtest/gtest.h>

#include <string>

namespace valdrek::fleet_map {
namespace {

TEST(CoordinateProblem, FollowsTheFieldChecksNotionOfANumber)
{
    // huge has 401 digits, past a double's range; tiny underflows yet must still count as a
    // number.
    const std::string huge = "1" + std::string(400, '0');
    const std::string tiny = "0." + std::string(400, '0') + '1';
    struct Case {
        std::string text;
        const char* problem; // null: none
    };
    // Only an optional sign and digits on either side of an optional point are accepted, so
    // exponents, commas and spaces are not; magnitude 10^15 passes but half a unit more does not.
    for (const Case& c : {Case{"", "is empty"}, Case{"abc", "is not a number"}, Case{"1,5", "is not a number"},
             Case{"1e3", "is not a number"}, Case{"-", "is not a number"}, Case{" 1", "is not a number"},
             Case{huge, "is too large to draw"}, Case{"10000000000000000", "is too large to draw"},
             Case{"-1000000000000000.5", "is too large to draw"}, Case{"-1000000000000000", nullptr},
             Case{"-0.25", nullptr}, Case{"+1.5", nullptr}, Case{"3.", nullptr}, Case{".05", nullptr},
             Case{tiny, nullptr}}) {
        const auto problem = coordinateProblem(c.text);
        if (c.problem)
            EXPECT_EQ(problem, c.problem) << c.text;
        else
            EXPECT_FALSE(problem) << c.text << ": " << *problem;
    }
}

// Sets an Attack target order only when a target name is given.
MapShip at(const char* name, const char* x, const char* y, const char* z, const char* target = "")
{
    MapShip ship;
    ship.sceneName = name;
    ship.coordX = x;
    ship.coordY = y;
    ship.coordZ = z;
    ship.order = *target ? "Attack target" : "";
    ship.targetName = target;
    return ship;
}

TEST(Placement, FindsShipsSharingAPlaceByValueNotByText)
{
    Fleet fleet;
    // A, B and E are equal by value, so they make the one shared place and take share indices 0 to
    // 2 in some order; D's x is not a number, leaving four ships placed.
    for (const MapShip& ship : {at("A", "1", "2", "3"), at("B", "1.0", "+2", "3."), at("C", "1", "2", "4"),
             at("D", "x", "2", "3"), at("E", "01", "2.00", "3")})
        fleet.add(ship);
    const Placement placement(fleet);
    EXPECT_EQ(placement.placedCount(), 4u);
    EXPECT_FALSE(placement.placed(3));
    EXPECT_EQ(placement.sharedPlaces(), 1u);
    for (std::size_t ship : {0u, 1u, 4u})
        EXPECT_EQ(placement.sharing(ship), 3u) << ship;
    EXPECT_EQ(placement.sharing(2), 1u);
    EXPECT_EQ(placement.shareIndex(0) + placement.shareIndex(1) + placement.shareIndex(4), 0u + 1u + 2u);
}

TEST(Placement, PointsEachOrderAtTheFirstShipOfThatName)
{
    Fleet fleet;
    // Two ships are named B; A's order goes to the first, index 1, while a name nobody has gives
    // kNone, as does a ship with no order.
    for (const MapShip& ship : {at("A", "0", "0", "0", "B"), at("B", "1", "1", "1", "Nobody"),
             at("B", "2", "2", "2", "A"), at("C", "3", "3", "3")})
        fleet.add(ship);
    const Placement placement(fleet);
    EXPECT_EQ(placement.target(0), 1u);
    EXPECT_EQ(placement.target(1), Placement::kNone);
    EXPECT_EQ(placement.target(2), 0u);
    EXPECT_EQ(placement.target(3), Placement::kNone);
}

TEST(Placement, KnowsTheShipsAtTheEndsOfEachAxis)
{
    Fleet fleet;
    // On x, B at -5 is lowest and A at 5 highest; C, whose x is not a number, counts on no axis
    // though its y and z are largest; on z, A and B tie at 0 and the earlier, A, is highest.
    for (const MapShip& ship :
        {at("A", "5", "-1", "0"), at("B", "-5", "7", "0"), at("C", "nope", "100", "100"), at("D", "0", "0", "-9")})
        fleet.add(ship);
    const auto& extents = Placement(fleet).extents();
    EXPECT_EQ(extents[0].lowest, 1u);
    EXPECT_EQ(extents[0].highest, 0u);
    EXPECT_EQ(extents[1].lowest, 0u);
    EXPECT_EQ(extents[1].highest, 1u);
    EXPECT_EQ(extents[2].lowest, 3u);
    EXPECT_EQ(extents[2].highest, 0u);
}

} // namespace
} // namespace valdrek::fleet_map
