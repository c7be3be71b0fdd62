#pragma once

#include "messages.h"
#include "table_input.h"
#include "text_sink.h"

#include <string>

namespace valdrek::fleet {

// The other way round: reads a mission script and hands on the table of
// every ship Valdrek wrote in it, one row per ship in script order, in the
// columns the batch reads, so that the table writes the same ships again.
// The rows go to `sink` as they come, unless the script has an error; the
// table begins with tableHead(). Returns the errno of a failed write, or 0;
// whether the script read whole is messages.hasErrors().
int readTableOfScript(TableInput& input, const TextSink& sink, Messages& messages);

// The header row, after the byte-order mark.
std::string tableHead();

} // namespace valdrek::fleet
