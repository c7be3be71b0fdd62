/*
 * Checks arrangedPositions, which returns count positions for ships in a line, wedge, ring or grid
 * in one view plane at the given spacing, starting from a given first position. Each table case
 * gives the expected positions, and the first of them is also the input. A second test checks that
 * offsets are rounded to the millimetre.
 */
#include "arrangement.h"

#include <gtest/gtest.h>

#include <vector>

namespace valdrek::fleet {
namespace {

using fleet_map::Position;

struct ArrangementCase {
    const char* what;
    ArrangementShape shape;
    ViewPlane plane;
    double spacing;
    std::vector<Position> expected; // the first is where the first ship stands
};

TEST(Arrangement, PlacesEachShipOfEachShapeInTheViewsPlane)
{
    // The ring radii here fit spacing / (2 sin(180°/n)) for n ships around: eight at spacing 100
    // gives 100 / 0.76537 = 130.656. For rings of one and four the radius is the spacing itself,
    // 25 and 40.
    const ArrangementCase cases[] = {
        {"a line in x-y, to the right", ArrangementShape::line, ViewPlane::xy, 50,
            {{100, -20, 7}, {150, -20, 7}, {200, -20, 7}, {250, -20, 7}}},
        {"a wedge in x-z, pairs right and left, each further down", ArrangementShape::wedge, ViewPlane::xz, 30,
            {{0, 5, 10}, {30, 5, -20}, {-30, 5, -20}, {60, 5, -50}, {-60, 5, -50}}},
        {"a ring of four in y-z, clockwise from above, one spacing out", ArrangementShape::ring, ViewPlane::yz, 40,
            {{1, 2, 3}, {1, 2, 43}, {1, 42, 3}, {1, 2, -37}, {1, -38, 3}}},
        {"a ring of eight in x-y, wide enough for neighbours one spacing apart", ArrangementShape::ring, ViewPlane::xy,
            100,
            {{0, 0, 0}, {0, 130.656, 0}, {92.388, 92.388, 0}, {130.656, 0, 0}, {92.388, -92.388, 0}, {0, -130.656, 0},
                {-92.388, -92.388, 0}, {-130.656, 0, 0}, {-92.388, 92.388, 0}}},
        {"a ring of one, straight above", ArrangementShape::ring, ViewPlane::xz, 25, {{-4, 9, 1.5}, {-4, 9, 26.5}}},
        {"a grid of five in rows of three, rows going down", ArrangementShape::grid, ViewPlane::xy, 10,
            {{1000, 2000, -5}, {1010, 2000, -5}, {1020, 2000, -5}, {1000, 1990, -5}, {1010, 1990, -5}}},
        {"a grid of four in y-z, rows of two", ArrangementShape::grid, ViewPlane::yz, 2.5,
            {{0.25, 0, 0}, {0.25, 2.5, 0}, {0.25, 0, -2.5}, {0.25, 2.5, -2.5}}},
        {"one ship keeps its place", ArrangementShape::wedge, ViewPlane::xy, 10, {{3, 4, 5}}},
        {"no ship", ArrangementShape::line, ViewPlane::xy, 10, {}},
    };
    for (const ArrangementCase& c : cases) {
        // An empty case still needs a first position; a count of zero asks for no places.
        const Position first = c.expected.empty() ? Position{0, 0, 0} : c.expected.front();
        const std::vector<Position> placed = arrangedPositions(first, c.expected.size(), c.shape, c.spacing, c.plane);
        ASSERT_EQ(placed.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_DOUBLE_EQ(placed[i].x, c.expected[i].x) << c.what << ", ship " << i;
            EXPECT_DOUBLE_EQ(placed[i].y, c.expected[i].y) << c.what << ", ship " << i;
            EXPECT_DOUBLE_EQ(placed[i].z, c.expected[i].z) << c.what << ", ship " << i;
        }
    }
}

TEST(Arrangement, OffsetsAreRoundedToTheMillimetreFromAFarFirstShip)
{
    // Twelve around: a radius of 19.3185165... metres.
    const std::vector<Position> placed = arrangedPositions({1e9, 0, 0}, 13, ArrangementShape::ring, 10, ViewPlane::xy);
    EXPECT_DOUBLE_EQ(placed[1].y, 19.319);
    EXPECT_DOUBLE_EQ(placed[4].x, 1e9 + 19.319);
    EXPECT_DOUBLE_EQ(placed[2].x, 1e9 + 9.659);
    EXPECT_DOUBLE_EQ(placed[2].y, 16.730);
}

} // namespace
} // namespace valdrek::fleet
