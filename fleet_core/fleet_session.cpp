/*
 * Drives an editable fleet table held in FleetRecords: it opens bytes either as a table or as a
 * mission script turned into one, and turns each grid action into a list of FleetChange values run
 * through history_, which also undoes and redoes them. After every step, stepped() and
 * writeOutcome() rebuild outcome_, the messages mapped to grid rows and columns and a status of 0
 * or 2. Script, map, mission text and ship lines are given only while the status is 0. When an
 * edit first brings an error, the script of the state before it is kept and shown until the error
 * is mended. mapRows_ follows each splice of the rows.
 */
#include "fleet_session.h"

#include "columns.h"
#include "csv_reader.h"
#include "csv_writer.h"
#include "field_table.h"
#include "fleet_map.h"
#include "fleet_reading.h"
#include "row_order.h"
#include "script_table.h"
#include "table_or_script.h"
#include "utf8_text.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <unordered_set>

namespace valdrek::fleet {
namespace {

// The input, decoded from `encoding`; nothing when that encoding is unknown, which is reported.
std::unique_ptr<TableInput> decodedInput(
    std::string_view bytes, std::string_view encoding, Audience audience, Messages& messages)
{
    std::unique_ptr<TableInput> input = tableOfBytes(bytes);
    input->addressTo(audience);
    // The decoding problems go to `messages`; a caller that gets nothing has already had the
    // reason reported.
    return takeEncoding(*input, encoding, messages) ? std::move(input) : nullptr;
}

// Messages about the bytes opened rather than a row: their lines as written.
Messages messagesInto(std::vector<FleetMessage>& list, std::string name)
{
    // Row and column -1 mark a message tied to no cell. The list is captured by reference and must
    // outlive the returned Messages.
    return Messages(
        [&list](const MessageLine& line) {
            list.push_back({std::string(line.text), -1, -1, line.isError});
        },
        false, std::move(name));
}

std::string stemOf(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    // A leading dot is not taken as an extension, so ".csv" stays whole while "fleet.v2.txt" gives
    // "fleet.v2".
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

void appendRow(std::string& text, const std::vector<std::string>& cells)
{
    // Cells are always joined with commas, whatever separator the table was opened with.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i != 0)
            text += ',';
        appendCsvCell(text, cells[i]);
    }
    text += kTableRowEnd;
}

std::vector<std::string> everyColumn()
{
    std::vector<std::string> header;
    for (const FieldDefinition& field : kFieldTable)
        header.emplace_back(field.column);
    return header;
}

// A row with the form's initial values under the header.
TableRow initialRow(const std::vector<std::string>& header)
{
    // A default ShipRequest supplies the form's initial values: unknown columns get an empty cell,
    // text fields their text, and boxes "1" or "0".
    const ShipRequest initial;
    TableRow cells;
    for (const std::string& column : header) {
        const FieldDefinition* field = findField(column);
        if (!field)
            cells.emplace_back();
        else if (const std::string* text = textOf(initial, *field))
            cells.push_back(*text);
        else
            cells.emplace_back(*boxOf(initial, *field) ? "1" : "0");
    }
    return cells;
}

std::ptrdiff_t columnOf(const std::vector<std::string>& header, std::string_view name)
{
    const auto found = std::find(header.begin(), header.end(), name);
    // An empty name or one not in the header gives -1; with repeated names the first column wins.
    return name.empty() || found == header.end() ? -1 : found - header.begin();
}

} // namespace

FleetSession::FleetSession(Audience audience)
    : audience_(audience)
    , records_(audience)
{
    // Gives outcome_ its messages and status before anything is opened.
    writeOutcome();
}

bool FleetSession::looksLikeTable(std::string_view bytes, const OpenOptions& options)
{
    return opensAsTable(bytes, options.encoding);
}

void FleetSession::open(std::string_view bytes, std::string name, const OpenOptions& options)
{
    name_ = std::move(name);
    // Everything tied to the previous file is dropped, including the undo history.
    history_.clear();
    openingMessages_.clear();
    staleScript_.clear();
    staleLineStarts_.clear();
    unread_ = false;
    mission_.reset();
    missionName_.clear();
    missionMessages_.clear();
    // Read as UTF-8 only for want of a name: the page offers the encodings that fit.
    notUtf8_ = options.encoding.empty() && !startsWithByteOrderMark(bytes) && !isUtf8(bytes);
    if (looksLikeTable(bytes, options)) {
        takeTable(bytes, options);
    } else {
        // A script becomes the table --to-table writes, named as Save Table names it.
        std::string table = tableHead();
        std::vector<FleetMessage> read;
        Messages reading = messagesInto(read, name_);
        // Each row the script yields is appended to the table text as a CSV row under tableHead().
        std::optional<Mission> mission = Mission::read(
            std::string(bytes), options.encoding, KeptLines::keptBySaveMission,
            [&table](const std::vector<std::string>& row) { appendRow(table, row); }, reading);
        reading.finish();
        if (!mission) {
            openingMessages_ = std::move(read);
            // An unreadable script leaves an empty table; unread_ keeps the table's messages out
            // so only the reading messages are shown.
            records_.assign({}, {}, {});
            unread_ = true;
        } else {
            mission_ = std::move(mission);
            missionName_ = name_;
            missionMessages_ = std::move(read);
            // The table takes the script's stem, so "patrol.txt" becomes "patrol.csv".
            name_ = stemOf(name_) + ".csv";
            takeTable(table, {});
        }
    }
    // The whole table counts as changed, for whatever follows lastChange_.
    lastChange_ = {0, 0, records_.size(), true};
    mapRows_.assign(records_);
    writeOutcome();
}

void FleetSession::openKept(std::string_view table, std::string name, std::string_view mission, std::string missionName,
    const OpenOptions& missionOptions)
{
    // Opening the table already wrote an outcome, without the mission messages; the one at the end
    // adds them.
    open(table, std::move(name), {});
    std::vector<FleetMessage> read;
    Messages reading = messagesInto(read, missionName);
    mission_
        = Mission::read(std::string(mission), missionOptions.encoding, KeptLines::keptBySaveMission, nullptr, reading);
    reading.finish();
    // The mission's name is kept only when the mission could be read, but its messages are kept
    // either way.
    if (mission_)
        missionName_ = std::move(missionName);
    missionMessages_ = std::move(read);
    writeOutcome();
}

// The grid holds every record after the header, blank ones included, as the batch numbers them.
void FleetSession::takeTable(std::string_view text, const OpenOptions& options)
{
    Messages decoding = messagesInto(openingMessages_, name_);
    // Problems decoding the bytes go into openingMessages_, shown beside the table's own messages.
    const std::unique_ptr<TableInput> input = decodedInput(text, options.encoding, audience_, decoding);
    if (!input) {
        records_.assign({}, {}, {});
        unread_ = true;
        return;
    }
    CsvReader reader(*input, separatorChoice(options.separator));
    std::vector<std::string> header;
    std::vector<TableRow> rows;
    TableLines lines;
    bool hasHeader = false;
    while (const std::optional<CsvRecord> record = reader.next()) {
        if (hasHeader) {
            rows.emplace_back(record->cells.begin(), record->cells.end());
            continue;
        }
        // Records with no cells before the header are skipped, so the header is the first record
        // that has cells.
        if (record->cells.empty())
            continue;
        hasHeader = true;
        header.assign(record->cells.begin(), record->cells.end());
        lines.header = record->row;
        // The first row follows the header's last line, which is later by each line break inside a
        // header cell.
        lines.firstRow = record->row + 1;
        for (const std::string& cell : header)
            lines.firstRow += countLineBreaks(cell);
    }
    // Without a header there are no rows to cut, so the failure is simply passed on with what was
    // read.
    if (!hasHeader || !reader.failure()) {
        records_.assign(std::move(header), std::move(rows), lines, reader.failure());
        return;
    }
    // What could not be read stays, cut at the separator alone, to be mended in the grid.
    const std::size_t readRows = rows.size();
    appendRawRows(text, options, reader.failure()->row, rows);
    records_.assign(std::move(header), std::move(rows), lines, *reader.failure(), readRows);
}

void FleetSession::appendRawRows(
    std::string_view bytes, const OpenOptions& options, std::size_t fromLine, std::vector<TableRow>& rows) const
{
    // These bytes were already decoded once, so the decoding messages are not repeated.
    Messages none([](const HeldMessage&) {});
    const std::unique_ptr<TableInput> input = decodedInput(bytes, options.encoding, audience_, none);
    std::string text;
    for (std::string_view piece = input->read(); !piece.empty(); piece = input->read())
        text += piece;
    const char separator = separatorChoice(options.separator)(text);
    std::size_t line = 1;
    // Lines end at CR, LF or CRLF and cells at the separator alone, with no quoting, so "a,b\r\nc"
    // gives ["a","b"] and ["c"]; an empty line gives one empty cell.
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
        // Lines are counted from 1, as the failure row is, so rows start at the line the reader
        // failed on.
        if (line >= fromLine) {
            TableRow cells;
            for (std::size_t cell = begin;;) {
                const std::size_t cellEnd = std::min(text.find(separator, cell), end);
                cells.emplace_back(text, cell, cellEnd - cell);
                if (cellEnd == end)
                    break;
                cell = cellEnd + 1;
            }
            rows.push_back(std::move(cells));
        }
        begin = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        ++line;
    }
}

