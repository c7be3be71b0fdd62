#include "fleet_session.h"
#include "label_font.h"
#include "view_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace valdrek::fleet {
namespace {

// A view 400 px wide and 300 high, 1 px a metre, 0 m across at 200 px and 0 m
// up at 150 px, names 13 px high: half the label font's units.
constexpr ViewFrame kFrame{ViewPlane::xy, 1, 200, 150, 400, 300, 13};

ViewNames namesOf(const std::string& table, const ViewFrame& frame = kFrame)
{
    static FleetSession session;
    session.open(table, "fleet.csv", {});
    return layOutViewNames(session.records(), session.mapRows(), frame);
}

fleet_map::Box boxOf(const ViewName& name)
{
    const fleet_map::TextExtent extent
        = labelExtent(name.text, name.target ? fleet_map::LabelFace::italic : fleet_map::LabelFace::upright);
    // The label font's units are twice this view's pixels.
    return textBox(static_cast<int>(name.x * 2), static_cast<int>(name.y * 2), extent, name.anchor);
}

TEST(ViewNames, ALoneShipIsNamedBelowRightOfItsMark)
{
    const ViewNames laid = namesOf("sceneName,coordX,coordY\nTug1,10,20\n");
    ASSERT_EQ(laid.names.size(), 1U);
    const ViewName& name = laid.names[0];
    EXPECT_EQ(name.text, "Tug1");
    EXPECT_EQ(name.row, 0U);
    EXPECT_EQ(name.anchor, fleet_map::Anchor::start);
    EXPECT_GT(name.x, 210); // right of the mark at (210, 130)
    EXPECT_GT(name.y, 130); // its baseline below it
    EXPECT_LT(name.y, 150);
    EXPECT_EQ(laid.leftOut, 0U);
}

// Ships in a crowd: every name drawn covers no other and no mark, the rest
// are counted; ships out of the view are neither named nor counted.
TEST(ViewNames, NamesInACrowdCoverNothingAndTheRestAreCounted)
{
    std::string table = "sceneName,coordX,coordY,coordZ,insertOrder,order,targetName\n";
    for (int i = 0; i < 60; ++i) {
        table += "Ship" + std::to_string(i) + ',' + std::to_string(i % 8 * 9) + ',' + std::to_string(i / 8 * 7) + ",0,"
            + (i % 5 == 0 ? "1,Attack target,Far" + std::to_string(i) : "0,,") + '\n';
    }
    table += "Outside,1000,0,0,0,,\n";
    const ViewNames laid = namesOf(table);
    // 60 ships' names and 12 targets' names.
    EXPECT_EQ(laid.names.size() + laid.leftOut, 72U);
    EXPECT_GT(laid.names.size(), 5U);
    EXPECT_GT(laid.leftOut, 10U);
    for (std::size_t a = 0; a < laid.names.size(); ++a) {
        EXPECT_NE(laid.names[a].text, "Outside");
        for (std::size_t b = a + 1; b < laid.names.size(); ++b) {
            EXPECT_FALSE(boxOf(laid.names[a]).overlaps(boxOf(laid.names[b])))
                << laid.names[a].text << " and " << laid.names[b].text;
        }
        for (int i = 0; i < 60; ++i) {
            const int x = (200 + i % 8 * 9) * 2;
            const int y = (150 - i / 8 * 7) * 2;
            EXPECT_FALSE(boxOf(laid.names[a]).overlaps({x - 14, y - 14, x + 14, y + 14}))
                << laid.names[a].text << " covers the mark of Ship" << i;
        }
    }
    // Zoomed in six times, the crowd spreads and more names find room.
    const ViewNames zoomed = namesOf(table, {ViewPlane::xy, 6, 10, 297, 400, 300, 13});
    EXPECT_GT(zoomed.names.size(), laid.names.size());
}

TEST(ViewNames, AnOrderWhoseTargetIsNotOnTheMapCarriesItsName)
{
    const ViewNames laid
        = namesOf("sceneName,coordX,coordY,insertOrder,order,targetName\nPat1,0,0,1,Attack target,Base1\n");
    ASSERT_EQ(laid.names.size(), 2U);
    EXPECT_EQ(laid.names[0].text, "Base1");
    EXPECT_TRUE(laid.names[0].target);
    // At the short arrow's tip, above right: the label font's units halved.
    EXPECT_DOUBLE_EQ(laid.names[0].x, 200 + 47 / 2.0);
    EXPECT_DOUBLE_EQ(laid.names[0].y, 150 - 40 / 2.0);
    EXPECT_EQ(laid.names[1].text, "Pat1");
}

} // namespace
} // namespace valdrek::fleet
