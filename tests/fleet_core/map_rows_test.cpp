#include "fleet_session.h"
#include "map_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace valdrek::fleet {
namespace {

constexpr std::string_view kFleet = "allegiance,sceneName,coordX,coordY,coordZ,hulk,playerShip,insertOrder,order,"
                                    "targetName\n"
                                    "Indie,Tug1,10,-20,0,0,0,0,,\n"
                                    "Navy,Pat1,-3.5,1e3,2,0,0,1,Approach target,Hulk1\n"
                                    "Alliance,Hulk1,0,500,0.25,1,0,0,,\n"
                                    "COSA,Me,1,2,3,0,1,1,Attack target,Nobody\n"
                                    "Pirates,Odd,4,5,6,0,0,1,Attack target,Odd\n"
                                    ",,,,,,,,,\n";

// Each row as the map draws it: where, which style (the catalogue's order:
// Indie, Navy, Alliance, COSA, Neutral, then any other text), what it is and
// which row its order points at.
TEST(MapRows, HoldEachRowsShipAsTheMapDrawsIt)
{
    FleetSession session;
    session.open(kFleet, "fleet.csv", {});
    const MapRows& rows = session.mapRows();
    ASSERT_EQ(rows.size(), 6U);
    struct Expected {
        double x, y, z;
        int style;
        int flags;
        int target;
        const char* allegiance;
    };
    using F = MapRows::Flag;
    const Expected expected[] = {
        {10, -20, 0, 0, F::kShip | F::kPlaced, -1, "Indie"},
        {0, 0, 0, 1, F::kShip | F::kOrdered, 2, "Navy"}, // 1e3 is no number the field checks take
        {0, 500, 0.25, 4, F::kShip | F::kPlaced | F::kHulk, -1, "Neutral"}, // a hulk is Neutral
        {1, 2, 3, 3, F::kShip | F::kPlaced | F::kPlayerShip, -1, "COSA"}, // the player's ship takes no order
        {4, 5, 6, 5, F::kShip | F::kPlaced | F::kOrdered, 4, "Pirates"}, // ordered towards itself
        {0, 0, 0, 0, 0, -1, ""},
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const Expected& e = expected[row];
        EXPECT_EQ(rows.position(row), (fleet_map::Position{e.x, e.y, e.z}));
        EXPECT_EQ(rows.styles()[row], e.style);
        EXPECT_EQ(rows.flags()[row], e.flags);
        EXPECT_EQ(rows.targets()[row], e.target);
        EXPECT_EQ(rows.allegiance(row), e.allegiance);
    }
    EXPECT_TRUE(rows.reachesTarget(1));
    EXPECT_FALSE(rows.reachesTarget(4)); // itself
    session.setCell(2, 2, "x");
    EXPECT_FALSE(rows.reachesTarget(1)); // its target cannot be placed
}

// A cell that cannot be read makes an error; until it is mended the map
// shown is the last good one, its marks staying with their rows.
TEST(MapRows, KeepTheMarksOfRowsInErrorWhereverTheyMoveUntilMended)
{
    FleetSession session;
    session.open(kFleet, "fleet.csv", {});
    const MapRows& rows = session.mapRows();
    session.setCell(0, 5, "maybe");
    ASSERT_EQ(session.outcome().status, 2);
    EXPECT_EQ(rows.position(0), (fleet_map::Position{10, -20, 0}));
    session.moveRows(0, 1, 3);
    EXPECT_EQ(rows.position(3), (fleet_map::Position{10, -20, 0}));
    EXPECT_EQ(rows.position(0), (fleet_map::Position{0, 0, 0})); // Pat1, not placed
    session.setHeaderCell(2, "coordQ");
    EXPECT_EQ(rows.position(3), (fleet_map::Position{10, -20, 0}));
    EXPECT_EQ(rows.position(1), (fleet_map::Position{0, 500, 0.25}));
    session.setCell(5, 0, "Navy"); // the blank row writes a ship
    EXPECT_EQ(rows.flags()[5], 0); // with no header to read it by
    session.undo();
    session.undo();
    session.setCell(3, 5, "0");
    ASSERT_EQ(session.outcome().status, 0);
    EXPECT_EQ(rows.position(3), (fleet_map::Position{10, -20, 0}));
    EXPECT_EQ(rows.flags()[3], MapRows::kShip | MapRows::kPlaced);
    EXPECT_EQ(rows.targets()[0], 1); // Pat1's target, Hulk1, moved up
}

} // namespace
} // namespace valdrek::fleet