void FleetSession::setCell(std::size_t row, std::size_t column, std::string text)
{
    // A cell past the last row is ignored here, while setCells would add rows for it.
    if (row >= rowCount())
        return;
    std::vector<TableRow> block(1);
    block[0].push_back(std::move(text));
    setCells(row, column, std::move(block));
}

void FleetSession::setCells(std::size_t row, std::size_t column, std::vector<TableRow> block)
{
    // A start past the end is clamped, so such a block is added at the end.
    row = std::min(row, rowCount());
    const std::size_t kept = std::min(block.size(), rowCount() - row);
    std::vector<TableRow> changed(block.size());
    for (std::size_t i = 0; i < block.size(); ++i) {
        TableRow& cells = changed[i];
        // Rows beyond the table start as empty rows of the header's width, and any row is widened
        // when the block reaches past its last cell.
        cells = i < kept ? records_.cells(row + i) : TableRow(header().size());
        if (cells.size() < column + block[i].size())
            cells.resize(column + block[i].size());
        std::move(block[i].begin(), block[i].end(), cells.begin() + static_cast<std::ptrdiff_t>(column));
    }
    std::vector<FleetChange> changes;
    // With 10 rows, row 9 and a 3-row block, kept is 1: row 9 is set and two rows are inserted at
    // row 10.
    std::vector<TableRow> added(std::make_move_iterator(changed.begin() + static_cast<std::ptrdiff_t>(kept)),
        std::make_move_iterator(changed.end()));
    changed.resize(kept);
    if (!changed.empty())
        changes.push_back(SetRows{row, std::move(changed)});
    if (!added.empty())
        changes.push_back(InsertRows{rowCount(), std::move(added)});
    edit(std::move(changes));
}

