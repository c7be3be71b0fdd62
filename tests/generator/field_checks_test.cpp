/*
 * Checks checkFields, which lists the problems of a ShipRequest that would break the script line
 * or name something the catalogue lacks. Each FieldCase sets one text on the form as it opens and
 * says which field must be flagged and with what message, or that nothing is. The other tests
 * cover the target an order needs, the opening form and the order in which several problems are
 * reported.
 */
#include "field_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace valdrek {
namespace {

// One field set to one text, with the insertOrder tick it is checked under.
struct FieldCase {
    std::string ShipRequest::*field;
    const char* text;
    bool insertOrder;
    RequestField expectedField;
    const char* expectedMessage; // empty: nothing is flagged
};

// Prints the case's text in quotes, so a failing case shows what was typed.
void PrintTo(const FieldCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class FieldChecksTest : public testing::TestWithParam<FieldCase> { };

// Only the field under test is changed, so any problem found must come from it.
TEST_P(FieldChecksTest, FlagsOnlyWhatBreaksTheScript)
{
    const FieldCase& c = GetParam();
    ShipRequest request;
    request.*c.field = c.text;
    request.insertOrder = c.insertOrder;

    const auto problems = checkFields(request);

    if (std::string(c.expectedMessage).empty()) {
        // gtest streams the message only when the check fails, so front() is reached only when the
        // list is not empty.
        EXPECT_TRUE(problems.empty()) << problems.front().message;
        return;
    }
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].field, c.expectedField);
    EXPECT_EQ(problems[0].message, c.expectedMessage);
}

using enum RequestField;
using R = ShipRequest;

// A comma draws the point hint only when swapping it for a point gives a number: "1,5" suggests
// 1.5, but "1,2,3" would be "1.2.3" and is not a number. Coordinates accept what scaling treats as
// a decimal, such as "3." or ".05", but not "3.5 ", "." or "-". The target and order are checked
// only while an order is inserted, catalogue texts must match in case and spaces, and Drift
// passes.
INSTANTIATE_TEST_SUITE_P(Rules, FieldChecksTest,
    testing::Values(
        // sceneName
        FieldCase{&R::sceneName, "", false, sceneName,
            "The sceneitem name is empty: type the name the script knows the ship by, e.g. Dreadnt."},
        FieldCase{&R::sceneName, "My Ship", false, sceneName,
            "The sceneitem name holds a space, which ends it in the script: use _ instead."},
        FieldCase{&R::sceneName, "A,B", false, sceneName,
            "The sceneitem name holds a comma, which splits the script line: leave it out."},
        FieldCase{&R::sceneName, "A\"B", false, sceneName,
            "The sceneitem name holds a double quote, which the script cannot take: leave it out."},
        FieldCase{&R::sceneName, "My_Ship-2", false, sceneName, ""},
        // shipName: spaces and commas are fine inside its quotes
        FieldCase{&R::shipName, "Say \"hi\"", false, shipName,
            "The ship name holds a double quote, which ends the name early: use ' instead."},
        FieldCase{&R::shipName, "Wavy Tug, the 2nd", false, shipName, ""},
        FieldCase{&R::shipName, "", false, shipName, ""},
        // coordinates
        FieldCase{&R::coordX, "1,5", false, coordX, "A comma splits the script line: use a point: 1.5."},
        FieldCase{&R::coordY, "-0,25", false, coordY, "A comma splits the script line: use a point: -0.25."},
        FieldCase{&R::coordZ, "abc", false, coordZ, "Not a number: type a number of metres, e.g. 1200 or -3.5."},
        FieldCase{&R::coordX, "1,2,3", false, coordX, "Not a number: type a number of metres, e.g. 1200 or -3.5."},
        FieldCase{&R::coordX, "", false, coordX, "The coordinate is empty: type a number of metres, e.g. 0."},
        FieldCase{&R::coordX, "3.5 ", false, coordX, "Not a number: type a number of metres, e.g. 1200 or -3.5."},
        FieldCase{&R::coordX, "-", false, coordX, "Not a number: type a number of metres, e.g. 1200 or -3.5."},
        FieldCase{&R::coordX, ".", false, coordX, "Not a number: type a number of metres, e.g. 1200 or -3.5."},
        FieldCase{&R::coordX, "1.2.3", false, coordX, "Not a number: type a number of metres, e.g. 1200 or -3.5."},
        FieldCase{&R::coordX, "-0.25", false, coordX, ""}, FieldCase{&R::coordY, "+1.5", false, coordY, ""},
        FieldCase{&R::coordZ, "3.", false, coordZ, ""}, FieldCase{&R::coordZ, ".05", false, coordZ, ""},
        FieldCase{&R::coordZ, "-20", false, coordZ, ""},
        // angles
        FieldCase{&R::angleX, "ninety", false, angleX, "Not a number: type an angle, e.g. 90."},
        FieldCase{&R::angleY, "", false, angleY, "The angle is empty: type an angle, e.g. 0."},
        FieldCase{&R::angleZ, "12,5", false, angleZ, "A comma splits the script line: use a point: 12.5."},
        FieldCase{&R::angleZ, "-45", false, angleZ, ""},
        // target name, checked only while an order is inserted
        FieldCase{&R::targetName, "Base 1", true, targetName,
            "The target sceneitem holds a space, which ends it in the script: use _ instead."},
        FieldCase{&R::targetName, "Base,1", true, targetName,
            "The target sceneitem holds a comma, which splits the script line: leave it out."},
        FieldCase{&R::targetName, "Base 1", false, targetName, ""},
        // catalogue texts
        FieldCase{&R::shipType, "frigate", false, shipType, "Not a ship type the game knows: pick one from the list."},
        FieldCase{&R::shipType, "Corvette", false, shipType, "Not a ship type the game knows: pick one from the list."},
        FieldCase{
            &R::allegiance, "Navy ", false, allegiance, "Not an allegiance the game knows: pick one from the list."},
        FieldCase{&R::order, "Patrol", true, order, "Not an order the game knows: pick one from the list."},
        FieldCase{&R::order, "Patrol", false, order, ""}, FieldCase{&R::order, "Drift", true, order, ""}));

// The form as it opens must be writable without any edit.
TEST(FieldChecks, TheFormAsItOpensHasNoProblem) { EXPECT_TRUE(checkFields(ShipRequest{}).empty()); }

// Only orders whose label asks for a target need one, and the problem is set on the target field
// rather than on the order.
TEST(FieldChecks, AnOrderThatRequiresATargetIsFlaggedOnTheTargetUntilOneIsTyped)
{
    ShipRequest request;
    request.insertOrder = true;
    request.order = "Dock with target";

    auto problems = checkFields(request);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].field, RequestField::targetName);
    EXPECT_EQ(problems[0].message, "The order Dock with target needs a target: type its sceneitem name.");

    request.targetName = "Base1";
    EXPECT_TRUE(checkFields(request).empty());

    request.targetName.clear();
    request.order = "Attack target"; // its label does not say "(required)"
    EXPECT_TRUE(checkFields(request).empty());
}

// All problems are listed at once in form order, where the ship type comes before the scene name.
TEST(FieldChecks, ReportsEveryFieldInFormOrderWithItsColumnName)
{
    ShipRequest request;
    request.shipType = "frigate";
    request.sceneName = "My Ship";
    request.coordZ = "1,5";

    const auto problems = checkFields(request);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].field, RequestField::shipType);
    EXPECT_EQ(problems[1].field, RequestField::sceneName);
    EXPECT_EQ(problems[2].field, RequestField::coordZ);
}

} // namespace
} // namespace valdrek
