#include "fleet_checks.h"

#include "catalogue.h"

#include <algorithm>
#include <string_view>

namespace valdrek::batch {
namespace {

std::string quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

bool isListedOrder(std::string_view order)
{
    const auto orders = catalogue::orderList();
    return std::find(orders.begin(), orders.end(), order) != orders.end();
}

} // namespace

void FleetChecks::check(const ShipRequest& form, std::size_t row, Diagnostics& diagnostics)
{
    if (!catalogue::findShipType(form.shipType))
        diagnostics.warning(row, "shipType", quoted(form.shipType) + " is not a ship type of the catalogue");
    if (!catalogue::findAllegiance(form.allegiance))
        diagnostics.warning(row, "allegiance", quoted(form.allegiance) + " is not an allegiance of the catalogue");
    // An order that is not inserted never reaches the script.
    if (form.insertOrder && !isListedOrder(form.order))
        diagnostics.warning(row, "order", quoted(form.order) + " is not an order of the catalogue");

    if (form.sceneName.find(' ') != std::string::npos)
        diagnostics.warning(row, "sceneName", quoted(form.sceneName) + " holds a space: NO SPACES ALLOWED!");
    const auto [first, isNew] = sceneNameRows_.try_emplace(form.sceneName, row);
    if (!isNew)
        diagnostics.warning(row, "sceneName",
            quoted(form.sceneName) + " is already the sceneName of row " + std::to_string(first->second));
}

} // namespace valdrek::batch