void FleetSession::insertRows(std::size_t at, std::vector<TableRow> rows)
{
    std::vector<FleetChange> changes;
    changes.push_back(InsertRows{std::min(at, rowCount()), std::move(rows)});
    edit(std::move(changes));
}

void FleetSession::insertShips(std::size_t at, std::size_t count)
{
    std::vector<FleetChange> changes;
    std::vector<std::string> header = records_.header();
    // A table without a header first gets every known column, in the same change list, so the new
    // rows have columns to fill.
    if (header.empty()) {
        header = everyColumn();
        changes.push_back(SetHeader{header});
    }
    changes.push_back(InsertRows{std::min(at, rowCount()), std::vector<TableRow>(count, initialRow(header))});
    edit(std::move(changes));
}

void FleetSession::duplicateRows(std::size_t first, std::size_t count)
{
    // The count is clipped to the rows left from `first`.
    count = std::min(count, rowCount() - std::min(first, rowCount()));
    const std::ptrdiff_t nameColumn = columnOf(header(), "sceneName");
    const std::ptrdiff_t lineColumn = columnOf(header(), kMissionLineColumn);
    std::unordered_set<std::string> given;
    // A name is taken if the fleet has it or an earlier copy of this call was just given it, so
    // copies of one row get different names.
    const auto taken
        = [&](std::string_view name) { return records_.hasSceneName(name) || given.contains(std::string(name)); };
    std::vector<TableRow> copies;
    for (std::size_t row = first; row < first + count; ++row) {
        TableRow copy = records_.cells(row);
        // A copy is a new ship, not a second row of the mission's.
        if (lineColumn >= 0 && static_cast<std::size_t>(lineColumn) < copy.size())
            copy[static_cast<std::size_t>(lineColumn)].clear();
        if (nameColumn >= 0 && static_cast<std::size_t>(nameColumn) < copy.size()) {
            std::string& name = copy[static_cast<std::size_t>(nameColumn)];
            name = freeName(name, taken);
            given.insert(name);
        }
        copies.push_back(std::move(copy));
    }
    // The copies go right after the rows they copy.
    insertRows(first + count, std::move(copies));
}

