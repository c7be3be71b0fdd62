/*
 * Holds a fleet table as rows of cells and keeps, for each row, what reading it through the form
 * produced, so that an edit re-reads only the rows it touches. Rows live in records_ under a
 * stable RowId, while order_ maps table rows to ids and positions_ maps ids back to rows, with
 * freed ids reused. enter() classifies a row as blank, unread or ship and caches its messages,
 * ship text, registration and map facts. index() and unindex() keep the sceneName and registration
 * indexes and the row counts. After each structural change the methods re-place positions, rebuild
 * the line sums and the registration head, then changed() renumbers lines. writeMessages and
 * scriptLines only read these caches.
 */
#include "fleet_records.h"

#include "composer.h"
#include "fleet_checks.h"
#include "fleet_reading.h"
#include "map_ship.h"
#include "resolver.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace valdrek::fleet {
namespace {

// The views point into the strings of `cells`, so they stay usable only while that vector and its
// strings are left unchanged.
std::vector<std::string_view> viewsOf(const std::vector<std::string>& cells) { return {cells.begin(), cells.end()}; }

std::uint32_t lineBreaksIn(const std::vector<std::string>& cells)
{
    std::size_t count = 0;
    for (const std::string& cell : cells)
        count += countLineBreaks(cell);
    return static_cast<std::uint32_t>(count);
}

// Counts each kLineBreak in the text; for a text whose every line ends in one, that is its number
// of lines, so "a⏎b⏎" gives 2.
std::uint32_t scriptLinesIn(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(kLineBreak); at != std::string_view::npos; at = text.find(kLineBreak, at + 2))
        ++count;
    return static_cast<std::uint32_t>(count);
}

// The lines of a text whose every line ends in a line break.
void appendLines(std::string_view text, std::size_t first, std::size_t count, std::vector<std::string_view>& lines)
{
    // Walks the lines from the start, keeping those numbered first to first + count - 1 without
    // their break; a text with fewer lines just yields fewer.
    std::size_t begin = 0;
    for (std::size_t line = 0; line < first + count; ++line) {
        const std::size_t end = text.find(kLineBreak, begin);
        if (end == std::string_view::npos)
            return;
        if (line >= first)
            lines.push_back(text.substr(begin, end - begin));
        begin = end + kLineBreak.size();
    }
}

} // namespace

// positions_ is declared before both indexes, so it already exists when they are given it; the
// callback finds the row of the id it is given through positions_, so positions_ must be current
// whenever sceneNames_ changes.
FleetRecords::FleetRecords(Audience audience)
    : audience_(audience)
    , sceneNames_(positions_, [this](RowId id) { refreshNotable(positions_[id]); })
    , registrations_(positions_)
{
}

void FleetRecords::assign(
    std::vector<std::string> header, std::vector<TableRow> rows, TableLines lines, std::optional<CsvFailure> failure)
{
    // records_ starts empty so that newRecord appends; positions_ is not cleared here, and
    // enterAll resizes it to records_.size().
    records_.clear();
    freeIds_.clear();
    order_.clear();
    records_.reserve(rows.size());
    positions_.reserve(rows.size());
    order_.reserve(rows.size());
    for (TableRow& cells : rows) {
        order_.push_back(newRecord());
        records_.back().cells = std::move(cells);
    }
    header_ = std::move(header);
    // Needs header_ in place, since the form every row is read with is built from it.
    enterAll();
    lines_ = lines;
    failure_ = std::move(failure);
    // Without a failure cut, every row counts as read.
    readRows_ = order_.size();
}

void FleetRecords::assign(std::vector<std::string> header, std::vector<TableRow> rows, TableLines lines,
    CsvFailure failure, std::size_t readRows)
{
    // The other overload sets readRows_ to every row; this one narrows it afterwards.
    assign(std::move(header), std::move(rows), lines, std::move(failure));
    readRows_ = readRows;
}

void FleetRecords::setHeader(std::vector<std::string> header)
{
    header_ = std::move(header);
    // A new header can change the form, so no cached row result still holds.
    enterAll();
    changed();
}

