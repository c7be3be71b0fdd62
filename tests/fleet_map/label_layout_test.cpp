/*
 * Tests LabelLayout, which puts text boxes beside marks in a plot without overlap. textBox hangs a
 * box from an anchor point, while blockMark and block reserve areas. place tries spots around a
 * mark in a fixed order and gives back the first that stays in the plot and overlaps nothing
 * reserved, and later placements then avoid it. roomBeside answers the same question quickly as
 * yes or no, and claim says whether a box is free; two tests check claim against a brute-force
 * look at every box.
 */
#include "label_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace valdrek::fleet_map {
namespace {

constexpr Box kPlot{0, 0, 1000, 1000};
constexpr TextExtent kName{60, 2, 1, 21, 7}; // about "Ship1"

// Shows a spot as its offset from the mark and its anchor; the names array is indexed by the
// enum's value, so it relies on start, middle and end being 0, 1 and 2.
std::string where(const std::optional<LabelSpot>& spot, int x, int y)
{
    if (!spot)
        return "left out";
    const char* anchors[] = {"start", "middle", "end"};
    return std::to_string(spot->x - x) + ' ' + std::to_string(spot->y - y) + ' '
        + anchors[static_cast<int>(spot->anchor)];
}

TEST(LabelLayout, TextBoxHangsFromItsAnchor)
{
    struct Case {
        Anchor anchor;
        Box box;
    };
    // With kName's ink 2 before, 1 after, 21 up and 7 down, a start anchor at (100, 500) gives
    // left 98, right 100+60+1 = 161, top 479 and bottom 507; middle shifts the box back 30 and end
    // back 60.
    for (const Case& c : {Case{Anchor::start, {98, 479, 161, 507}}, Case{Anchor::middle, {68, 479, 131, 507}},
             Case{Anchor::end, {38, 479, 101, 507}}}) {
        const Box box = textBox(100, 500, kName, c.anchor);
        EXPECT_EQ((std::vector{box.left, box.top, box.right, box.bottom}),
            (std::vector{c.box.left, c.box.top, c.box.right, c.box.bottom}))
            << static_cast<int>(c.anchor);
    }
}

// Offsets from the mark's centre: a reach of 14 and a clearance of 3 keep a
// name 17 units clear of its mark's centre, its ink included.
TEST(LabelLayout, TakesTheFirstPlaceThatStaysInThePlotAndCoversNothing)
{
    struct Case {
        const char* what;
        Box plot;
        int x;
        int y;
        const char* place;
    };
    // Below right, the baseline at 538 puts the box top at 538-21 = 517 and its left at 519-2 =
    // 517, both 17 past the mark; above right, the bottom is 476+7 = 483; on the left, an end
    // anchor at 482 ends the ink at 483.
    for (const Case& c : {Case{"alone in the middle: below right", kPlot, 500, 500, "19 38 start"},
             Case{"at the bottom edge: above right", kPlot, 500, 990, "19 -24 start"},
             Case{"at the right edge: below left", kPlot, 990, 500, "-18 38 end"},
             Case{"in the bottom right corner: above left", kPlot, 990, 990, "-18 -24 end"},
             Case{"in a plot too small for any place", Box{0, 0, 60, 60}, 30, 30, "left out"}}) {
        LabelLayout layout(c.plot);
        layout.blockMark(c.x, c.y, 14);
        EXPECT_EQ(where(layout.place(c.x, c.y, 14, kName), c.x, c.y), c.place) << c.what;
    }
}

TEST(LabelLayout, NamesOfMarksOnOneSpotTakeTheCornersAndSidesThenAreLeftOut)
{
    // Seven marks on one spot; the six places then come in order, four corners and then the two
    // sides, whose baseline 7 below the mark centres the 28-unit box on it.
    LabelLayout layout(kPlot);
    for (int i = 0; i < 7; ++i)
        layout.blockMark(500, 500, 14);
    std::string places;
    for (int i = 0; i < 7; ++i)
        places += where(layout.place(500, 500, 14, kName), 500, 500) + "; ";
    EXPECT_EQ(places, "19 38 start; 19 -24 start; -18 38 end; -18 -24 end; 19 7 start; -18 7 end; left out; ");
}

TEST(LabelLayout, AMarkBetweenTwoColumnsOfOthersIsNamedAboveOrBelow)
{
    // Neighbours 50 units to each side in three rows fill every corner and side place, leaving
    // only the centred places above and below.
    LabelLayout layout(kPlot);
    layout.blockMark(500, 500, 14);
    for (int x : {450, 550}) {
        for (int y : {470, 500, 530})
            layout.blockMark(x, y, 14);
    }
    std::string places;
    for (int i = 0; i < 3; ++i)
        places += where(layout.place(500, 500, 14, kName), 500, 500) + "; ";
    EXPECT_EQ(places, "0 -24 middle; 0 38 middle; left out; ");
}

TEST(LabelLayout, SaysThereIsNoRoomBesideAMarkWhenEveryPlaceIsTakenNextToIt)
{
    struct Case {
        const char* what;
        std::vector<Box> blocked;
        int x;
        int y;
        bool room;
    };
    // The crowd reaching 517 ends exactly where a place below starts, 17 units off; in the fourth
    // case only the region right of 517 and above 483, the above-right corner, stays open.
    const Case cases[] = {
        {"a mark alone", {{486, 486, 514, 514}}, 500, 500, true},
        {"a mark in a crowd", {{400, 400, 600, 600}}, 500, 500, false},
        {"a crowd but below the mark", {{400, 400, 600, 517}}, 500, 500, true},
        {"a crowd but one unit above right", {{400, 400, 517, 600}, {517, 483, 600, 600}}, 500, 500, true},
        {"a crowd and the plot's corner", {{900, 900, 1000, 1000}}, 990, 990, false},
    };
    for (const Case& c : cases) {
        LabelLayout layout(kPlot);
        for (const Box& box : c.blocked)
            layout.block(box);
        EXPECT_EQ(layout.roomBeside(c.x, c.y, 14), c.room) << c.what;
    }
}

// Around a mark everything is blocked but one hole a little larger than a
// name, put at every position near the mark: each of the eight places fits
// in some hole, and wherever one fits the quick look said there is room.
TEST(LabelLayout, FindsNoPlaceWhereThereIsNoRoomBesideTheMark)
{
    constexpr int kSide = 400;
    constexpr int kMark = 200;
    for (const int advance : {0, 37, 60}) {
        const TextExtent extent{advance, 2, 1, 21, 7};
        // The hole is the name's ink, advance plus 3 wide and 28 high, each widened by 2.
        const int width = advance + 3 + 2;
        const int height = 28 + 2;
        std::set<std::string> places;
        for (int left = kMark - 20 - width; left <= kMark + 20; ++left) {
            for (int top = kMark - 20 - height; top <= kMark + 20; ++top) {
                LabelLayout layout({0, 0, kSide, kSide});
                // Four boxes reserve everything in the plot except the hole.
                for (const Box& around : {Box{0, 0, kSide, top}, Box{0, top + height, kSide, kSide},
                         Box{0, top, left, top + height}, Box{left + width, top, kSide, top + height}})
                    layout.block(around);
                const bool room = layout.roomBeside(kMark, kMark, 14);
                const std::optional<LabelSpot> spot = layout.place(kMark, kMark, 14, extent);
                if (spot) {
                    places.insert(where(spot, kMark, kMark));
                    EXPECT_TRUE(room) << advance << " wide, hole at " << left << ", " << top;
                }
            }
        }
        // All eight places must turn up in some hole, so the sweep reaches every one of them.
        EXPECT_EQ(places.size(), 8U) << advance << " wide";
    }
}

TEST(LabelLayout, ANameKeepsClearOfARingAsWideAsItsReach)
{
    LabelLayout layout(kPlot);
    // With a reach of 26 the ring spans 474 to 526, and the name must clear all of it, not just
    // the 14-unit ring of the other tests.
    layout.blockMark(500, 500, 26);
    const std::optional<LabelSpot> spot = layout.place(500, 500, 26, kName);
    ASSERT_TRUE(spot);
    EXPECT_FALSE(textBox(spot->x, spot->y, kName, spot->anchor).overlaps(Box{474, 474, 526, 526}));
}

// A cell of the layout is 14 units wide.
TEST(LabelLayout, KnowsWhatIsCoveredToTheUnit)
{
    struct Case {
        const char* what;
        std::vector<Box> blocked;
        Box claimed;
        bool free;
    };
    // Boxes are half-open: one ending at 40 and one starting at 40 share no unit, so partial cells
    // are checked exactly; a box hanging out of the plot still reserves its inside part, and a
    // claim past the plot's edge fails.
    const Case cases[] = {
        {"beside a box one unit short of a whole cell", {{0, 0, 13, 14}}, {13, 0, 14, 14}, true},
        {"under a box that covers a cell whole", {{0, 0, 14, 14}}, {13, 13, 14, 14}, false},
        {"touching a box's edge", {{20, 20, 40, 40}}, {40, 20, 60, 40}, true},
        {"a unit into a box", {{20, 20, 40, 40}}, {39, 39, 60, 60}, false},
        {"under the larger of two boxes from one corner", {{30, 30, 35, 35}, {30, 30, 50, 50}}, {38, 38, 40, 40},
            false},
        {"under a box blocked partly outside the plot", {{-30, -30, 5, 5}}, {0, 0, 2, 2}, false},
        {"reaching out of the plot", {}, {90, 90, 101, 95}, false},
    };
    for (const Case& c : cases) {
        LabelLayout layout({0, 0, 100, 100});
        for (const Box& box : c.blocked)
            layout.block(box);
        EXPECT_EQ(layout.claim(c.claimed), c.free) << c.what;
    }
}

// The cells answer as a look at every box blocked before would: boxes of
// every size, some reaching out of the plot, some on one spot, some sharing a
// corner, some covering cells whole or all but an edge (half the rounds put
// every edge on a grid of 7 units, half a cell).
TEST(LabelLayout, ClaimsWhatNothingBlockedBeforeCovers)
{
    std::mt19937 random(31);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 40; ++round) {
        const int step = round % 2 == 0 ? 1 : 7;
        // Both bounds are cut to multiples of the step by integer division, so with a step of 7,
        // stepped(0, 50) yields 0, 7, up to 49.
        const auto stepped = [&](int low, int high) { return between(low / step, high / step) * step; };
        const Box plot{stepped(0, 50), stepped(0, 50), stepped(100, 400), stepped(100, 400)};
        LabelLayout layout(plot);
        std::vector<Box> blocked;
        for (int i = 0; i < 400; ++i) {
            // Boxes may start up to 40 units before the plot's left and top, so some reach out of
            // it.
            const int left = stepped(plot.left - 40, plot.right);
            const int top = stepped(plot.top - 40, plot.bottom);
            // Every seventh box repeats the one before it, putting two boxes on one spot.
            const Box box = i % 7 == 3 && !blocked.empty()
                ? blocked.back()
                : Box{left, top, left + stepped(step, 60), top + stepped(step, 40)};
            // One box in three is blocked; the rest are claimed and must match a brute-force check
            // against every earlier box, blocked or claimed, whatever claim returned for it.
            if (i % 3 == 0) {
                layout.block(box);
            } else {
                const bool inside = box.left >= plot.left && box.top >= plot.top && box.right <= plot.right
                    && box.bottom <= plot.bottom;
                bool free = inside;
                for (const Box& other : blocked)
                    free = free && !other.overlaps(box);
                ASSERT_EQ(layout.claim(box), free) << "round " << round << ", box " << i;
            }
            blocked.push_back(box);
        }
    }
}

} // namespace
} // namespace valdrek::fleet_map
