#pragma once

#include "fleet.h"
#include "svg_text.h"

#include <cstddef>
#include <string_view>

namespace valdrek::fleet_map {

// Writes the picture of the fleet as one self-contained SVG document: three
// views side by side (x-y, x-z, y-z) at one scale, a mark per ship in each,
// named where its name covers nothing, an arrow per order with a target, a
// legend, and the ships that cannot be placed. `rowWord` names what
// MapShip::row counts ("row", "line").
//
// Markup, for programs that read the map:
//   g#ships[data-view="xy xz yz"] > g[data-allegiance] > path[data-ship][data-row]
//     one path per placed ship, titled; its subpaths (each begun by an upper-case M,
//     at the mark's centre) are its marks in the views data-view names, in that order.
//     class "p": the player's ship; "h": a hulk.
//   g#orders[data-view="xy xz yz"] > path[data-ship][data-target], titled with the order,
//     one subpath per view in the same way, from the ship towards its target.
//   g#legend[data-ships][data-placed][data-unplaced][data-names-left-out] > g[data-key][data-count]
//     per allegiance; data-names-left-out counts the names, of ships and of targets, that found no room.
//   g#unplaced > text[data-ship][data-row] per ship that cannot be placed.
void writeFleetMap(const Fleet& fleet, const MapSink& sink, std::string_view rowWord = "row");

} // namespace valdrek::fleet_map
