/*
 * Checks the control table that a front end builds the form from. It covers each row's strings,
 * container and kind, its two names and its rectangle in twips, and also the tab order, the
 * controls the rules act on, the list contents, the window caption and the client area. Rows are
 * compared by position with test_data's known controls, so any control added, moved or resized
 * must be matched there. Names are looked up through formName and indexOf on ControlId, and
 * through find for form names given as strings.
 */
#include "form_definition.h"
#include "test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace valdrek {
namespace {

const ControlDefinition* find(std::string_view name)
{
    const auto table = controlTable();
    // Linear search by form name; a miss gives nullptr, so the dereferencing callers below rely on
    // each name being present.
    const auto found = std::find_if(table.begin(), table.end(), [&](const auto& c) { return c.formName == name; });
    return found == table.end() ? nullptr : &*found;
}

// A front end builds the form in one walk down the table.
TEST(FormDefinition, NamesAreUniqueAndEveryContainerIsAFrameThatComesFirst)
{
    std::set<std::string> names;
    std::set<std::string> formNames;
    const auto table = controlTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ControlDefinition& control = table[i];
        // Only null is rejected here; an empty string passes.
        ASSERT_NE(control.text, nullptr) << control.formName;
        ASSERT_NE(control.toolTip, nullptr) << control.formName;
        ASSERT_NE(control.accessibleName, nullptr) << control.formName;
        if (control.container) {
            // A container must sit at a lower index and be a Frame, so it already exists when its
            // child is created.
            EXPECT_LT(indexOf(*control.container), i) << control.formName;
            EXPECT_EQ(table[indexOf(*control.container)].kind, ControlKind::Frame) << control.formName;
        }
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        EXPECT_TRUE(formNames.insert(control.formName).second) << control.formName;
    }
    // Sets drop duplicates, so each size reaches kControlCount only if no name repeats.
    EXPECT_EQ(names.size(), kControlCount);
    EXPECT_EQ(formNames.size(), kControlCount);
}

TEST(FormDefinition, TabOrderVisitsEveryControlThatTakesTheFocusOnce)
{
    std::set<std::string> visited;
    for (const ControlId id : tabOrder())
        EXPECT_TRUE(visited.insert(std::string(formName(id))).second) << formName(id);
    std::set<std::string> focusable;
    for (const ControlDefinition& control : controlTable()) {
        // Only frames and labels are left out. The tab order must cover exactly the rest, and
        // kStartFocus must be one of them.
        if (control.kind != ControlKind::Frame && control.kind != ControlKind::Label)
            focusable.insert(control.formName);
    }
    EXPECT_EQ(visited, focusable);
    EXPECT_TRUE(visited.count(std::string(formName(kStartFocus))));
}

// One row names a control both ways: the code's name and the form's.
TEST(FormDefinition, ControlIdsNameTheirRowsOfTheTable)
{
    // A ControlId's row is found through indexOf; formName(id) must read the same row as indexing
    // the table directly.
    const std::pair<ControlId, std::pair<std::string_view, std::string_view>> rows[]{
        {ControlId::regloadFrame, {"regloadFrame", "Frame6"}},
        {ControlId::indieTextures, {"indieTextures", "Check5"}},
        {ControlId::angleZ, {"angleZ", "Anglez"}},
    };
    for (const auto& [id, names] : rows) {
        EXPECT_EQ(controlTable()[indexOf(id)].name, names.first);
        EXPECT_EQ(controlTable()[indexOf(id)].formName, names.second);
        EXPECT_EQ(formName(id), names.second);
    }
}

// The front ends show the rules' effects on these controls.
TEST(FormDefinition, InterlockAndPassTargetsNameControlsOfTheirKind)
{
    const std::vector<std::pair<ControlId, ControlKind>> named{{kHulkBox, ControlKind::CheckBox},
        {kPassTargets.regload, ControlKind::ScriptBox}, {kPassTargets.ship, ControlKind::ScriptBox},
        {kPassTargets.targetCaption, ControlKind::Label}, {kPassTargets.indieBox, ControlKind::CheckBox}};
    for (const auto& [id, kind] : named)
        EXPECT_EQ(controlTable()[indexOf(id)].kind, kind) << formName(id);
    std::vector<std::string_view> orderControlNames;
    for (const ControlId id : kOrderControls)
        orderControlNames.push_back(formName(id));
    // kOrderControls must list the order drop-down, the target text and the two labels, in this
    // order.
    EXPECT_EQ(orderControlNames, (std::vector<std::string_view>{"Combo3", "Text8", "Label4", "Label5"}));
    EXPECT_EQ(formName(kHulkBox), "Check7");
    EXPECT_EQ(formName(kPassTargets.indieBox), "Check5");
    EXPECT_EQ(formName(kPassTargets.targetCaption), "Label4");
}

TEST(FormDefinition, ListsAreShownSortedOrInCatalogueOrder)
{
    // Combo1 and Combo2 are sorted without regard to case ("C-fighter", "corvette", "COSA
    // patcom"); Combo3 keeps the catalogue's order, and a plain text box gives no entries.
    const std::vector<std::string_view> shipTypes{"C-fighter", "corvette", "COSA patcom", "cruiser", "destroyer",
        "freighter", "fuel transporter", "patcom", "S-fighter", "small freighter", "tug"};
    const std::vector<std::string_view> allegiances{"Alliance", "COSA", "Indie", "Navy", "Neutral"};
    const std::vector<std::string_view> orders{
        "Attack target", "Approach target", "Dock with target", "Collide with target", "Gun Platform", "Drift"};
    EXPECT_EQ(listEntries(*find("Combo1")), shipTypes);
    EXPECT_EQ(listEntries(*find("Combo2")), allegiances);
    EXPECT_EQ(listEntries(*find("Combo3")), orders);
    EXPECT_TRUE(listEntries(*find("Text2")).empty());
}

TEST(FormDefinition, WindowCaptionAndClientArea)
{
    // The trailing space is part of the expected caption.
    EXPECT_STREQ(kWindowCaption, "Valdrek (v0.5) ");
    EXPECT_EQ(kTwipsPerPixel, test::kKnownTwipsPerPixel);
    EXPECT_EQ(kClientAreaTwips.width, test::kKnownClientAreaTwips[0]);
    EXPECT_EQ(kClientAreaTwips.height, test::kKnownClientAreaTwips[1]);
    // With integer division, the client area comes out at 614 by 507 pixels.
    EXPECT_EQ(kClientAreaTwips.width / kTwipsPerPixel, 614);
    EXPECT_EQ(kClientAreaTwips.height / kTwipsPerPixel, 507);
}

// The page and the window are checked against the same known rectangles.
TEST(FormDefinition, EveryControlHasItsKnownContainerAndRectangle)
{
    const auto table = controlTable();
    ASSERT_EQ(table.size(), std::size(test::kKnownControls));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ControlDefinition& control = table[i];
        const test::KnownControl& known = test::kKnownControls[i];
        EXPECT_STREQ(control.formName, known.name);
        // A control without a container must have an empty container name in the known list.
        EXPECT_EQ(control.container ? formName(*control.container) : "", known.container) << known.name;
        // Compared as four-element arrays, so a mismatch prints all four values at once.
        EXPECT_EQ((std::array{control.twips.left, control.twips.top, control.twips.width, control.twips.height}),
            (std::array{known.left, known.top, known.width, known.height}))
            << known.name;
    }
}

} // namespace
} // namespace valdrek