void FleetRecords::enterAll()
{
    // With an empty header, or one the form cannot be built from, form_ stays empty, and enter
    // then leaves every row blank.
    headerMessages_.clear();
    form_.reset();
    if (!header_.empty()) {
        const std::vector<std::string_view> names = viewsOf(header_);
        Messages held([this](HeldMessage message) { headerMessages_.push_back(std::move(message)); });
        form_ = FleetForm::fromHeader({0, names}, held, audience_);
    }
    sceneNames_.clear();
    registrations_.clear();
    nonBlankRows_ = 0;
    unreadRows_ = 0;
    // Positions and notable_ must be in place before any index() call, because the sceneNames_
    // callback reads positions_ and writes notable_.
    positions_.resize(records_.size());
    placeRows(0);
    notable_.assign(order_.size(), 0);
    for (const RowId id : order_) {
        enter(records_[id]);
        index(id);
    }
    // Done only after every row is indexed: whether a ship is the first of its sceneName is
    // settled once all rows are in.
    for (std::size_t row = 0; row < order_.size(); ++row)
        refreshNotable(row);
    sumLines();
    orderRegistrations();
}

void FleetRecords::swapRows(std::size_t at, std::vector<TableRow>& rows)
{
    for (std::size_t row = at; row < at + rows.size(); ++row) {
        const RowId id = order_[row];
        Record& record = records_[id];
        // Kept so that the line sums can be moved by a difference instead of being rebuilt, e.g. a
        // row going from 3 ship lines to 5 adds 2 at that row.
        const std::int64_t oldShipLines = record.shipLines;
        const std::int64_t oldTableLines = record.tableLines;
        // Must run before the swap, because it reads the sceneName and registration of the cells
        // being replaced.
        unindex(id);
        // The caller's vector receives the old cells in return; rows at + rows.size() must not
        // pass the end of the table.
        record.cells.swap(rows[row - at]);
        enter(record);
        index(id);
        shipLines_.add(row, record.shipLines - oldShipLines);
        tableLines_.add(row, record.tableLines - oldTableLines);
        refreshNotable(row);
    }
    // A changed registration can change which row first uses a registration, and so the order of
    // the head.
    orderRegistrations();
    changed();
}

void FleetRecords::insert(std::size_t at, std::vector<TableRow> rows)
{
    std::vector<RowId> ids;
    for (TableRow& cells : rows) {
        const RowId id = newRecord();
        records_[id].cells = std::move(cells);
        // Entering needs no position, but index() does, so indexing waits until placeRows has
        // numbered the rows from `at` on.
        enter(records_[id]);
        ids.push_back(id);
    }
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(at), ids.begin(), ids.end());
    notable_.insert(notable_.begin() + static_cast<std::ptrdiff_t>(at), ids.size(), 0);
    placeRows(at);
    for (const RowId id : ids)
        index(id);
    for (const RowId id : ids)
        refreshNotable(positions_[id]);
    sumLines();
    orderRegistrations();
    changed();
}

std::vector<TableRow> FleetRecords::erase(std::size_t first, std::size_t count)
{
    std::vector<TableRow> removed;
    for (std::size_t row = first; row < first + count; ++row) {
        const RowId id = order_[row];
        Record& record = records_[id];
        unindex(id);
        removed.push_back(std::move(record.cells));
        // The record is emptied and its id returned to freeIds_; its positions_ entry stays stale
        // until newRecord hands the id out again.
        record = {};
        freeIds_.push_back(id);
    }
    const auto begin = static_cast<std::ptrdiff_t>(first);
    const auto end = static_cast<std::ptrdiff_t>(first + count);
    order_.erase(order_.begin() + begin, order_.begin() + end);
    notable_.erase(notable_.begin() + begin, notable_.begin() + end);
    placeRows(first);
    sumLines();
    orderRegistrations();
    changed();
    return removed;
}

void FleetRecords::move(std::size_t first, std::size_t count, std::size_t to)
{
    // Shifts the block with one rotation. For rows 0..5 with first = 1, count = 2, to = 3, the
    // range 1..4 is rotated around row 3, giving 0,3,4,1,2,5, so the block now starts at row 3.
    const auto rotate = [&](auto& byRow) {
        const auto begin = byRow.begin();
        if (to < first)
            std::rotate(begin + static_cast<std::ptrdiff_t>(to), begin + static_cast<std::ptrdiff_t>(first),
                begin + static_cast<std::ptrdiff_t>(first + count));
        else
            std::rotate(begin + static_cast<std::ptrdiff_t>(first), begin + static_cast<std::ptrdiff_t>(first + count),
                begin + static_cast<std::ptrdiff_t>(to + count));
    };
    rotate(order_);
    // notable_ is indexed by row, so it moves with the rows it describes.
    rotate(notable_);
    placeRows(std::min(first, to));
    // Only keys of the rows moved can change which of their rows comes first.
    for (std::size_t row = to; row < to + count; ++row) {
        const Record& record = records_[order_[row]];
        if (record.kind != RowKind::ship)
            continue;
        sceneNames_.findFirst(record.sceneName);
        registrations_.findFirst(record.regload);
    }
    sumLines();
    orderRegistrations();
    changed();
}

