#pragma once

#include "csv_reader.h"
#include "fleet.h"
#include "messages.h"
#include "mission.h"
#include "script_writer.h"
#include "table_input.h"

#include <optional>

namespace valdrek::fleet {

// Where the ships of a good table go: the script, the map, a mission.
struct FleetDestinations {
    ScriptWriter* script = nullptr;
    fleet_map::Fleet* map = nullptr;
    MissionShips* mission = nullptr;
};

// Reads the table as text in `encoding` (empty: UTF-8) unless a byte-order
// mark says otherwise; false when the name is unknown, which is reported.
bool takeEncoding(TableInput& input, std::string_view encoding, Messages& messages);

// Reads the whole table, reporting every fault, and hands the ships on for
// as long as there is no error. Without a separator, the header row decides.
void readFleet(TableInput& input, std::optional<char> separator, const FleetDestinations& to, Messages& messages);

// A blank row that a ship row follows.
void reportBlankRow(std::size_t row, Messages& messages);

// What is said once the whole table is read: why it could not be read on,
// or that it has no header or no ship row.
void reportTableEnd(const std::optional<CsvFailure>& failure, bool hasHeader, std::size_t shipRows, Messages& messages);

} // namespace valdrek::fleet
