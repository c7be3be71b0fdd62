/*
 * Tests FormState, which holds a ShipRequest and the enabled state of the controls. On each author
 * event (box click, text change, typing into a drop-down, entry pick, background click, enter) it
 * runs the rules, which rewrite the REGLOAD and ship script texts, the target caption and the list
 * of problems. Each event returns a FormChanges: flags for the texts, the caption and the marks,
 * plus per-field value bits and per-control enabled bits for what the rules wrote. The tests cover
 * the opening state, the player, order and hulk interlocks, which events run the pass, the problem
 * marks, and entering a whole request through enter and enterAsOpened.
 */
#include "form_state.h"

#include <gtest/gtest.h>

#include <string>

namespace valdrek {
namespace {

// Rows are found by member pointer, so the tests follow the table if its rows move.
constexpr std::size_t kPlayer = fieldIndex(&ShipRequest::playerShip);
constexpr std::size_t kOrder = fieldIndex(&ShipRequest::insertOrder);
constexpr std::size_t kHulk = fieldIndex(&ShipRequest::hulk);
constexpr std::size_t kIndie = fieldIndex(&ShipRequest::indieTextures);
constexpr std::size_t kShipType = fieldIndex(&ShipRequest::shipType);
constexpr std::size_t kOrderText = fieldIndex(&ShipRequest::order);
constexpr std::size_t kCoordX = fieldIndex(&ShipRequest::coordX);
constexpr std::size_t kCoordY = fieldIndex(&ShipRequest::coordY);

// The ship text that a pass writes for default values. It differs from the sample text the form
// opens with, which has 0 coordinates and no padding or blank line.
constexpr const char* kDefaultShip
    = "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
      "#INCLUDE     corvette.shp\r\n"
      "\r\n";
// The order line a pass appends while insert order is ticked and the order is left at its default.
constexpr const char* kAttackOrder = "ORDER  1,0,LASTSHIP,\"FixedAttack\",0,0,50,50,0\r\n";

// Kept apart from orderControlsDisabled, because a mix of enabled and disabled order controls
// satisfies neither.
bool orderControlsEnabled(const FormState& form)
{
    return form.isEnabled(ControlId::order) && form.isEnabled(ControlId::targetName)
        && form.isEnabled(ControlId::targetCaption) && form.isEnabled(ControlId::orderCaption);
}

bool orderControlsDisabled(const FormState& form)
{
    return !form.isEnabled(ControlId::order) && !form.isEnabled(ControlId::targetName)
        && !form.isEnabled(ControlId::targetCaption) && !form.isEnabled(ControlId::orderCaption);
}

// Flips the box from its current tick, as a real click would.
void click(FormState& form, std::size_t box) { form.boxClicked(box, !*boxOf(form.request(), kFieldTable[box])); }

TEST(FormState, OpensWithTheFormsInitialStateAndSampleTexts)
{
    const FormState form;
    EXPECT_EQ(form.request(), ShipRequest{});
    // Before any pass, the texts are the opening samples rather than generated ones.
    EXPECT_EQ(form.texts().regload, "REGLOAD  CorvetteMd,\"psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n");
    EXPECT_EQ(form.texts().ship,
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,0,0,0,0,0,0\r\n"
        "#INCLUDE  corvette.shp\r\n");
    EXPECT_EQ(form.targetCaption(), "Target sceneitem: (not required)");
    EXPECT_TRUE(orderControlsDisabled(form));
    EXPECT_TRUE(form.isEnabled(ControlId::indieTextures));
    EXPECT_TRUE(form.isEnabled(ControlId::hulk));
    EXPECT_TRUE(form.problems().empty());
}

TEST(FormState, ATextChangeRunsThePass)
{
    FormState form;
    // X set to "7" is written as 700, an empty X as 00, and "0" brings back exactly kDefaultShip.
    const FormChanges changes = form.textChanged(kCoordX, "7");
    EXPECT_TRUE(changes.texts);
    EXPECT_TRUE(changes.targetCaption); // the sample caption gives way to the order's
    EXPECT_TRUE(changes.values.none()); // the author's own text is not reported back
    EXPECT_EQ(form.texts().ship,
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,700,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n");
    EXPECT_EQ(form.targetCaption(), "Target: (not required)");
    // The caption flag is false because the caption already follows the order.
    EXPECT_FALSE(form.textChanged(kCoordX, "").targetCaption);
    EXPECT_TRUE(form.texts().ship.starts_with(
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,00,000,000,0,0,0\r\n"));
    form.textChanged(kCoordX, "0");
    EXPECT_EQ(form.texts().ship, kDefaultShip);
}

// The four things the author can do with the player's box and the order box.
TEST(FormState, PlayerAndOrderInterlocks)
{
    struct Case {
        const char* name;
        bool playerFirst; // tick the player's box before the action
        std::size_t clicked;
        // hulkEnabled is checked on the control and on the request; orderLine means the ship text
        // ends with kAttackOrder.
        bool player, order, hulkEnabled;
        bool orderLine;
    };
    // Ticking the player's box unticks insert order and disables the hulk box and the order
    // controls. Unticking it ticks insert order again, and ticking insert order unticks the
    // player's box.
    const Case cases[] = {
        {"ticks the player's box", false, kPlayer, true, false, false, false},
        {"unticks the player's box", true, kPlayer, false, true, true, true},
        {"ticks insert order", true, kOrder, false, true, true, true},
        {"unticks insert order", false, kOrder, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormState form;
        if (c.playerFirst)
            click(form, kPlayer);
        if (c.clicked == kOrder && !c.playerFirst)
            click(form, kOrder); // ticked first, so that the action unticks it
        click(form, c.clicked);
        EXPECT_EQ(form.request().playerShip, c.player);
        EXPECT_EQ(form.request().insertOrder, c.order);
        EXPECT_EQ(form.isEnabled(ControlId::hulk), c.hulkEnabled);
        EXPECT_EQ(form.request().hulkEnabled, c.hulkEnabled);
        EXPECT_TRUE(c.order ? orderControlsEnabled(form) : orderControlsDisabled(form));
        EXPECT_EQ(form.texts().ship.ends_with(kAttackOrder), c.orderLine) << form.texts().ship;
    }
}

TEST(FormState, ChangesNameWhatTheRulesWrote)
{
    FormState form;
    FormChanges changes = form.boxClicked(kPlayer, true);
    // Insert order was already unticked, so no value bit is set for it; only the hulk box's
    // enabled state changed.
    EXPECT_FALSE(changes.values[kOrder]); // it was unticked already: nothing ran for it
    EXPECT_TRUE(changes.enabled[indexOf(ControlId::hulk)]);
    EXPECT_FALSE(changes.enabled[indexOf(ControlId::order)]);

    // Unticking the player's box makes the rules tick insert order; the author's own box is not
    // reported back.
    changes = form.boxClicked(kPlayer, false);
    EXPECT_TRUE(changes.values[kOrder]);
    EXPECT_FALSE(changes.values[kPlayer]);
    EXPECT_TRUE(changes.enabled[indexOf(ControlId::order)]);
    EXPECT_TRUE(changes.enabled[indexOf(ControlId::orderCaption)]);

    // A rule's untick is reported as a value change too.
    changes = form.boxClicked(kPlayer, true);
    EXPECT_TRUE(changes.values[kOrder]);
    EXPECT_FALSE(form.request().insertOrder);
}

TEST(FormState, ADisabledBoxTakesNoClick)
{
    FormState form;
    form.boxClicked(kPlayer, true);
    const std::string ship = form.texts().ship;
    // The hulk box is disabled under the player's ship, so the click changes neither the tick nor
    // the texts.
    const FormChanges changes = form.boxClicked(kHulk, true);
    EXPECT_FALSE(changes.texts);
    EXPECT_FALSE(form.request().hulk);
    EXPECT_EQ(form.texts().ship, ship);
}

TEST(FormState, HulkTickStaysUnderThePlayersShipAndCountsAgainAfter)
{
    FormState form;
    // The hulk tick turns the ship line into HCORVETTE,NEUTRAL. Under the player's ship the tick
    // is kept but not applied, and it is applied again once the player's box is unticked.
    form.boxClicked(kHulk, true);
    EXPECT_TRUE(
        form.texts().ship.starts_with("CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",HCORVETTE,NEUTRAL"));
    form.boxClicked(kPlayer, true);
    EXPECT_TRUE(form.request().hulk);
    EXPECT_TRUE(form.texts().ship.starts_with("CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY"));
    form.boxClicked(kPlayer, false);
    EXPECT_TRUE(form.request().insertOrder);
    EXPECT_TRUE(
        form.texts().ship.starts_with("CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",HCORVETTE,NEUTRAL"));
}

TEST(FormState, TypingIntoADropDownWaitsForTheNextPass)
{
    FormState form;
    // A text change first replaces the samples with generated texts, so the unchanged REGLOAD text
    // below shows that no pass ran on typing.
    form.textChanged(kCoordX, "0");
    const std::string regload = form.texts().regload;
    form.editTextTyped(kShipType, "tug");
    EXPECT_EQ(form.texts().regload, regload);
    EXPECT_EQ(form.request().shipType, "tug");
    EXPECT_TRUE(form.backgroundClicked().texts);
    EXPECT_EQ(form.texts().regload, "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM");
}

// The author selects Y's "0" and types "0": the text stays, and the pass
// runs all the same, taking the order typed before.
TEST(FormState, AnEditThatLeavesTheTextAsItWasRunsThePassToo)
{
    FormState form;
    form.boxClicked(kOrder, true);
    // Typing only stores the order, so the ship text still ends with the attack order until the
    // next pass.
    form.editTextTyped(kOrderText, "Dock with target");
    EXPECT_EQ(form.texts().ship, std::string(kDefaultShip) + kAttackOrder);
    const FormChanges changes = form.textChanged(kCoordY, "0");
    EXPECT_TRUE(changes.texts);
    EXPECT_EQ(form.texts().ship, std::string(kDefaultShip) + "ORDER  1,0,LASTSHIP,\"GoAndDock\",0,0,50,50,0\r\n");
}

TEST(FormState, TheIndieBoxFollowsTheShipTypeAndKeepsItsTick)
{
    FormState form;
    form.boxClicked(kIndie, true);
    // Picking cruiser disables the indie box but keeps its tick. Picking corvette enables it
    // again, and the kept tick selects the indie model in REGLOAD.
    FormChanges changes = form.entryPicked(kShipType, "cruiser");
    EXPECT_TRUE(changes.enabled[indexOf(ControlId::indieTextures)]);
    EXPECT_FALSE(form.isEnabled(ControlId::indieTextures));
    EXPECT_TRUE(form.request().indieTextures);
    changes = form.entryPicked(kShipType, "corvette");
    EXPECT_TRUE(form.isEnabled(ControlId::indieTextures));
    EXPECT_TRUE(
        form.texts().regload.ends_with("REGLOAD  ICorvetteMd,\"\\psg\\resource\\shapes\\corvasmI_RTO.lwo\",LWO2BRM"))
        << form.texts().regload;
}

TEST(FormState, TheTargetCaptionKeepsFollowingTheOrderWhileTheOrderIsOff)
{
    FormState form;
    // The caption follows the picked order even while insert order is off and the caption is
    // disabled.
    form.boxClicked(kOrder, true);
    form.entryPicked(kOrderText, "Approach target");
    form.boxClicked(kOrder, false);
    EXPECT_EQ(form.targetCaption(), "NavTarget: (required)");
    EXPECT_FALSE(form.isEnabled(ControlId::targetCaption));
}

TEST(FormState, MarksChangeOnlyWhenTheProblemsDo)
{
    FormState form;
    // "1,5" gives one problem on coordX. A background click that leaves the same problem reports
    // no mark change; fixing the value reports one and empties the list.
    FormChanges changes = form.textChanged(kCoordX, "1,5");
    EXPECT_TRUE(changes.marks);
    ASSERT_EQ(form.problems().size(), 1u);
    EXPECT_EQ(form.problems().front().field, RequestField::coordX);
    EXPECT_EQ(form.problems().front().message, "A comma splits the script line: use a point: 1.5.");
    EXPECT_FALSE(form.backgroundClicked().marks);
    EXPECT_TRUE(form.textChanged(kCoordX, "1.5").marks);
    EXPECT_TRUE(form.problems().empty());
}

TEST(FormState, EnterSetsEveryFieldAndThePlayersShipTakesNoOrder)
{
    ShipRequest wanted;
    wanted.shipType = "tug";
    wanted.sceneName = "Tug1";
    // All three boxes are wanted together. The player's ship wins: insert order is dropped, while
    // the hulk tick is kept but its box is disabled.
    wanted.playerShip = wanted.insertOrder = wanted.hulk = true;
    FormState form;
    const FormChanges changes = form.enter(wanted);
    EXPECT_TRUE(changes.texts);
    // Fields written by enter are reported as value changes, unlike the author's own edits.
    EXPECT_TRUE(changes.values[kShipType]);
    EXPECT_TRUE(changes.values[kPlayer]);
    EXPECT_TRUE(form.request().playerShip);
    EXPECT_FALSE(form.request().insertOrder);
    EXPECT_TRUE(form.request().hulk);
    EXPECT_FALSE(form.isEnabled(ControlId::hulk));
    EXPECT_TRUE(orderControlsDisabled(form));
    EXPECT_EQ(form.texts().ship,
        "CREATE_SHIP  Tug1,TugMd,\"Dreadnaught CNV-301\",TUG,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     puffin.shp\r\n"
        "PLAYER   LASTSHIP\r\n"
        "\r\n");
}

TEST(FormState, EnterUndoesThePlayersShipBeforeTheOtherBoxes)
{
    FormState form;
    // The player's box is undone first, which enables the hulk box again so that the wanted hulk
    // tick applies.
    form.boxClicked(kPlayer, true);
    ShipRequest wanted;
    wanted.hulk = true;
    form.enter(wanted);
    EXPECT_FALSE(form.request().playerShip);
    EXPECT_FALSE(form.request().insertOrder);
    EXPECT_TRUE(form.request().hulk);
    EXPECT_TRUE(form.isEnabled(ControlId::hulk));
    EXPECT_TRUE(orderControlsDisabled(form));
    EXPECT_TRUE(
        form.texts().ship.starts_with("CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",HCORVETTE,NEUTRAL"));
}

// The player's box, ticked before and wanted again, must still disable the
// hulk box; an unknown type must find the indie box as the form opens it.
TEST(FormState, EnterAsOpenedForgetsWhatTheFormShowedBefore)
{
    ShipRequest player;
    player.playerShip = true;
    ShipRequest unknownType;
    unknownType.shipType = "frigate";
    unknownType.indieTextures = true;
    // On a form that has been used before, enterAsOpened must end exactly as enter does on a newly
    // opened form. The request, both texts and three enabled states are compared.
    for (const char* before : {"player's ship", "cruiser"}) {
        SCOPED_TRACE(before);
        FormState form;
        if (std::string_view(before) == "cruiser")
            form.entryPicked(kShipType, "cruiser");
        else
            form.enter(player);
        FormState opened;
        const ShipRequest& wanted = std::string_view(before) == "cruiser" ? unknownType : player;
        form.enterAsOpened(wanted);
        opened.enter(wanted);
        EXPECT_EQ(form.request(), opened.request());
        EXPECT_EQ(form.texts().regload, opened.texts().regload);
        EXPECT_EQ(form.texts().ship, opened.texts().ship);
        for (const ControlId control : {ControlId::indieTextures, ControlId::hulk, ControlId::order})
            EXPECT_EQ(form.isEnabled(control), opened.isEnabled(control)) << formName(control);
    }
    FormState form;
    // Entering the same player request twice must still leave the hulk box disabled.
    form.enter(player);
    form.enterAsOpened(player);
    EXPECT_FALSE(form.isEnabled(ControlId::hulk));
}

} // namespace
} // namespace valdrek
