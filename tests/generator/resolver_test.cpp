/*
 * Pins down how resolve turns a ShipRequest into the keywords, file names and captions a ship's
 * script text is built from. A default request must give the navy corvette with the FixedAttack
 * behaviour. Table-driven cases then cover the indie-texture variant of each ship type, the hulk
 * override gated by its enabled flag, and the mapping from order and allegiance to behaviour,
 * target keyword and caption. Each case builds a fresh request, so no state carries from one case
 * to the next.
 */
#include "resolver.h"

#include <gtest/gtest.h>

namespace valdrek {
namespace {

// An untouched request gives the form's starting state, with the indie box enabled.
TEST(Resolver, Defaults)
{
    const ShipResolution r = resolve(ShipRequest{});
    EXPECT_EQ(r.model, "CorvetteMd");
    EXPECT_EQ(r.classKeyword, "CORVETTE");
    EXPECT_EQ(r.factionKeyword, "NAVY");
    EXPECT_EQ(r.shapeInclude, "corvette.shp");
    EXPECT_EQ(r.lwoFile, "CorvAsm_rto.lwo");
    EXPECT_FALSE(r.writeTextureLines);
    EXPECT_FALSE(r.isHulk);
    EXPECT_EQ(r.behaviour, "FixedAttack");
    EXPECT_EQ(r.targetKeyword, "TARGET");
    EXPECT_EQ(r.targetCaption, "Target: (not required)");
    EXPECT_TRUE(r.indieBoxEnabled);
}

// One row per ship type: the indie box's enabled state going in, and the model, shape file,
// texture-line flag, top texture and enabled state expected out.
struct IndieCase {
    const char* shipType;
    bool boxEnabledBefore;
    const char* model;
    const char* lwoFile;
    bool writeTextureLines;
    const char* textureTop;
    bool boxEnabledAfter;
};

TEST(Resolver, IndieTexturesPerShipType)
{
    // Every row ticks indieTextures, so only the type and the incoming enabled flag vary; e.g.
    // "tug" gives TugMd with texture lines, "destroyer" gives UnoMd without any, and "frigate" is
    // in no list, so model and shape file come out empty.
    const IndieCase cases[] = {
        {"tug", true, "TugMd", "PuffinI_rto.lwo", true, "ptt_wavy.pix", true},
        {"destroyer", true, "UnoMd", "uno_rto.lwo", false, "", true},
        {"corvette", false, "ICorvetteMd", "corvasmI_RTO.lwo", true, "CT_Fast.pix", true},
        {"patcom", true, "IPatcomMd", "patcomI_rto.lwo", true, "PCT_Skul.pix", true},
        // A tick left over from an earlier type is ignored once the box is disabled.
        {"cruiser", true, "CruiserMd", "Cruiser_RTO.lwo", false, "", false},
        {"COSA patcom", true, "BlackPatcomMd", "BlackPatCom.lwo", false, "", false},
        // A typed type keeps the box as it was; an enabled box writes empty texture lines.
        {"frigate", true, "", "", true, "", true},
        {"frigate", false, "", "", false, "", false},
    };
    for (const IndieCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shipType << " box enabled before: " << c.boxEnabledBefore);
        ShipRequest request;
        request.shipType = c.shipType;
        // The tick stays set in every row, so a disabled box must be what stops the variant.
        request.indieTextures = true;
        request.indieTexturesEnabled = c.boxEnabledBefore;
        const ShipResolution r = resolve(request);
        EXPECT_EQ(r.model, c.model);
        EXPECT_EQ(r.lwoFile, c.lwoFile);
        EXPECT_EQ(r.writeTextureLines, c.writeTextureLines);
        EXPECT_EQ(r.textureTop, c.textureTop);
        EXPECT_EQ(r.indieBoxEnabled, c.boxEnabledAfter);
    }
}

// The indie destroyer still writes the plain destroyer's class keyword and shape include.
TEST(Resolver, IndieVariantKeepsClassAndInclude)
{
    ShipRequest request;
    request.shipType = "destroyer";
    request.indieTextures = true;
    const ShipResolution r = resolve(request);
    EXPECT_EQ(r.classKeyword, "DESTROYER");
    EXPECT_EQ(r.shapeInclude, "destroyer.shp");
}

// The hulk flag forces class HCORVETTE and faction NEUTRAL, and a Gun Platform order then resolves
// as NavyGunPlatform.
TEST(Resolver, HulkOverridesOnlyWhileItsBoxIsEnabled)
{
    ShipRequest request;
    request.shipType = "cruiser";
    request.hulk = true;
    request.order = "Gun Platform";

    ShipResolution r = resolve(request);
    EXPECT_TRUE(r.isHulk);
    EXPECT_EQ(r.classKeyword, "HCORVETTE");
    EXPECT_EQ(r.factionKeyword, "NEUTRAL");
    EXPECT_EQ(r.behaviour, "NavyGunPlatform");

    // With the tick left set but the box disabled, the cruiser gets its own class back and the
    // faction returns to NAVY.
    request.hulkEnabled = false;
    r = resolve(request);
    EXPECT_FALSE(r.isHulk);
    EXPECT_EQ(r.classKeyword, "CRUISER");
    EXPECT_EQ(r.factionKeyword, "NAVY");

    // Re-enabled, the override beats both a typed ship type and the Pirates allegiance.
    request.hulkEnabled = true;
    request.shipType = "frigate";
    request.allegiance = "Pirates";
    r = resolve(request);
    EXPECT_EQ(r.classKeyword, "HCORVETTE");
    EXPECT_EQ(r.factionKeyword, "NEUTRAL");
}

struct OrderCase {
    const char* order;
    const char* allegiance;
    const char* behaviour;
    const char* targetKeyword;
    const char* caption;
};

TEST(Resolver, OrdersResolveWhetherOrNotTheOrderIsOn)
{
    // Approach, dock and collide orders need NAVTARGET; Gun Platform picks its behaviour by
    // allegiance, with Pirates keeping the order text itself; lowercase "approach target" matches
    // no list entry, so it passes through as typed with TARGET.
    const OrderCase cases[] = {
        {"Attack target", "Navy", "FixedAttack", "TARGET", "Target: (not required)"},
        {"Approach target", "Navy", "Aproach", "NAVTARGET", "NavTarget: (required)"},
        {"Dock with target", "Navy", "GoAndDock", "NAVTARGET", "NavTarget: (required)"},
        {"Collide with target", "Navy", "DroneChasingTarget", "NAVTARGET", "NavTarget: (required)"},
        {"Gun Platform", "COSA", "BlackGunPlatform", "TARGET", "Target: (not required)"},
        {"Gun Platform", "Indie", "IndieGunPlatform", "TARGET", "Target: (not required)"},
        {"Gun Platform", "Neutral", "NavyGunPlatform", "TARGET", "Target: (not required)"},
        {"Gun Platform", "Pirates", "Gun Platform", "TARGET", "Target: (not required)"},
        {"Drift", "Navy", "Drift", "TARGET", "Target: (not required)"},
        {"approach target", "Navy", "approach target", "TARGET", "Target: (not required)"},
    };
    for (const OrderCase& c : cases) {
        // Each case runs with the order box off and on: the result must not depend on it.
        for (bool insertOrder : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.order << " / " << c.allegiance << " order on: " << insertOrder);
            ShipRequest request;
            request.order = c.order;
            request.allegiance = c.allegiance;
            request.insertOrder = insertOrder;
            const ShipResolution r = resolve(request);
            EXPECT_EQ(r.behaviour, c.behaviour);
            EXPECT_EQ(r.targetKeyword, c.targetKeyword);
            EXPECT_EQ(r.targetCaption, c.caption);
        }
    }
}

} // namespace
} // namespace valdrek
