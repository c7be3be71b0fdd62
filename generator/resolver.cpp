/*
 * Builds a ShipResolution from a ShipRequest in a fixed order of steps: ship type, faction, hulk,
 * indie textures, then order, each step writing over what the earlier ones set. The order matters:
 * the hulk replaces the class and faction that the type and allegiance gave, and the order step
 * reads the faction that results.
 */
#include "resolver.h"

#include "catalogue.h"

namespace valdrek {
namespace {

// An unknown ship type leaves the model, class and file fields at their defaults.
void applyShipType(const ShipRequest& request, ShipResolution& out)
{
    const catalogue::ShipType* type = catalogue::findShipType(request.shipType);
    if (!type)
        return; // the box keeps the state it had
    out.model = type->model;
    out.classKeyword = type->classKeyword;
    out.shapeInclude = type->shapeInclude;
    out.lwoFile = type->lwoFile;
    out.indieBoxEnabled = type->indieBoxEnabled;
    out.textureTop = type->textureTop;
    out.textureBottom = type->textureBottom;
}

// An indie variant of the type replaces the model and files and decides the texture lines; without
// one, the tick writes texture lines only if the box is enabled.
void applyIndieTextures(const ShipRequest& request, ShipResolution& out)
{
    if (!request.indieTextures)
        return;
    if (const catalogue::IndieVariant* variant = catalogue::findIndieVariant(request.shipType)) {
        out.model = variant->model;
        out.lwoFile = variant->lwoFile;
        out.writeTextureLines = variant->writesTextureLines;
    } else if (out.indieBoxEnabled) {
        // A tick left over on a disabled box is ignored.
        out.writeTextureLines = true;
    }
}

// The defaults are set first, so an order with no rule keeps the typed text as its behaviour and
// the default target.
void applyOrder(const ShipRequest& request, ShipResolution& out)
{
    out.targetCaption = catalogue::kDefaultTargetCaption;
    out.targetKeyword = catalogue::kTargetKeyword;
    out.behaviour = request.order;

    const catalogue::OrderRule* rule = catalogue::findOrderRule(request.order);
    if (!rule)
        return;
    // Reads the faction resolve left, so a hulk looks up the gun platform of the hulk faction.
    if (rule->behaviourByFaction) {
        const catalogue::GunPlatform* platform = catalogue::findGunPlatform(out.factionKeyword);
        if (!platform)
            return; // no known faction: the order text goes through as typed
        out.behaviour = platform->behaviour;
    } else {
        out.behaviour = rule->behaviour;
    }
    out.targetKeyword = rule->targetKeyword;
    out.targetCaption = rule->targetCaption;
}

} // namespace

ShipResolution resolve(const ShipRequest& request)
{
    ShipResolution out;
    out.indieBoxEnabled = request.indieTexturesEnabled;

    applyShipType(request, out);

    if (const catalogue::Allegiance* allegiance = catalogue::findAllegiance(request.allegiance))
        out.factionKeyword = allegiance->factionKeyword;

    // A tick on a disabled hulk box makes no hulk.
    out.isHulk = request.hulk && request.hulkEnabled;
    if (out.isHulk) {
        out.classKeyword = catalogue::kHulkClassKeyword;
        out.factionKeyword = catalogue::kHulkFactionKeyword;
    }

    applyIndieTextures(request, out);
    applyOrder(request, out);
    return out;
}

} // namespace valdrek