void FleetRecords::reorder(std::span<const std::size_t> order)
{
    // order[row] names the old row that becomes `row`; the ids and notable flags are gathered
    // first so that no old entry is overwritten before it is read.
    std::vector<RowId> ids(order.size());
    std::vector<std::uint8_t> notable(order.size());
    for (std::size_t row = 0; row < order.size(); ++row) {
        ids[row] = order_[order[row]];
        notable[row] = notable_[order[row]];
    }
    order_ = std::move(ids);
    notable_ = std::move(notable);
    placeRows(0);
    sceneNames_.findEveryFirst();
    registrations_.findEveryFirst();
    sumLines();
    orderRegistrations();
    changed();
}

std::size_t FleetRecords::lineOf(std::size_t row) const { return lines_.firstRow + row + tableLines_.before(row); }

// Binary search over lineOf, which rises with the row; a line inside a multi-line row gives that
// row, and a line past the table gives the last row.
std::optional<std::size_t> FleetRecords::rowAtLine(std::size_t line) const
{
    if (order_.empty() || line < lines_.firstRow)
        return std::nullopt;
    std::size_t low = 0; // lineOf(low) <= line
    std::size_t high = order_.size(); // lineOf(high) > line, or the end
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        (lineOf(middle) <= line ? low : high) = middle;
    }
    return low;
}

void FleetRecords::writeMessages(Messages& messages) const
{
    if (header_.empty()) {
        // With no header there are no rows to speak of, only how the table ended.
        reportTableEnd(failure_, false, 0, messages);
        return;
    }
    for (const HeldMessage& message : headerMessages_)
        messages.add(message, lines_.header);
    if (!form_)
        return;
    // Blank rows are reported only when a non-blank row follows, so trailing blank rows stay
    // silent.
    const std::optional<std::size_t> lastNonBlank = lastNonBlankRow();
    // Only rows flagged in notable_ can produce a message, so the search skips the others.
    for (auto at = notable_.begin(); (at = std::find(at, notable_.end(), 1)) != notable_.end(); ++at) {
        const auto row = static_cast<std::size_t>(at - notable_.begin());
        // Rows from readRows_ on came after the read failure and are left out of the messages
        // while the failure stands.
        if (failure_ && row >= readRows_)
            break;
        const RowId id = order_[row];
        const Record& record = records_[id];
        const std::size_t line = lineOf(row);
        if (record.kind == RowKind::blank) {
            if (lastNonBlank && row < *lastNonBlank)
                reportBlankRow(line, messages);
            continue;
        }
        for (const HeldMessage& message : record.messages)
            messages.add(message, line);
        if (record.kind != RowKind::ship)
            continue;
        // A ship row is always in sceneNames_ after index(), so its key is found; only rows after
        // the first of a name are reported, each pointing to the first one's line.
        const RowsByKey::Users* users = sceneNames_.find(record.sceneName);
        if (users->first != id)
            reportSceneNameUsed(record.sceneName, lineOf(positions_[users->first]), line, messages);
    }
    reportTableEnd(failure_, true, nonBlankRows_, messages);
}

// An empty form also covers an empty header, since form_ is only built from a non-empty one.
bool FleetRecords::hasErrors() const { return !form_ || failure_ || unreadRows_ > 0; }

std::size_t FleetRecords::scriptLineCount() const { return headLines_ + shipLines_.total(); }

