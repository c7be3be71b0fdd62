#pragma once

#include "csv_reader.h"
#include "diagnostics.h"
#include "ship_request.h"
#include "table_header.h"

#include <optional>

namespace valdrek::batch {

// The form as the row describes it, after the form's own interlocks: the state
// in which the window would show this ship. Cells the form cannot hold are
// reported as errors, and the row then gives nothing.
std::optional<ShipRequest> formState(const TableHeader& header, const CsvRecord& record, Diagnostics& diagnostics);

} // namespace valdrek::batch
