#pragma once

#include "messages.h"
#include "output_file.h"
#include "table_input.h"

namespace valdrek::batch {

// The other way round: reads a mission script and writes the table of every
// ship Valdrek wrote in it, one row per ship in script order, in the columns
// the batch reads, so that the table writes the same ships again. Returns the
// exit status; nothing is written unless the whole script reads without error.
int writeTableOfScript(TableInput& input, OutputFile& output, Messages& messages);

} // namespace valdrek::batch