std::vector<std::string_view> FleetRecords::scriptLines(std::size_t first, std::size_t count) const
{
    std::vector<std::string_view> lines;
    // The end is clipped to the script, so a request past it returns fewer lines.
    const std::size_t end = std::min(first + count, scriptLineCount());
    if (first < headLines_)
        appendLines(head_, first, std::min(end, headLines_) - first, lines);
    for (std::size_t line = std::max(first, headLines_); line < end;) {
        const std::size_t shipLine = line - headLines_;
        const std::size_t row = shipLines_.rowOfLine(shipLine);
        const Record& record = records_[order_[row]];
        const std::size_t within = shipLine - shipLines_.before(row);
        const std::size_t take = std::min<std::size_t>(record.shipLines - within, end - line);
        appendLines(record.shipText, within, take, lines);
        line += take;
    }
    return lines;
}

std::string FleetRecords::scriptText() const
{
    std::string script = head_;
    // Blank and unread rows have an empty ship text and add nothing.
    for (const RowId id : order_)
        script += records_[id].shipText;
    return script;
}

std::optional<std::pair<std::size_t, std::size_t>> FleetRecords::shipLines(std::size_t row) const
{
    const Record& record = records_[order_[row]];
    if (record.kind != RowKind::ship)
        return std::nullopt;
    // A half-open range of script lines, counted after the head.
    const std::size_t first = headLines_ + shipLines_.before(row);
    return std::pair{first, first + record.shipLines};
}

void FleetRecords::forEachShip(const std::function<void(const ShipOfRow&)>& take) const
{
    for (std::size_t row = 0; row < order_.size(); ++row) {
        const Record& record = records_[order_[row]];
        if (record.kind == RowKind::ship)
            take({lineOf(row), record.cells, record.shipText, record.regload});
    }
}

fleet_map::Fleet FleetRecords::mapFleet() const
{
    fleet_map::Fleet fleet;
    forEachMapShip(0, size(), [&fleet](std::size_t, const fleet_map::MapShip& ship) { fleet.add(ship); });
    return fleet;
}

void FleetRecords::forEachMapShip(std::size_t first, std::size_t count,
    const std::function<void(std::size_t row, const fleet_map::MapShip& ship)>& visit) const
{
    if (!form_)
        return;
    // A copy, because reading cells changes the form and this method is const; the messages of
    // this reading are dropped, as enter() has kept them already.
    FleetForm form = *form_;
    Messages none([](const HeldMessage&) {});
    for (std::size_t row = first; row < std::min(first + count, order_.size()); ++row) {
        const Record& record = records_[order_[row]];
        if (record.kind != RowKind::ship)
            continue;
        const std::vector<std::string_view> cells = viewsOf(record.cells);
        form.readCells({0, cells}, none);
        // The texts are the cells'; the form's interlocks only change boxes.
        ShipRequest request = form.cells();
        // The boxes come from what enter() stored, not from this reading.
        request.insertOrder = record.map.insertOrder;
        request.playerShip = record.map.playerShip;
        ShipResolution resolution;
        resolution.isHulk = record.map.hulk;
        visit(row, fleet_map::mapShip(request, resolution, lineOf(row)));
    }
}

std::optional<std::size_t> FleetRecords::firstShipNamed(std::string_view sceneName) const
{
    const RowsByKey::Users* users = sceneNames_.find(sceneName);
    // Empty when no ship row has this sceneName.
    if (!users)
        return std::nullopt;
    return positions_[users->first];
}

RowId FleetRecords::newRecord()
{
    // A freed id is reused last-in first-out; its record was emptied by erase.
    if (!freeIds_.empty()) {
        const RowId id = freeIds_.back();
        freeIds_.pop_back();
        return id;
    }
    records_.emplace_back();
    // The position is a placeholder until placeRows numbers the row.
    positions_.push_back(0);
    return static_cast<RowId>(records_.size() - 1);
}

