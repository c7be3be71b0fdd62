#pragma once

#include "columns.h"
#include "csv_reader.h"
#include "messages.h"
#include "ship_request.h"

#include <optional>
#include <string_view>
#include <vector>

namespace valdrek::batch {

// The table-to-form step: the header row says which field each cell fills,
// and every later row is the form in the state the window would show.
class FleetForm {
public:
    // Nothing when a column is unknown or named twice; each is reported.
    static std::optional<FleetForm> fromHeader(const CsvRecord& header, Messages& messages);

    // The form as the row describes it, after the window's interlocks. Null
    // when a cell cannot go into its field; each such cell is reported. The
    // form is valid until the next row is read.
    const ShipRequest* read(const CsvRecord& row, Messages& messages);

private:
    explicit FleetForm(std::vector<const Column*> columns)
        : columns_(std::move(columns))
    {
    }

    bool fill(const Column& column, std::string_view cell, std::size_t row, Messages& messages);
    void applyInterlocks(std::size_t row, Messages& messages);

    std::vector<const Column*> columns_;
    // Reused from row to row: columns the table lacks keep the initial values.
    ShipRequest form_;
};

// The separator (comma, semicolon or tab) that splits the header row into the
// most column names; a comma when none does better.
char detectSeparator(std::string_view tableStart);

} // namespace valdrek::batch
