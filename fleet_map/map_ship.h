#pragma once

#include "ship_request.h"
#include "ship_resolution.h"

#include <cstddef>
#include <string_view>

namespace valdrek::fleet_map {

// One ship as the map needs it, whatever it was read from. Views into the
// source's texts, which must outlive it.
struct MapShip {
    std::size_t row = 0; // the table row, or the script line
    std::string_view sceneName;
    std::string_view shipName;
    std::string_view shipType;
    std::string_view allegiance; // as the game shows it: a hulk is Neutral
    std::string_view coordX; // metres, as typed
    std::string_view coordY;
    std::string_view coordZ;
    std::string_view order; // empty when the ship has no order with a target
    std::string_view targetName;
    bool playerShip = false;
    bool hulk = false;
};

// The ship a form describes, after its interlocks, with its resolution.
MapShip mapShip(const ShipRequest& request, const ShipResolution& resolution, std::size_t row);

} // namespace valdrek::fleet_map