void FleetRecords::enter(Record& record)
{
    // Everything but the cells is reset, so nothing of the row's earlier reading survives.
    TableRow cells = std::move(record.cells);
    record = {};
    record.cells = std::move(cells);
    // Counted before the blank check, so blank and unread rows still take their lines in the
    // table.
    record.tableLines = lineBreaksIn(record.cells);
    const std::vector<std::string_view> views = viewsOf(record.cells);
    const CsvRecord row{0, views};
    if (!form_ || row.blank())
        return;
    Messages held([&record](HeldMessage message) { record.messages.push_back(std::move(message)); });
    // A row whose cells the form cannot take is an error row with no ship and no index keys.
    if (!form_->readCells(row, held)) {
        record.kind = RowKind::unread;
        return;
    }
    const FormState& ship = form_->enter(0, held);
    reportFieldProblems(ship, 0, held);
    record.kind = RowKind::ship;
    const ShipRequest& request = ship.request();
    record.sceneName = request.sceneName;
    // The registration is interned in registrationTexts_, so the view stays valid while records
    // are reset or erased; that set is only added to here.
    record.regload = *registrationTexts_.insert(ship.texts().regload).first;
    record.shipText = ship.texts().ship;
    // A ship text ending with its target line has no line break of its own.
    if (!record.shipText.ends_with(kLineBreak))
        record.shipText += kLineBreak;
    record.shipLines = scriptLinesIn(record.shipText);
    record.map = {request.insertOrder, request.playerShip, resolve(request).isHulk};
}

void FleetRecords::index(RowId id)
{
    const Record& record = records_[id];
    // Blank rows count toward nothing and are in no index.
    if (record.kind == RowKind::blank)
        return;
    ++nonBlankRows_;
    // Unread rows count as non-blank as well as unread, but carry no keys.
    if (record.kind == RowKind::unread) {
        ++unreadRows_;
        return;
    }
    sceneNames_.add(record.sceneName, id);
    registrations_.add(record.regload, id);
}

// Mirrors index(); it must run while the record still holds what index() saw.
void FleetRecords::unindex(RowId id)
{
    const Record& record = records_[id];
    if (record.kind == RowKind::blank)
        return;
    --nonBlankRows_;
    if (record.kind == RowKind::unread) {
        --unreadRows_;
        return;
    }
    sceneNames_.remove(record.sceneName, id);
    registrations_.remove(record.regload, id);
}

bool FleetRecords::notable(RowId id) const
{
    const Record& record = records_[id];
    // A blank row is always flagged, and writeMessages decides by its position whether to report
    // it.
    if (record.kind == RowKind::blank || !record.messages.empty())
        return true;
    if (record.kind != RowKind::ship)
        return false;
    // The first ship of a sceneName is the one the others are told of.
    const RowsByKey::Users* users = sceneNames_.find(record.sceneName);
    return users && users->first != id;
}

void FleetRecords::refreshNotable(std::size_t row) { notable_[row] = notable(order_[row]) ? 1 : 0; }

void FleetRecords::placeRows(std::size_t from)
{
    for (std::size_t row = from; row < order_.size(); ++row)
        positions_[order_[row]] = static_cast<std::uint32_t>(row);
}

// Rebuilds both line sums from every row, unlike swapRows, which adjusts them in place.
void FleetRecords::sumLines()
{
    std::vector<std::uint32_t> ship(order_.size());
    std::vector<std::uint32_t> table(order_.size());
    for (std::size_t row = 0; row < order_.size(); ++row) {
        ship[row] = records_[order_[row]].shipLines;
        table[row] = records_[order_[row]].tableLines;
    }
    shipLines_.assign(ship);
    tableLines_.assign(table);
}

void FleetRecords::orderRegistrations()
{
    // Each row indexes one registration, so the first rows differ and the sort orders the
    // registrations by the row of their first ship.
    std::vector<std::pair<std::uint32_t, std::string_view>> firsts;
    registrations_.forEach([&](std::string_view regload, const RowsByKey::Users& users) {
        firsts.emplace_back(positions_[users.first], regload);
    });
    std::sort(firsts.begin(), firsts.end());
    head_.clear();
    for (const auto& [row, regload] : firsts) {
        head_ += regload;
        head_ += kLineBreak;
    }
    // The empty line closing the head; with two registrations headLines_ becomes 3.
    head_ += kLineBreak;
    headLines_ = scriptLinesIn(head_);
}

std::optional<std::size_t> FleetRecords::lastNonBlankRow() const
{
    // While a failure holds, only the rows read before it are searched.
    for (std::size_t row = failure_ ? readRows_ : order_.size(); row-- > 0;) {
        if (records_[order_[row]].kind != RowKind::blank)
            return row;
    }
    return std::nullopt;
}

// The table is now the one its own text writes: nothing more of the file it
// came from is true of it.
void FleetRecords::changed()
{
    failure_.reset();
    lines_.header = 1;
    lines_.firstRow = 2 + lineBreaksIn(header_);
}

} // namespace valdrek::fleet
