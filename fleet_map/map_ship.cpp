#include "map_ship.h"

#include "catalogue.h"

#include <algorithm>

namespace valdrek::fleet_map {
namespace {

// The list text of the allegiance whose ships the game shows as hulks.
std::string_view hulkAllegiance()
{
    const auto allegiances = catalogue::allegiances();
    const auto found = std::find_if(allegiances.begin(), allegiances.end(),
        [](const catalogue::Allegiance& a) { return a.factionKeyword == catalogue::kHulkFactionKeyword; });
    return found->listText;
}

} // namespace

MapShip mapShip(const ShipRequest& request, const ShipResolution& resolution, std::size_t row)
{
    // The order and its target reach the script only while an order is inserted.
    const bool ordered = request.insertOrder && !request.targetName.empty();
    return {
        .row = row,
        .sceneName = request.sceneName,
        .shipName = request.shipName,
        .shipType = request.shipType,
        .allegiance = resolution.isHulk ? hulkAllegiance() : std::string_view(request.allegiance),
        .coordX = request.coordX,
        .coordY = request.coordY,
        .coordZ = request.coordZ,
        .order = ordered ? std::string_view(request.order) : std::string_view{},
        .targetName = ordered ? std::string_view(request.targetName) : std::string_view{},
        .playerShip = request.playerShip,
        .hulk = resolution.isHulk,
    };
}

} // namespace valdrek::fleet_map
