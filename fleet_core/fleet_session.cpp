#include "fleet_session.h"

#include "csv_reader.h"
#include "csv_writer.h"
#include "field_table.h"
#include "fleet_form.h"
#include "fleet_map.h"
#include "fleet_reading.h"
#include "script_table.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace valdrek::fleet {
namespace {

// The input, decoded from `encoding`; nothing when that encoding is unknown, which is reported.
std::unique_ptr<TableInput> decodedInput(std::string_view bytes, std::string_view encoding, Messages& messages)
{
    std::unique_ptr<TableInput> input = tableOfBytes(bytes);
    return takeEncoding(*input, encoding, messages) ? std::move(input) : nullptr;
}

// The messages in the order written, the place of each as given.
class MessageList {
public:
    explicit MessageList(std::string name)
        : messages_([this](const MessageLine& line) { lines_.push_back({std::string(line.text), line.place, line.isError}); },
            false, std::move(name))
    {
    }

    struct Line {
        std::string text;
        std::size_t row;
        std::string column;
        bool isError;

        Line(std::string t, const Place& place, bool error)
            : text(std::move(t))
            , row(place.row)
            , column(place.column)
            , isError(error)
        {
        }
    };

    Messages& messages() { return messages_; }
    std::vector<Line> finish()
    {
        messages_.finish();
        return std::move(lines_);
    }

private:
    std::vector<Line> lines_;
    Messages messages_;
};

std::string stemOf(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

void appendRow(std::string& text, const std::vector<std::string>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i != 0)
            text += ',';
        appendCsvCell(text, cells[i]);
    }
    text += kTableRowEnd;
}

} // namespace

bool FleetSession::looksLikeTable(std::string_view bytes, const OpenOptions& options)
{
    MessageList ignored({});
    const std::unique_ptr<TableInput> input = decodedInput(bytes, options.encoding, ignored.messages());
    if (!input)
        return true; // the table's reading says what is wrong
    std::string_view text = input->read();
    text.remove_prefix(std::min(text.find_first_not_of("\r\n"), text.size()));
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    for (const char separator : {',', ';', '\t'}) {
        for (std::size_t begin = 0; begin <= line.size();) {
            const std::size_t end = std::min(line.find(separator, begin), line.size());
            std::string_view cell = line.substr(begin, end - begin);
            if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
                cell = cell.substr(1, cell.size() - 2);
            if (findField(cell))
                return true;
            begin = end + 1;
        }
    }
    return false;
}

void FleetSession::open(std::string_view bytes, std::string name, const OpenOptions& options)
{
    name_ = std::move(name);
    header_.clear();
    rows_.clear();
    outcome_ = {};
    fleet_ = {};
    if (looksLikeTable(bytes, options)) {
        takeTable(bytes, options);
        return;
    }
    // A script becomes the table --to-table writes, named as Save Table names it.
    MessageList read(name_);
    std::string table = tableHead();
    if (const std::unique_ptr<TableInput> input = decodedInput(bytes, options.encoding, read.messages()))
        readTableOfScript(*input, [&table](std::string_view rows) { table += rows; return true; }, read.messages());
    const bool readWhole = !read.messages().hasErrors();
    std::vector<FleetMessage> scriptMessages;
    for (MessageList::Line& line : read.finish())
        scriptMessages.push_back({std::move(line.text), -1, -1, line.isError});
    if (!readWhole) {
        outcome_.messages = std::move(scriptMessages);
        outcome_.status = 2;
        return;
    }
    name_ = stemOf(name_) + ".csv";
    takeTable(table, {});
    outcome_.messages.insert(outcome_.messages.begin(), std::make_move_iterator(scriptMessages.begin()),
        std::make_move_iterator(scriptMessages.end()));
}

void FleetSession::setCell(std::size_t row, std::size_t column, std::string text)
{
    if (row >= rows_.size())
        return;
    std::vector<std::string>& cells = rows_[row];
    if (column >= cells.size())
        cells.resize(column + 1);
    cells[column] = std::move(text);
    runEdited();
}

