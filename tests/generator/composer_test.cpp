#include "composer.h"
#include "resolver.h"

#include <gtest/gtest.h>

#include <functional>

namespace valdrek {
namespace {

struct Example {
    const char* name;
    std::function<void(ShipRequest&)> edit;
    const char* regload;
    const char* ship;
};

ScriptTexts generate(const ShipRequest& request) { return compose(request, resolve(request)); }

const Example kExamples[] = {
    {"defaults", [](ShipRequest&) {}, "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM",
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n"},
    {"indie tug",
        [](ShipRequest& r) {
            r.shipType = "tug";
            r.allegiance = "Indie";
            r.indieTextures = r.jumpIn = r.venting = true;
            r.coordX = "10";
            r.coordY = "-20";
            r.coordZ = "3.5";
            r.angleX = "90";
            r.angleZ = "45";
        },
        "LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\ptt_wavy.pix\"\r\n"
        "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\ptb_wavy.pix\"\r\n"
        "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM",
        "CREATE_SHIP  Dreadnt,TugMd,\"Dreadnaught CNV-301\",TUG,INDIE,1000,-2000,350,90,0,45\r\n"
        "#INCLUDE     puffin.shp\r\n"
        "ANNOUNCE   LASTSHIP\r\n"
        "VENT   LASTSHIP,14,2,0,0,0\r\n"
        "\r\n"},
    {"patcom approaching a base",
        [](ShipRequest& r) {
            r.shipType = "patcom";
            r.allegiance = "Alliance";
            r.indieTextures = r.insertOrder = true;
            r.order = "Approach target";
            r.targetName = "Base1";
        },
        "LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\PCT_Skul.pix\"\r\n"
        "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\PCB_Skul.pix\"\r\n"
        "REGLOAD  IPatcomMd,\"\\psg\\resource\\shapes\\patcomI_rto.lwo\",LWO2BRM",
        "CREATE_SHIP  Dreadnt,IPatcomMd,\"Dreadnaught CNV-301\",PATCOM,ALLIANCE,000,000,000,0,0,0\r\n"
        "#INCLUDE     patcom.shp\r\n"
        "\r\n"
        "ORDER  1,0,LASTSHIP,\"Aproach\",0,0,50,50,0\r\n"
        "NAVTARGET  LASTSHIP,Base1"},
    {"hulk cruiser as gun platform",
        [](ShipRequest& r) {
            r.shipType = "cruiser";
            r.allegiance = "Neutral";
            r.hulk = r.insertOrder = true;
            r.order = "Gun Platform";
        },
        "REGLOAD  CruiserMd,\"\\psg\\resource\\shapes\\Cruiser_RTO.lwo\",LWO2BRM",
        "CREATE_SHIP  Dreadnt,CruiserMd,\"Dreadnaught CNV-301\",HCORVETTE,NEUTRAL,000,000,000,0,0,0\r\n"
        "\r\n"
        "ORDER  1,0,LASTSHIP,\"NavyGunPlatform\",0,0,50,50,0\r\n"},
    {"unknown frigate of unknown pirates",
        [](ShipRequest& r) {
            r.shipType = "frigate";
            r.allegiance = "Pirates";
            r.indieTextures = r.insertOrder = true;
            r.order = "Gun Platform";
            r.targetName = "X";
        },
        "LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\\"\r\n"
        "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\\"\r\n"
        "REGLOAD  ,\"\\psg\\resource\\shapes\\\",LWO2BRM",
        "CREATE_SHIP  Dreadnt,,\"Dreadnaught CNV-301\",,,000,000,000,0,0,0\r\n"
        "#INCLUDE     \r\n"
        "\r\n"
        "ORDER  1,0,LASTSHIP,\"Gun Platform\",0,0,50,50,0\r\n"
        "TARGET  LASTSHIP,X"},
};

TEST(Composer, WorkedExamplesMatchByteForByte)
{
    for (const Example& example : kExamples) {
        SCOPED_TRACE(example.name);
        ShipRequest request;
        example.edit(request);
        const ScriptTexts texts = generate(request);
        EXPECT_EQ(texts.regload, example.regload);
        EXPECT_EQ(texts.ship, example.ship);
    }
}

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