void FleetSession::deleteRows(std::size_t first, std::size_t count)
{
    first = std::min(first, rowCount());
    std::vector<FleetChange> changes;
    // The count is clipped to the rows left after the clamped first row.
    changes.push_back(EraseRows{first, std::min(count, rowCount() - first)});
    edit(std::move(changes));
}

void FleetSession::moveRows(std::size_t first, std::size_t count, std::size_t to)
{
    if (first >= rowCount())
        return;
    count = std::min(count, rowCount() - first);
    std::vector<FleetChange> changes;
    // `to` is clamped so the moved block still fits before the end.
    changes.push_back(MoveRows{first, count, std::min(to, rowCount() - count)});
    edit(std::move(changes));
}

void FleetSession::sortRows(std::size_t column, bool descending)
{
    // A row too short for the column sorts as an empty cell.
    const auto cell = [&](std::size_t row) -> std::string_view {
        const TableRow& cells = records_.cells(row);
        return column < cells.size() ? std::string_view(cells[column]) : std::string_view{};
    };
    std::vector<FleetChange> changes;
    changes.push_back(ReorderRows{sortedRows(rowCount(), cell, descending)});
    edit(std::move(changes));
}

void FleetSession::setHeaderCell(std::size_t column, std::string text)
{
    std::vector<std::string> header = records_.header();
    // Only a column the header already has can be renamed.
    if (column >= header.size())
        return;
    header[column] = std::move(text);
    std::vector<FleetChange> changes;
    changes.push_back(SetHeader{std::move(header)});
    edit(std::move(changes));
}

void FleetSession::setRows(std::vector<RowCells> rows)
{
    std::vector<FleetChange> changes;
    for (RowCells& row : rows) {
        // Rows past the end are dropped, and no edit runs when none is left.
        if (row.row < rowCount())
            changes.push_back(SetRows{row.row, {std::move(row.cells)}});
    }
    if (!changes.empty())
        edit(std::move(changes));
}

void FleetSession::edit(std::vector<FleetChange> changes)
{
    // Read before the change, so stepped() can tell whether this step brought the first error.
    const bool hadErrors = hasErrors();
    stepped(history_.run(records_, std::move(changes)), Step::edit, hadErrors);
}

bool FleetSession::undo()
{
    const bool hadErrors = hasErrors();
    const std::optional<RowSplice> splice = history_.undo(records_);
    if (splice)
        stepped(*splice, Step::undo, hadErrors);
    // False when there is nothing to undo, and then nothing is recomputed.
    return splice.has_value();
}

bool FleetSession::redo()
{
    const bool hadErrors = hasErrors();
    const std::optional<RowSplice> splice = history_.redo(records_);
    if (splice)
        stepped(*splice, Step::redo, hadErrors);
    return splice.has_value();
}

void FleetSession::stepped(const RowSplice& splice, Step step, bool hadErrors)
{
    openingMessages_.clear();
    unread_ = false;
    // Once the table is free of errors, the live script is shown again and the kept one is
    // dropped.
    if (!records_.hasErrors()) {
        staleScript_.clear();
        staleLineStarts_.clear();
    } else if (!hadErrors) {
        // Back over the step for the script it replaced, which stays shown until the error is mended.
        step == Step::undo ? history_.redo(records_) : history_.undo(records_);
        staleScript_ = records_.scriptText();
        step == Step::undo ? history_.undo(records_) : history_.redo(records_);
        staleLineStarts_.assign(1, 0);
        // Each entry is the offset where a line starts; the start found after the final break is
        // the end of the text, hence the pop_back below.
        for (std::size_t at = staleScript_.find(kLineBreak); at != std::string::npos;
             at = staleScript_.find(kLineBreak, at + kLineBreak.size()))
            staleLineStarts_.push_back(at + kLineBreak.size());
        staleLineStarts_.pop_back(); // the script ends in a line break
    }
    lastChange_ = splice;
    mapRows_.follow(records_, splice);
    writeOutcome();
}

Messages FleetSession::messagesOfTable(std::vector<FleetMessage>& list) const
{
    return Messages(
        [this, &list](const MessageLine& line) {
            std::ptrdiff_t row = -1;
            // Row 0 means a message tied to no table line, which keeps row -1.
            if (line.place.row != 0) {
                if (const std::optional<std::size_t> at = records_.rowAtLine(line.place.row))
                    row = static_cast<std::ptrdiff_t>(*at);
            }
            const std::ptrdiff_t column
                = line.place.headerCell >= 0 ? line.place.headerCell : columnOf(header(), line.place.column);
            list.push_back({std::string(line.text), row, column, line.isError});
        },
        false, name_);
}

