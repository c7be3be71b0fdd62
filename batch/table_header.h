#pragma once

#include "columns.h"
#include "csv_reader.h"
#include "diagnostics.h"

#include <optional>
#include <vector>

namespace valdrek::batch {

// The column of each cell position.
using TableHeader = std::vector<const Column*>;

// Reports every unknown or repeated column name; a header with one cannot be used.
std::optional<TableHeader> readTableHeader(const CsvRecord& record, Diagnostics& diagnostics);

} // namespace valdrek::batch
