#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>

namespace valdrek::bench {

enum class FleetWarnings {
    none,
    quoteInShipName, // the field checks warn about every row
    sameSceneName, // every row after the first repeats the first ship's sceneName
};

// A CSV fleet of `rows` ships using every column, cycling through the
// catalogue's types, allegiances and orders.
void writeFleetTable(std::ostream& out, std::size_t rows, FleetWarnings warnings = FleetWarnings::none);

// "none", "quote" or "same-name"; nothing for any other name.
bool fleetWarningsFromName(std::string_view name, FleetWarnings& warnings);

} // namespace valdrek::bench
