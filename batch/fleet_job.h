#pragma once

#include "csv_reader.h"
#include "diagnostics.h"
#include "fleet_checks.h"
#include "fleet_script.h"
#include "table_header.h"

#include <optional>

namespace valdrek::batch {

// Turns the records of one table into its script: the first record is the
// header, every later one a ship.
class FleetJob {
public:
    explicit FleetJob(Diagnostics& diagnostics)
        : diagnostics_(diagnostics)
    {
    }

    // False when the header cannot be used, so reading can stop.
    bool take(const CsvRecord& record);

    bool hasHeader() const { return header_.has_value(); }
    const FleetScript& script() const { return script_; }

private:
    Diagnostics& diagnostics_;
    std::optional<TableHeader> header_;
    FleetChecks checks_;
    FleetScript script_;
};

} // namespace valdrek::batch