void FleetSession::addShip()
{
    if (header_.empty()) {
        for (const FieldDefinition& field : kFieldTable)
            header_.emplace_back(field.column);
    }
    const ShipRequest initial;
    std::vector<std::string>& cells = rows_.emplace_back();
    for (const std::string& column : header_) {
        const FieldDefinition* field = findField(column);
        if (!field)
            cells.emplace_back();
        else if (const std::string* text = textOf(initial, *field))
            cells.push_back(*text);
        else
            cells.emplace_back(*boxOf(initial, *field) ? "1" : "0");
    }
    runEdited();
}

std::string FleetSession::tableText() const { return tableText(nullptr); }

std::string FleetSession::map() const
{
    std::string map;
    if (outcome_.status == 0)
        fleet_map::writeFleetMap(fleet_, [&map](std::string_view piece) { map += piece; });
    return map;
}

std::string FleetSession::tableText(std::vector<std::size_t>* rowNumbers) const
{
    std::string text(kTableByteOrderMark);
    appendRow(text, header_);
    std::size_t line = countLineBreaks(text); // the header row's last line
    for (const std::vector<std::string>& cells : rows_) {
        const std::size_t begin = text.size();
        appendRow(text, cells);
        if (rowNumbers)
            rowNumbers->push_back(++line);
        line += countLineBreaks(std::string_view(text).substr(begin)) - 1;
    }
    return text;
}

// The grid holds every record after the header, blank ones included, as the
// batch numbers them; then the batch runs on the same text.
void FleetSession::takeTable(std::string_view text, const OpenOptions& options)
{
    std::vector<std::size_t> rowNumbers;
    MessageList ignored({});
    if (const std::unique_ptr<TableInput> input = decodedInput(text, options.encoding, ignored.messages())) {
        CsvReader reader(*input, separatorChoice(options.separator));
        bool hasHeader = false;
        while (const std::optional<CsvRecord> record = reader.next()) {
            if (!hasHeader) {
                hasHeader = !record->cells.empty();
                if (hasHeader)
                    header_.assign(record->cells.begin(), record->cells.end());
                continue;
            }
            rows_.emplace_back(record->cells.begin(), record->cells.end());
            rowNumbers.push_back(record->row);
        }
    }
    convert(text, options, std::move(rowNumbers));
}

void FleetSession::runEdited()
{
    std::vector<std::size_t> rowNumbers;
    const std::string text = tableText(&rowNumbers);
    convert(text, {}, std::move(rowNumbers));
}

void FleetSession::convert(std::string_view text, const OpenOptions& options, std::vector<std::size_t> rowNumbers)
{
    MessageList list(name_);
    Messages& messages = list.messages();
    std::string ships;
    ScriptWriter writer([&ships](std::string_view piece) {
        ships += piece;
        return true;
    });
    fleet_ = {};
    if (const std::unique_ptr<TableInput> input = decodedInput(text, options.encoding, messages))
        readFleet(*input, options.separator, {&writer, &fleet_}, messages);

    FleetOutcome outcome;
    outcome.status = messages.hasErrors() ? 2 : 0;
    if (outcome.status == 0) {
        writer.finishShipsAndTakeWriteError();
        outcome.script = writer.head() + ships;
    }
    for (MessageList::Line& line : list.finish()) {
        std::ptrdiff_t row = -1;
        if (line.row != 0) {
            const auto after = std::upper_bound(rowNumbers.begin(), rowNumbers.end(), line.row);
            row = after - rowNumbers.begin() - 1;
        }
        const auto column = std::find(header_.begin(), header_.end(), line.column);
        outcome.messages.push_back({std::move(line.text), row,
            line.column.empty() || column == header_.end() ? -1 : column - header_.begin(), line.isError});
    }
    outcome.rowNumbers = std::move(rowNumbers);
    outcome_ = std::move(outcome);
}

} // namespace valdrek::fleet
