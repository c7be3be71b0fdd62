#pragma once

#include "messages.h"
#include "script_reader.h"
#include "table_input.h"
#include "text_sink.h"

#include <functional>
#include <string>
#include <vector>

namespace valdrek::fleet {

// The other way round: reads a mission script and hands on the table of
// every ship Valdrek wrote in it, one row per ship in script order, in the
// columns the batch reads, so that the table writes the same ships again.
// The rows go to `sink` as they come, unless the script has an error; the
// table begins with tableHead(). Returns the errno of a failed write, or 0;
// whether the script read whole is messages.hasErrors().
int readTableOfScript(TableInput& input, const TextSink& sink, Messages& messages);

// Reads a script's ships, reporting what readTableOfScript reports, and
// hands on each ship whose every text a table cell can hold, for as long as
// the script has no error. `kept` is what becomes of the lines inside a ship
// that Valdrek does not write, as the messages say.
void readShipsOfScript(
    TableInput& input, KeptLines kept, const std::function<void(const ShipRead&)>& take, Messages& messages);

// A table of a script's ships: the form's fields, then missionLine.
std::vector<std::string> scriptTableColumns();
// The table's header row, after the byte-order mark.
std::string tableHead();
// The row of a ship read, under scriptTableColumns().
std::vector<std::string> rowOfShip(const ShipRead& ship);

} // namespace valdrek::fleet