void FleetSession::writeOutcome()
{
    FleetOutcome outcome;
    // Mission messages come first, then those of opening, then the table's.
    outcome.messages = missionMessages_;
    outcome.messages.insert(outcome.messages.end(), openingMessages_.begin(), openingMessages_.end());
    // An unread file has no table worth reporting on.
    if (!unread_) {
        Messages messages = messagesOfTable(outcome.messages);
        records_.writeMessages(messages);
        messages.finish();
    }
    // Status 2 marks any error among the messages, 0 none.
    outcome.status = std::any_of(outcome.messages.begin(), outcome.messages.end(),
                         [](const FleetMessage& message) { return message.isError; })
        ? 2
        : 0;
    outcome_ = std::move(outcome);
}

std::optional<std::string> FleetSession::missionText(std::vector<FleetMessage>& messages) const
{
    // A mission is written only when one was read and the table has no errors.
    if (!mission_ || outcome_.status != 0)
        return std::nullopt;
    const std::ptrdiff_t lineColumn = columnOf(header(), kMissionLineColumn);
    std::vector<Mission::TableShip> ships;
    records_.forEachShip([&](const FleetRecords::ShipOfRow& ship) {
        std::optional<std::string_view> missionLine;
        // A missing column gives no mission line, and a row too short for the column gives an
        // empty one.
        if (lineColumn >= 0)
            missionLine = static_cast<std::size_t>(lineColumn) < ship.cells.size()
                ? std::string_view(ship.cells[static_cast<std::size_t>(lineColumn)])
                : std::string_view();
        ships.push_back({ship.line, missionLine, nullptr, ship.shipText, ship.regload});
    });
    std::string text;
    Messages table = messagesOfTable(messages);
    Messages mission = messagesInto(messages, missionName_);
    const bool written = mission_->write(
        ships,
        [&text](std::string_view bytes) {
            // Collects the whole text; returning true lets the write go on.
            text += bytes;
            return true;
        },
        table, mission);
    table.finish();
    mission.finish();
    return written ? std::optional(std::move(text)) : std::nullopt;
}

std::vector<std::size_t> FleetSession::rowNumbers() const
{
    std::vector<std::size_t> numbers(rowCount());
    for (std::size_t row = 0; row < numbers.size(); ++row)
        numbers[row] = records_.lineOf(row);
    return numbers;
}

std::string FleetSession::script() const { return outcome_.status == 0 ? records_.scriptText() : std::string(); }

std::string FleetSession::map() const
{
    std::string map;
    if (outcome_.status == 0)
        fleet_map::writeFleetMap(records_.mapFleet(), [&map](std::string_view piece) { map += piece; });
    return map;
}

std::string FleetSession::tableText() const
{
    // Always written with a byte order mark and commas, whatever the file that was opened.
    std::string text(kTableByteOrderMark);
    appendRow(text, records_.header());
    for (std::size_t row = 0; row < rowCount(); ++row)
        appendRow(text, records_.cells(row));
    return text;
}

std::size_t FleetSession::shownScriptLineCount() const
{
    // While there are errors the kept script is counted, which is 0 lines when no error-free state
    // has been seen since the last open.
    return outcome_.status == 0 ? records_.scriptLineCount() : staleLineStarts_.size();
}

std::vector<std::string_view> FleetSession::shownScriptLines(std::size_t first, std::size_t count) const
{
    if (outcome_.status == 0)
        return records_.scriptLines(first, count);
    std::vector<std::string_view> lines;
    const std::string_view script = staleScript_;
    // The request is clipped to the kept script, and lines are given without their break.
    for (std::size_t line = first; line < std::min(first + count, staleLineStarts_.size()); ++line) {
        const std::size_t begin = staleLineStarts_[line];
        lines.push_back(script.substr(begin, script.find(kLineBreak, begin) - begin));
    }
    return lines;
}

std::optional<std::pair<std::size_t, std::size_t>> FleetSession::shipLines(std::size_t row) const
{
    // Ship lines refer to the live script, which is shown only while there are no errors.
    if (outcome_.status != 0 || row >= rowCount())
        return std::nullopt;
    return records_.shipLines(row);
}

} // namespace valdrek::fleet
