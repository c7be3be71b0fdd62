/*
 * Tests the map's edits of a FleetSession. coordinateText rounds a coordinate to a step and writes
 * it. moveShip writes a dragged ship's two coordinates of a view plane into their columns.
 * arrangeShips lays selected ships out around the first one. Each edit that happens is one change,
 * taken back by a single undo; each refused one returns false and leaves nothing to undo.
 */
#include "fleet_session.h"
#include "map_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace valdrek::fleet {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Rounds to a multiple of the step and writes only the decimals the step needs: 1237.6 by 20 is
// 1240, 12.26 by 0.5 is 12.5, -0.2 by 0.5 gives 0 with no sign, and 150.0000000001 by 0.001 gives
// 150.
TEST(MapEdits, CoordinateTextsHaveTheDecimalsTheStepNeedsAndNoTrailingZeros)
{
    struct Case {
        double metres;
        double step;
        const char* text;
    };
    const Case cases[] = {
        {1234.4, 1, "1234"},
        {1237.6, 20, "1240"},
        {12.26, 0.5, "12.5"},
        {11.9, 0.5, "12"},
        {-0.2, 0.5, "0"},
        {-2.56, 0.05, "-2.55"},
        {1e9 + 19.3185, 0.001, "1000000019.319"},
        {150.0000000001, 0.001, "150"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coordinateText(c.metres, c.step), c.text) << c.metres << " by " << c.step;
}

// A drag in a view changes that view's two coordinates, and one undo takes it back.
TEST(MapEdits, AShipMovedInAViewTakesTheTwoCoordinatesOfItsPlane)
{
    // The columns are out of order, so coordinates are found by header name, not by position.
    const std::string table = "sceneName,coordZ,coordX,angleX,coordY\r\nA,1,2,3,4\r\nB,5,6,7,8\r\n";
    struct Case {
        ViewPlane plane;
        const char* rowB;
    };
    const Case cases[] = {
        {ViewPlane::xy, "B,5,-12.5,7,100\r\n"},
        {ViewPlane::xz, "B,100,-12.5,7,8\r\n"},
        {ViewPlane::yz, "B,100,6,7,-12.5\r\n"},
    };
    for (const Case& c : cases) {
        FleetSession session;
        session.open(table, "fleet.csv", {});
        // -12.4 and 99.8 round by 0.5 to -12.5 and 100; the first goes to the plane's first axis
        // and the second to its other, so yz writes coordY then coordZ.
        ASSERT_TRUE(moveShip(session, 1, c.plane, -12.4, 99.8, 0.5));
        EXPECT_EQ(
            session.tableText(), std::string(kBom) + "sceneName,coordZ,coordX,angleX,coordY\r\nA,1,2,3,4\r\n" + c.rowB);
        // One row replaced, at row 1.
        EXPECT_EQ(session.lastChange().at, 1U);
        EXPECT_EQ(session.lastChange().inserted, 1U);
        EXPECT_EQ(session.mapRows().placed(1), true);
        ASSERT_TRUE(session.undo());
        EXPECT_EQ(session.tableText(), std::string(kBom) + table);
        EXPECT_FALSE(session.canUndo());
    }
}

TEST(MapEdits, AShipIsNotMovedWithoutAPlaceOrAColumnForItsCoordinate)
{
    FleetSession session;
    session.open("sceneName,coordX,coordY\nA,1,2\nB,x,2\n", "fleet.csv", {});
    EXPECT_FALSE(moveShip(session, 1, ViewPlane::xy, 5, 5, 1)); // B cannot be placed
    EXPECT_FALSE(moveShip(session, 0, ViewPlane::xz, 5, 5, 1)); // no coordZ column
    EXPECT_FALSE(moveShip(session, 2, ViewPlane::xy, 5, 5, 1)); // no such row
    // A step of 0 is refused too.
    EXPECT_FALSE(moveShip(session, 0, ViewPlane::xy, 5, 5, 0));
    EXPECT_FALSE(session.canUndo());
}

// The selected ships, the first where it stands, the others placed around it
// in one edit: in the plane, their coordinate across it the first ship's text.
TEST(MapEdits, ArrangedShipsTakeTheirPlacesAroundTheFirstInOneEdit)
{
    const std::string table = "sceneName,coordX,coordY,coordZ\r\n"
                              "A,1,1,1\r\nB,2,2,2\r\nFirst,100,-20,7.50\r\nC,3,3,3\r\n";
    struct Case {
        ArrangementShape shape;
        ViewPlane plane;
        double spacing;
        const char* rows; // after the edit, in table order
    };
    const Case cases[] = {
        {ArrangementShape::line, ViewPlane::xz, 50,
            "A,200,-20,7.5\r\nB,150,-20,7.5\r\nFirst,100,-20,7.50\r\nC,3,3,3\r\n"},
        {ArrangementShape::wedge, ViewPlane::xy, 30,
            "A,70,-50,7.50\r\nB,130,-50,7.50\r\nFirst,100,-20,7.50\r\nC,3,3,3\r\n"},
        {ArrangementShape::ring, ViewPlane::yz, 10,
            "A,100,-20,-2.5\r\nB,100,-20,17.5\r\nFirst,100,-20,7.50\r\nC,3,3,3\r\n"},
        {ArrangementShape::grid, ViewPlane::xy, 2.5,
            "A,100,-22.5,7.50\r\nB,102.5,-20,7.50\r\nFirst,100,-20,7.50\r\nC,3,3,3\r\n"},
    };
    for (const Case& c : cases) {
        FleetSession session;
        session.open(table, "fleet.csv", {});
        // Row 2 stands still, and rows 1 and 0 are laid out from it; the second 1 changes nothing
        // more. In-plane coordinates are written as numbers, so 7.50 becomes 7.5, while the
        // coordinate across the plane takes First's text as typed.
        ASSERT_TRUE(arrangeShips(session, {2, 1, 0, 1}, c.shape, c.spacing, c.plane));
        EXPECT_EQ(session.tableText(), std::string(kBom) + "sceneName,coordX,coordY,coordZ\r\n" + c.rows);
        ASSERT_TRUE(session.undo());
        EXPECT_EQ(session.tableText(), std::string(kBom) + table);
        EXPECT_FALSE(session.canUndo());
    }
}

TEST(MapEdits, ShipsAreNotArrangedAroundAShipWithoutAPlace)
{
    FleetSession session;
    session.open("sceneName,coordX,coordY\nA,x,1\nB,1,1\n", "fleet.csv", {});
    EXPECT_FALSE(arrangeShips(session, {0, 1}, ArrangementShape::line, 10, ViewPlane::xy));
    EXPECT_FALSE(arrangeShips(session, {1}, ArrangementShape::line, 10, ViewPlane::xy));
    // A ship that cannot be placed, one ship alone and a negative spacing are each refused.
    EXPECT_FALSE(arrangeShips(session, {1, 0}, ArrangementShape::line, -1, ViewPlane::xy));
    EXPECT_FALSE(session.canUndo());
}

} // namespace
} // namespace valdrek::fleet
