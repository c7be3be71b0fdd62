#pragma once

#include "csv_reader.h"
#include "field_table.h"
#include "form_state.h"
#include "messages.h"

#include <optional>
#include <string_view>
#include <vector>

namespace valdrek::fleet {

// The table-to-form step: the header row says which field each cell fills,
// and every later row is entered into a fresh form, whose rules and pass
// make it what the window would show.
class FleetForm {
public:
    // Nothing when a column is unknown or named twice; each is reported.
    static std::optional<FleetForm> fromHeader(
        const CsvRecord& header, Messages& messages, Audience audience = Audience::commandLine);

    // Takes the row's cells as the values the author wants. False when a cell
    // cannot go into its field; each such cell is reported.
    bool readCells(const CsvRecord& row, Messages& messages);
    const ShipRequest& cells() const { return cells_; }
    // The missionLine column, where the header has it; no field reads it.
    std::optional<std::size_t> missionLineColumn() const { return missionLine_; }

    // The cells entered into a fresh form: what the form's rules and one pass
    // make of them. Valid until the next row is entered.
    const FormState& enter(std::size_t row, Messages& messages);

private:
    // A column's field is null for missionLine.
    FleetForm(std::vector<const FieldDefinition*> columns, std::optional<std::size_t> missionLine, Audience audience)
        : columns_(std::move(columns))
        , missionLine_(missionLine)
        , audience_(audience)
    {
    }

    bool fill(const FieldDefinition& column, std::string_view cell, std::size_t row, Messages& messages);

    std::vector<const FieldDefinition*> columns_;
    std::optional<std::size_t> missionLine_;
    Audience audience_;
    // Reused from row to row: columns the table lacks keep the initial values.
    ShipRequest cells_;
    FormState form_;
};

// How many cells of the header row, cut at `separator` (quotes honoured), name a
// column; as far as the text shows the row.
std::size_t columnsNamedInHeader(std::string_view tableStart, char separator);

// The separator (comma, semicolon or tab) that splits the header row into the
// most column names; a comma when none does better.
char detectSeparator(std::string_view tableStart);

// The separator given, or else the one the header row shows.
SeparatorChoice separatorChoice(std::optional<char> given);

} // namespace valdrek::fleet
