/*
 * Turns a mission script into a CSV table of its ships. readShipsOfScript feeds the input piece by
 * piece to a ScriptReader. It reports the reader's messages, the models left unregistered and the
 * lines of no ship, and passes on each ship that read without error and whose texts fit a cell.
 * readTableOfScript gives those ships to TableRows, which sends their rows to the sink in batches.
 * The columns are kFieldTable's, in its order, followed by the mission line column holding the
 * ship's first line.
 */
#include "script_table.h"

#include "cell_text.h"
#include "columns.h"
#include "csv_writer.h"
#include "field_table.h"
#include "quoted_text.h"
#include "script_reader.h"

#include <algorithm>
#include <cerrno>
#include <string>

namespace valdrek::fleet {
namespace {

// Rows are gathered until they reach this many bytes (256 KiB) and are then sent in one call to
// the sink.
constexpr std::size_t kWriteSize = std::size_t{1} << 18;

std::string_view columnOf(const std::optional<RequestMember>& field)
{
    if (!field)
        return {};
    const auto found = std::find_if(
        kFieldTable.begin(), kFieldTable.end(), [&](const FieldDefinition& f) { return f.member == *field; });
    // A field that kFieldTable does not list gives no column, the same as no field.
    return found == kFieldTable.end() ? std::string_view{} : found->column;
}

struct FaultReport {
    CellFault fault;
    MessageKind kind;
};

constexpr FaultReport kFaultKinds[] = {
    {CellFault::notUtf8, MessageKind::notUtf8},
    {CellFault::lineBreak, MessageKind::lineBreak},
    {CellFault::controlCharacter, MessageKind::controlCharacter},
};

// Whether every text of the form can stand in a cell the batch reads back; each that cannot is reported.
bool fitsTable(const ShipRead& ship, Messages& messages)
{
    bool fits = true;
    for (const FieldDefinition& column : kFieldTable) {
        const std::string* text = textOf(ship.request, column);
        if (!text)
            continue;
        const std::string& cell = *text;
        const CellFault fault = cellFault(cell);
        if (fault == CellFault::none)
            continue;
        fits = false;
        const auto* report = std::find_if(
            std::begin(kFaultKinds), std::end(kFaultKinds), [fault](const FaultReport& r) { return r.fault == fault; });
        // The message names the ship's first line and the column of the failing cell.
        messages.error(report->kind, {ship.lines.first, column.column},
            [&] { return quoted(cell) + ": a table cell holds one line of text with no control character."; });
    }
    return fits;
}

// The rows go on to the sink as they come.
class TableRows {
public:
    explicit TableRows(const TextSink& sink)
        : sink_(sink)
    {
        // A buffer is written out only once it reaches kWriteSize, so it can hold that much plus
        // the row that crossed it.
        rows_.reserve(kWriteSize * 2);
    }

    void add(const ShipRead& ship)
    {
        bool first = true;
        for (const std::string& cell : rowOfShip(ship)) {
            if (!first)
                rows_ += ',';
            first = false;
            appendCsvCell(rows_, cell);
        }
        rows_ += kTableRowEnd;
        if (rows_.size() >= kWriteSize)
            writeOut();
    }

    // Returns the errno of a failed write, or 0.
    int finish()
    {
        writeOut();
        return error_;
    }

private:
    void writeOut()
    {
        // After the first failed write, later batches are dropped rather than sent, and the errno
        // of that first failure is the one kept.
        if (error_ == 0 && !sink_(rows_))
            error_ = errno;
        rows_.clear();
    }

