#pragma once

#include "fleet_records.h"
#include "map_rows.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace valdrek::fleet {

// What hovering a ship's mark on the page's map shows, as the exported map
// titles it: its sceneName, name, type, allegiance, what it is and where, and
// how many ships stand on that very place. Empty for a row with no ship.
std::string shipTitle(const FleetRecords& records, const MapRows& rows, std::size_t row);

// The page's map legend, as the exported map's: each allegiance with its
// style and how many placed ships have it (the catalogue's always, in its
// order, then any other text a placed ship has), the counts, with the names
// of the views shown left out for lack of room, and the bounds of the fleet
// in metres as typed.
struct MapLegend {
    struct Key {
        std::string_view name;
        std::size_t style; // into fleet_map::kAllegianceStyles
        std::size_t count;
    };
    std::vector<Key> keys;
    std::size_t ships = 0;
    std::size_t placed = 0;
    std::string counts; // "300 ships: 290 placed, 10 cannot be placed; 12 names left out for lack of room."
    std::string bounds; // "x -20 to 10 m, y 0 to 500 m, z 0 to 250 m"
};
MapLegend mapLegend(const FleetRecords& records, const MapRows& rows, std::size_t namesLeftOut);

} // namespace valdrek::fleet
