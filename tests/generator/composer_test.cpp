/*
 * Checks that compose, fed by resolve, writes the regload and ship texts exactly. requestAfter
 * replays an author's steps on the form controls into a ShipRequest, so each worked example is
 * written from the request those steps leave; the other tests set the request directly and compare
 * the whole ship text, line breaks included.
 */
#include "composer.h"
#include "resolver.h"
#include "test_data.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string_view>

namespace valdrek {
namespace {

// Resolves the request first and composes from both, as the read-back test does.
ScriptTexts generate(const ShipRequest& request) { return compose(request, resolve(request)); }

// The request's member behind each control the worked examples touch.
const std::map<std::string_view, std::string ShipRequest::*> kTextOf{{"Text2", &ShipRequest::shipName},
    {"Text3", &ShipRequest::sceneName}, {"Combo1", &ShipRequest::shipType}, {"Combo2", &ShipRequest::allegiance},
    {"Combo3", &ShipRequest::order}, {"Text8", &ShipRequest::targetName}, {"coordx", &ShipRequest::coordX},
    {"coordy", &ShipRequest::coordY}, {"coordz", &ShipRequest::coordZ}, {"Anglex", &ShipRequest::angleX},
    {"Angley", &ShipRequest::angleY}, {"Anglez", &ShipRequest::angleZ}};
// The tick each check box sets, for click steps.
const std::map<std::string_view, bool ShipRequest::*> kTickOf{{"Check1", &ShipRequest::jumpIn},
    {"Check2", &ShipRequest::indestructible}, {"Check3", &ShipRequest::venting}, {"Check4", &ShipRequest::playerShip},
    {"Check5", &ShipRequest::indieTextures}, {"Check6", &ShipRequest::insertOrder}, {"Check7", &ShipRequest::hulk},
    {"Check8", &ShipRequest::undetectable}};

// The request the author's steps leave behind; a click on the background changes nothing in it.
ShipRequest requestAfter(std::span<const test::Step> steps)
{
    // Starts from the form as it opens, so each worked example states only what the author
    // changed.
    ShipRequest request;
    // A click toggles its box, so two clicks on one box leave it as it was; pick and replace set a
    // text, and append adds to it. A control missing from the maps makes at() throw, and gtest
    // reports the exception as a failure.
    for (const test::Step& step : steps) {
        if (step.action == "click")
            request.*kTickOf.at(step.control) = !(request.*kTickOf.at(step.control));
        else if (step.action == "pick" || step.action == "replace")
            request.*kTextOf.at(step.control) = step.text;
        else if (step.action == "append")
            request.*kTextOf.at(step.control) += step.text;
        else if (step.action != "background")
            ADD_FAILURE() << "unknown step " << step.action;
    }
    return request;
}

// The trace names the worked example that fails, since every example runs in one test.
TEST(Composer, WorkedExamplesMatchByteForByte)
{
    for (const test::WorkedExample& example : test::kWorkedExamples) {
        SCOPED_TRACE(example.name);
        const ScriptTexts texts = generate(requestAfter(example.steps));
        EXPECT_EQ(texts.regload, example.regload);
        EXPECT_EQ(texts.ship, example.ship);
    }
}

// Every option box is ticked except indie textures and hulk; the option lines come out as
// ANNOUNCE, INDESTRUCT, VENT, PLAYER, NOCONTACT, then an empty line and the ORDER line for the
// order the form opens with. PLAYER is still written while an order is inserted, even though the
// window's interlock keeps both off.
TEST(Composer, EveryOptionLineInFixedOrderAndPlayerLineEvenWithOrder)
{
    ShipRequest request;
    request.jumpIn = request.indestructible = request.venting = request.playerShip = request.undetectable = true;
    request.insertOrder = true;
    EXPECT_EQ(generate(request).ship,
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "ANNOUNCE   LASTSHIP\r\n"
        "INDESTRUCT   LASTSHIP,ON\r\n"
        "VENT   LASTSHIP,14,2,0,0,0\r\n"
        "PLAYER   LASTSHIP\r\n"
        "NOCONTACT    LASTSHIP,ON\r\n"
        "\r\n"
        "ORDER  1,0,LASTSHIP,\"FixedAttack\",0,0,50,50,0\r\n");
}

// The order and target are typed but no order is inserted, so the ship ends after #INCLUDE and its
// empty line.
TEST(Composer, OrderOffWritesNeitherOrderNorTarget)
{
    ShipRequest request;
    request.targetName = "Base1";
    request.order = "Dock with target";
    EXPECT_EQ(generate(request).ship,
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n");
}

// The composer escapes nothing: the scene name's comma and quotes go in raw, the empty coordX
// becomes "00", "1.5e3" gets two zeros to "1.5e300", and the angle " 1.5 " keeps its spaces. Field
// checks would flag some of these; the composer writes what it is given.
TEST(Composer, AuthorTextsPassThroughUntouched)
{
    ShipRequest request;
    request.sceneName = "a b,\"c\"";
    request.shipName = "\xC3\xA9\xE2\x98\x85\t\x01";
    request.angleY = " 1.5 ";
    request.coordX = "";
    request.coordY = "1.5e3";
    EXPECT_EQ(generate(request).ship,
        "CREATE_SHIP  a b,\"c\",CorvetteMd,\"\xC3\xA9\xE2\x98\x85\t\x01\",CORVETTE,NAVY,00,1.5e300,000,0, 1.5 ,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n");
}

} // namespace
} // namespace valdrek
