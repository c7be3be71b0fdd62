/*
 * An independent, table-driven resolution that the fuzzer compares with the program's resolver.
 * Ship type, allegiance and order texts are matched byte for byte, and an unmatched text leaves
 * that part of ReferenceResolution at its default. The steps run in order: type, faction, hulk
 * override, indie textures, then order. The order matters: because the hulk override comes before
 * the gun-platform lookup, a hulk's platform follows NEUTRAL.
 */
#include "reference_resolution.h"

#include <cstring>
#include <iterator>

namespace valdrek::fuzz {
namespace {

// One row per ship type with its indie paint job folded in; a null indie
// model means the type has no variant of its own.
struct TypeRow {
    // The list text a request must hold exactly for this row to apply.
    const char* name;
    const char* model;
    const char* classKeyword;
    const char* shapeInclude;
    const char* lwoFile;
    // Whether the indie box is enabled for this type; it replaces the form's own state.
    bool boxEnabled;
    const char* top;
    const char* bottom;
    const char* indieModel;
    const char* indieLwo;
    bool indieWritesTextures;
};

// Destroyer has an indie model but empty texture names and writes no texture lines, while tug has
// none and relies on the enabled box.
const TypeRow kTypes[] = {
    {"tug", "TugMd", "TUG", "puffin.shp", "PuffinI_rto.lwo", true, "ptt_wavy.pix", "ptb_wavy.pix", nullptr, nullptr,
        false},
    {"patcom", "PatcomMd", "PATCOM", "patcom.shp", "PatCom_RTO.lwo", true, "PCT_Skul.pix", "PCB_Skul.pix", "IPatcomMd",
        "patcomI_rto.lwo", true},
    {"corvette", "CorvetteMd", "CORVETTE", "corvette.shp", "CorvAsm_rto.lwo", true, "CT_Fast.pix", "CB_Fast.pix",
        "ICorvetteMd", "corvasmI_RTO.lwo", true},
    {"destroyer", "DestroyerMd", "DESTROYER", "destroyer.shp", "destroyer_rto.lwo", true, "", "", "UnoMd",
        "uno_rto.lwo", false},
    {"cruiser", "CruiserMd", "CRUISER", "cruiser.shp", "Cruiser_RTO.lwo", false, "", "", nullptr, nullptr, false},
    {"freighter", "TrainMd", "TRANSPORT", "train.shp", "freighterbig_rto.lwo", false, "", "", nullptr, nullptr, false},
    {"small freighter", "OreTrainMd", "TRANSPORT", "oretrain.shp", "OreTransporter_rto.lwo", false, "", "", nullptr,
        nullptr, false},
    {"fuel transporter", "FuelTransMd", "TRANSPORT", "fueltransport.shp", "ICarrier_RTO.lwo", false, "", "", nullptr,
        nullptr, false},
    {"COSA patcom", "BlackPatcomMd", "PATCOM", "blackpatcom.shp", "BlackPatCom.lwo", false, "", "", nullptr, nullptr,
        false},
    {"S-fighter", "IFightMd", "CFIGHTER", "IndieFighter.shp", "IndieFighter_rto.lwo", false, "", "", nullptr, nullptr,
        false},
    {"C-fighter", "CFightMd", "CFIGHTER", "Fighter.shp", "c-fighter_rto.lwo", false, "", "", nullptr, nullptr, false},
};

struct Pair {
    const char* key;
    const char* value;
};

// Keyed by the allegiance list text; "COSA" maps to the BLACK keyword.
const Pair kFactions[]
    = {{"Indie", "INDIE"}, {"Navy", "NAVY"}, {"Alliance", "ALLIANCE"}, {"COSA", "BLACK"}, {"Neutral", "NEUTRAL"}};

// Keyed by faction keyword, not list text; NEUTRAL uses the navy platform.
const Pair kGunPlatforms[] = {{"NAVY", "NavyGunPlatform"}, {"INDIE", "IndieGunPlatform"},
    {"ALLIANCE", "AllianceGunPlatform"}, {"BLACK", "BlackGunPlatform"}, {"NEUTRAL", "NavyGunPlatform"}};

// Caption shown when the order needs no navigation target; kRequired below replaces it for the
// three nav orders.
constexpr const char* kNotRequired = "Target: (not required)";
constexpr const char* kRequired = "NavTarget: (required)";

// Byte-wise equality that also holds for texts with NUL bytes inside.
bool same(const std::string& text, const char* word)
{
    // strlen stops at the word's end while the text is compared by its full size, so "tug"
    // followed by a NUL byte does not match "tug".
    return text.size() == std::strlen(word) && std::memcmp(text.data(), word, text.size()) == 0;
}

const char* lookUp(const Pair* begin, const Pair* end, const std::string& key)
{
    for (const Pair* p = begin; p != end; ++p)
        if (same(key, p->key))
            return p->value;
    return nullptr;
}

} // namespace

const char* const kShipTypeTexts[11] = {"tug", "patcom", "corvette", "destroyer", "cruiser", "freighter",
    "small freighter", "fuel transporter", "COSA patcom", "S-fighter", "C-fighter"};
const char* const kAllegianceTexts[5] = {"Indie", "Navy", "Alliance", "COSA", "Neutral"};
const char* const kOrderTexts[6]
    = {"Attack target", "Approach target", "Dock with target", "Collide with target", "Gun Platform", "Drift"};

ReferenceResolution referenceResolve(const ShipRequest& request)
{
    ReferenceResolution r;
    // The form's enabled state is the fallback; a matched type overrides it.
    r.indieBoxEnabled = request.indieTexturesEnabled;

    const TypeRow* type = nullptr;
    for (const TypeRow& row : kTypes)
        if (!type && same(request.shipType, row.name))
            type = &row;
    if (type) {
        r.model = type->model;
        r.classKeyword = type->classKeyword;
        r.shapeInclude = type->shapeInclude;
        r.lwoFile = type->lwoFile;
        r.indieBoxEnabled = type->boxEnabled;
        r.textureTop = type->top;
        r.textureBottom = type->bottom;
    }

    if (const char* faction = lookUp(std::begin(kFactions), std::end(kFactions), request.allegiance))
        r.factionKeyword = faction;

    // A hulk needs both the ticked box and the box being enabled.
    if (request.hulk && request.hulkEnabled) {
        r.isHulk = true;
        r.classKeyword = "HCORVETTE";
        r.factionKeyword = "NEUTRAL";
    }

    if (request.indieTextures) {
        if (type && type->indieModel) {
            r.model = type->indieModel;
            r.lwoFile = type->indieLwo;
            r.writeTextureLines = type->indieWritesTextures;
        } else {
            // With no variant, texture lines follow the box state. A tug writes them, with its
            // ptt_wavy textures; a cruiser never does; an unknown type follows the form.
            r.writeTextureLines = r.indieBoxEnabled;
        }
    }

    r.targetCaption = kNotRequired;
    r.targetKeyword = "TARGET";
    // Any order text not matched below, "Drift" included, passes through as the behaviour itself.
    r.behaviour = request.order;
    bool navTarget = false;
    if (same(request.order, "Attack target")) {
        r.behaviour = "FixedAttack";
    } else if (same(request.order, "Approach target")) {
        r.behaviour = "Aproach";
        navTarget = true;
    } else if (same(request.order, "Dock with target")) {
        r.behaviour = "GoAndDock";
        navTarget = true;
    } else if (same(request.order, "Collide with target")) {
        r.behaviour = "DroneChasingTarget";
        navTarget = true;
    } else if (same(request.order, "Gun Platform")) {
        // When the faction keyword matches no platform, the behaviour stays "Gun Platform".
        if (const char* platform = lookUp(std::begin(kGunPlatforms), std::end(kGunPlatforms), r.factionKeyword))
            r.behaviour = platform;
    }
    // Approach, dock and collide use NAVTARGET and the required caption; every other order keeps
    // TARGET.
    if (navTarget) {
        r.targetKeyword = "NAVTARGET";
        r.targetCaption = kRequired;
    }
    return r;
}

} // namespace valdrek::fuzz