    const TextSink& sink_;
    int error_ = 0;
    std::string rows_;
};

// Said at the model's first ship: the table cannot say that its registration was missing.
void reportUnregistered(const UnregisteredModel& model, Messages& messages)
{
    // The place names the indieTextures column only when the reader could not tell that value;
    // otherwise it names just the line.
    const Place place{model.firstShip, model.texturesUntold ? columnOf(&ShipRequest::indieTextures) : ""};
    messages.warning(MessageKind::scriptShip, place, [&] {
        std::string text(model.model);
        // With 3 ships this reads ", the model of this ship and 2 more,".
        text += model.ships == 1 ? ", this ship's model,"
                                 : ", the model of this ship and " + std::to_string(model.ships - 1) + " more,";
        text += " is not registered in the script: the script written from the table registers it";
        if (model.texturesUntold)
            text += model.ships == 1 ? ", and whether the ship has indie textures cannot be told, so indieTextures is 0"
                                     : ", and whether they have indie textures cannot be told, so indieTextures is 0";
        return text + '.';
    });
}

// What becomes of the lines that belong to no ship, one line or several.
std::string_view strayLinesCost(KeptLines kept, bool one)
{
    switch (kept) {
    case KeptLines::lostInTable:
        return "the table holds only the ships.";
    case KeptLines::keptInMission:
        return one ? "the mission written again keeps it as it is."
                   : "the mission written again keeps them as they are.";
    case KeptLines::keptBySaveMission:
        // Leaves the switch for the Save Mission wording below.
        break;
    }
    return one ? "Save Mission keeps it as it is." : "Save Mission keeps them as they are.";
}

void report(const ReadMessage& message, MessageKind kind, Messages& messages)
{
    const Place place{message.line, columnOf(message.field)};
    if (message.severity == ReadSeverity::error)
        messages.error(kind, place, message.text);
    else
        messages.warning(kind, place, message.text);
}

} // namespace

std::vector<std::string> scriptTableColumns()
{
    std::vector<std::string> columns;
    for (const FieldDefinition& column : kFieldTable)
        columns.emplace_back(column.column);
    columns.emplace_back(kMissionLineColumn);
    return columns;
}

std::vector<std::string> rowOfShip(const ShipRead& ship)
{
    std::vector<std::string> cells;
    for (const FieldDefinition& column : kFieldTable) {
        if (const std::string* text = textOf(ship.request, column))
            cells.push_back(*text);
        else
            cells.emplace_back(*boxOf(ship.request, column) ? "1" : "0");
    }
    // This last cell falls under the mission line column that scriptTableColumns() ends with.
    cells.push_back(std::to_string(ship.lines.first));
    return cells;
}

std::string tableHead()
{
    std::string head(kTableByteOrderMark);
    bool first = true;
    for (const std::string& column : scriptTableColumns()) {
        if (!first)
            head += ',';
        first = false;
        head += column;
    }
    return head += kTableRowEnd;
}

int readTableOfScript(TableInput& input, const TextSink& sink, Messages& messages)
{
    TableRows rows(sink);
    readShipsOfScript(
        input, KeptLines::lostInTable, [&rows](const ShipRead& ship) { rows.add(ship); }, messages);
    // After any error nothing more is sent and 0 is returned, but batches already given to the
    // sink stay written.
    return messages.hasErrors() ? 0 : rows.finish();
}

void readShipsOfScript(
    TableInput& input, KeptLines kept, const std::function<void(const ShipRead&)>& take, Messages& messages)
{
    input.holdsScript();
    ScriptReader reader(kept);
    std::size_t ships = 0;
    const auto takeReadings = [&] {
        while (std::optional<ShipRead> ship = reader.nextShip()) {
            ++ships;
            for (const ReadMessage& message : ship->messages)
                report(message, MessageKind::scriptShip, messages);
            // Once any error has been reported, later ships are still read and their messages
            // reported, but none is taken.
            if (!ship->hasErrors() && fitsTable(*ship, messages) && !messages.hasErrors())
                take(*ship);
        }
        for (const ReadMessage& message : reader.takeMessages())
            report(message, MessageKind::scriptLine, messages);
    };
    // Ships are taken after each piece, so rows reach the sink while the input is still being
    // read.
    for (std::string_view piece = input.read(); !piece.empty(); piece = input.read()) {
        reader.feed(piece);
        takeReadings();
    }
    // On a read failure the reader is never finished, so no unregistered models and no stray lines
    // are reported.
    if (input.failure()) {
        messages.error(MessageKind::file, {}, *input.failure());
        return;
    }
    reader.finish();
    takeReadings();
    for (const UnregisteredModel& model : reader.unregisteredModels())
        reportUnregistered(model, messages);

    if (const StrayLines stray = reader.strayLines(); stray.count > 0)
        messages.summary(MessageKind::scriptLine, {stray.first, {}},
            std::to_string(stray.count)
                + (stray.count == 1 ? " line belongs to no ship: "
                                    : " lines belong to no ship, the first of them here: ")
                + std::string(strayLinesCost(kept, stray.count == 1)));
    if (ships == 0)
        messages.summary(MessageKind::scriptLine, {}, "The script holds no ship Valdrek wrote: the table is empty.");
}

} // namespace valdrek::fleet
