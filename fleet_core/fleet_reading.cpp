/*
 * Drives the reading of a fleet table. A CSV reader yields records, and the first record with any
 * cell becomes the header. Each later non-blank row is read into the form, entered and checked,
 * then passed to each destination that is set, as long as no error has been reported so far. Blank
 * rows are held back and reported only when a ship row follows them. Reading continues past faulty
 * rows so that every fault is reported, and reportTableEnd says at the end why nothing, or nothing
 * more, could be read.
 */
#include "fleet_reading.h"

#include "csv_reader.h"
#include "fleet_checks.h"
#include "fleet_form.h"
#include "resolver.h"

namespace valdrek::fleet {
namespace {

// Blank rows are reported once a ship row follows them: at the end of the
// table they are only the spreadsheet's padding. A blank row holds no line
// break, so the rows of a run are consecutive lines.
class BlankRows {
public:
    void add(std::size_t row)
    {
        // Only the first row of a run is kept, and the count covers the rest: blank rows 4, 5 and
        // 6 are held as first_=4, count_=3.
        if (count_ == 0)
            first_ = row;
        ++count_;
    }

    void reportBeforeShip(Messages& messages)
    {
        for (std::size_t i = 0; i < count_; ++i)
            reportBlankRow(first_ + i, messages);
        // The run is cleared, so the next ship row reports no blank rows unless new ones came in
        // between.
        count_ = 0;
    }

private:
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

} // namespace

bool takeEncoding(TableInput& input, std::string_view encoding, Messages& messages)
{
    // An empty name leaves the input as it is.
    if (encoding.empty())
        return true;
    const std::optional<std::string> wrong = input.decodeFrom(encoding);
    // The text that decodeFrom returned is reported as a file error.
    if (wrong)
        messages.fileError({}, *wrong);
    return !wrong;
}

namespace {

// The row's missionLine cell; nothing when the table has no such column.
std::optional<std::string_view> missionLineOf(const FleetForm& form, const CsvRecord& record)
{
    const std::optional<std::size_t> column = form.missionLineColumn();
    if (!column)
        return std::nullopt;
    // A row shorter than the header gives an empty cell instead of reading past its end.
    return *column < record.cells.size() ? record.cells[*column] : std::string_view();
}

} // namespace

void readFleet(TableInput& input, std::optional<char> separator, const FleetDestinations& to, Messages& messages)
{
    CsvReader reader(input, separatorChoice(separator));
    std::optional<FleetForm> form;
    bool hasHeader = false;
    std::size_t shipRows = 0;
    BlankRows blankRows;
    FleetChecks checks;
    while (const std::optional<CsvRecord> record = reader.next()) {
        if (!hasHeader) {
            // Records with no cells before the header are skipped, so leading empty lines do not
            // become the header.
            if (record->cells.empty())
                continue;
            hasHeader = true;
            form = FleetForm::fromHeader(*record, messages);
            // A bad header stops reading. Its faults have already been reported, and no table-end
            // message follows.
            if (!form)
                return;
            continue;
        }
        if (record->blank()) {
            blankRows.add(record->row);
            continue;
        }
        blankRows.reportBeforeShip(messages);
        // shipRows counts faulty rows too, so a table of only bad rows is not called empty.
        ++shipRows;
        if (!form->readCells(*record, messages))
            continue; // go on, to report the other rows' faults too
        // prepare runs on the raw cells, before enter works out the form.
        checks.prepare(form->cells());
        const FormState& ship = form->enter(record->row, messages);
        checks.check(ship, record->row, messages);
        // hasErrors covers every row so far, so after the first error no later ship is handed on,
        // although checking goes on.
        if (!messages.hasErrors()) {
            if (to.script)
                to.script->add(ship.texts());
            if (to.map)
                to.map->add(fleet_map::mapShip(ship.request(), resolve(ship.request()), record->row));
            if (to.mission)
                to.mission->add(record->row, missionLineOf(*form, *record), form->cells(), ship.texts());
        }
    }
    // Blank rows at the end of the table are never reported.
    reportTableEnd(reader.failure(), hasHeader, shipRows, messages);
}

void reportBlankRow(std::size_t row, Messages& messages)
{
    messages.warning(MessageKind::blankRow, {row, {}}, "Blank row: no ship is written for it.");
}

void reportTableEnd(const std::optional<CsvFailure>& failure, bool hasHeader, std::size_t shipRows, Messages& messages)
{
    // A reader failure comes first; the empty-table error is placed at row 1.
    if (failure)
        messages.error(MessageKind::table, {failure->row, {}}, failure->message);
    else if (!hasHeader)
        messages.error(MessageKind::table, {1, {}}, "The table is empty: it needs at least its header row.");
    else if (shipRows == 0)
        messages.summary(MessageKind::table, {}, "The table has no ship row: the script is empty.");
}

} // namespace valdrek::fleet
