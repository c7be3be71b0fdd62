#include "label_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace valdrek::fleet_map {
namespace {

constexpr Box kPlot{0, 0, 1000, 1000};

std::string corner(const LabelSpot& spot, int x, int y)
{
    return std::string(spot.y > y ? "below " : "above ") + (spot.endsAtX ? "left" : "right")
        + (spot.endsAtX == (spot.x < x) ? "" : " (text runs over the mark)");
}

TEST(LabelLayout, TakesTheFirstCornerThatStaysInThePlotAndCoversNothing)
{
    struct Case {
        const char* what;
        Box plot;
        int x;
        int y;
        const char* corner;
    };
    for (const Case& c : {Case{"alone in the middle", kPlot, 500, 500, "below right"},
             Case{"at the bottom edge", kPlot, 500, 990, "above right"},
             Case{"at the right edge", kPlot, 990, 500, "below left"},
             Case{"in the bottom right corner", kPlot, 990, 990, "above left"},
             Case{"in a plot too small for any corner", Box{0, 0, 40, 40}, 20, 20, "below right"}}) {
        LabelLayout layout(c.plot);
        layout.blockMark(c.x, c.y, 13);
        EXPECT_EQ(corner(layout.place(c.x, c.y, 13, "Ship1"), c.x, c.y), c.corner) << c.what;
    }
}

TEST(LabelLayout, NamesOfMarksThatNearlyTouchTakeFourCorners)
{
    LabelLayout layout(kPlot);
    for (int i = 0; i < 4; ++i)
        layout.blockMark(500 + i, 500, 13);
    std::string corners;
    for (int i = 0; i < 4; ++i)
        corners += corner(layout.place(500 + i, 500, 13, "Ship1"), 500 + i, 500) + "; ";
    EXPECT_EQ(corners, "below right; above right; below left; above left; ");
}

TEST(LabelLayout, ANameKeepsClearOfARingAsWideAsItsReach)
{
    LabelLayout layout(kPlot);
    layout.blockMark(500, 500, 26);
    const LabelSpot spot = layout.place(500, 500, 26, "Tug1");
    EXPECT_FALSE(LabelLayout::textBox(spot.x, spot.y, "Tug1", spot.endsAtX).overlaps(Box{474, 474, 526, 526}));
}

} // namespace
} // namespace valdrek::fleet_map
