/*
 * Checks the table of controls that front ends build the window from. The tests check that the
 * table can be built in one walk, with each container met before what it holds, that the tab order
 * and named controls exist and have the right kind, how each drop-down lists its entries, and the
 * window's caption and size.
 */
#include "form_definition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace valdrek {
namespace {

// A linear search of the table by name; nullptr when no control has that name.
const ControlDefinition* find(std::string_view name)
{
    const auto table = controlTable();
    const auto found = std::find_if(table.begin(), table.end(), [&](const auto& c) { return c.name == name; });
    return found == table.end() ? nullptr : &*found;
}

// A front end builds the form in one walk down the table.
TEST(FormDefinition, NamesAreUniqueAndEveryContainerIsAFrameThatComesFirst)
{
    std::set<std::string> seen;
    for (const ControlDefinition& control : controlTable()) {
        // Front ends may read these texts without a null check, so each control must have all
        // three.
        ASSERT_NE(control.text, nullptr) << control.name;
        ASSERT_NE(control.toolTip, nullptr) << control.name;
        ASSERT_NE(control.accessibleName, nullptr) << control.name;
        // The container must be seen earlier in the walk and must be a frame.
        if (control.container) {
            EXPECT_TRUE(seen.count(control.container)) << control.name;
            const ControlDefinition* container = find(control.container);
            ASSERT_NE(container, nullptr) << control.name;
            EXPECT_EQ(container->kind, ControlKind::Frame) << control.name;
        }
        EXPECT_TRUE(seen.insert(control.name).second) << control.name;
    }
    // Every name was inserted once, so the count matching kControlCount also proves the names
    // unique.
    EXPECT_EQ(seen.size(), kControlCount);
}

// Frames and labels never take the focus, each control is visited at most once, and the start
// focus is one of the 27.
TEST(FormDefinition, TabOrderVisitsEveryControlThatTakesTheFocusOnce)
{
    std::set<std::string> visited;
    for (const std::string_view name : tabOrder()) {
        const ControlDefinition* control = find(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_NE(control->kind, ControlKind::Frame) << name;
        EXPECT_NE(control->kind, ControlKind::Label) << name;
        EXPECT_TRUE(visited.insert(std::string(name)).second) << name;
    }
    EXPECT_EQ(visited.size(), 27u);
    EXPECT_TRUE(visited.count(kStartFocus));
}

// The front ends look these up by name when they wire the form.
TEST(FormDefinition, InterlockAndPassTargetsNameControlsOfTheirKind)
{
    const std::vector<std::pair<std::string_view, ControlKind>> named{{"Combo3", ControlKind::DropDown},
        {"Text8", ControlKind::TextBox}, {"Label4", ControlKind::Label}, {"Label5", ControlKind::Label},
        {kHulkBox, ControlKind::CheckBox}, {kPassTargets.regload, ControlKind::ScriptBox},
        {kPassTargets.ship, ControlKind::ScriptBox}, {kPassTargets.targetCaption, ControlKind::Label},
        {kPassTargets.indieBox, ControlKind::CheckBox}};
    for (const auto& [name, kind] : named) {
        const ControlDefinition* control = find(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->kind, kind) << name;
    }
    // The order's controls, in the order the front ends switch them with the insert-order box.
    const std::vector<std::string_view> orderControlNames(orderControls().begin(), orderControls().end());
    EXPECT_EQ(orderControlNames, (std::vector<std::string_view>{"Combo3", "Text8", "Label4", "Label5"}));
}

// Ship types and allegiances are sorted without regard to case, so "C-fighter" comes before
// "corvette" and "COSA patcom", while orders keep catalogue order; a text box lists nothing.
TEST(FormDefinition, ListsAreShownSortedOrInCatalogueOrder)
{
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

// The client area is stored in twips; divided by the twips per pixel it gives 614 by 507 pixels.
// The caption keeps its trailing space.
TEST(FormDefinition, WindowCaptionAndClientArea)
{
    EXPECT_STREQ(kWindowCaption, "Valdrek (v0.5) ");
    EXPECT_EQ(kClientAreaTwips.width / kTwipsPerPixel, 614);
    EXPECT_EQ(kClientAreaTwips.height / kTwipsPerPixel, 507);
}

} // namespace
} // namespace valdrek
