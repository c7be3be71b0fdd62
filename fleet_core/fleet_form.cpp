/*
 * Maps a table's header onto form fields and turns each later row into a filled form, reporting
 * every cell it cannot use. fromHeader resolves each header cell to a field definition, keeping a
 * null entry for the missionLine column, and rejects the header on any unknown or repeated name.
 * For each row, readCells checks the width, then fill screens each cell for faults and stores it
 * through the field's member pointer, as text or as a parsed box value. enter then runs the filled
 * request through the form. detectSeparator picks the separator by trial-splitting the header with
 * a small quote-aware splitter.
 */
#include "fleet_form.h"

#include "cell_text.h"
#include "columns.h"
#include "quoted_text.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>
#include <variant>

namespace valdrek::fleet {
namespace {

template <class... Visitors> struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

std::string counted(std::size_t count, std::string_view noun)
{
    // counted(1, "cell") gives "1 cell", and counted(3, "cell") gives "3 cells".
    return std::to_string(count) + ' ' + std::string(noun) + (count == 1 ? "" : "s");
}

bool equalsIgnoringCase(std::string_view text, std::string_view upper)
{
    // upper must already be upper case. Only ASCII a-z in text is folded, and the lengths must
    // match.
    return std::equal(text.begin(), text.end(), upper.begin(), upper.end(),
        [](char c, char u) { return (c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) == u; });
}

// As the window's box holds it, or as a spreadsheet writes a truth value.
std::optional<bool> boxValue(std::string_view cell)
{
    // An empty cell counts as unticked; "true", "True" and "TRUE" all count as ticked.
    if (cell.empty() || cell == "0" || equalsIgnoringCase(cell, "FALSE"))
        return false;
    if (cell == "1" || equalsIgnoringCase(cell, "TRUE"))
        return true;
    // Anything else, such as "yes" or "2", is not a box value.
    return std::nullopt;
}

struct FaultReport {
    CellFault fault;
    MessageKind kind;
    std::string_view text;
};

// reportFault looks up each fault other than none in this table and uses the entry it finds
// without checking for the end.
constexpr std::array kFaultReports{
    FaultReport{CellFault::notUtf8, MessageKind::notUtf8, "The cell is not UTF-8 text: "},
    FaultReport{CellFault::lineBreak, MessageKind::lineBreak,
        "The cell holds a line break, and a form field holds one line: remove it."},
    FaultReport{CellFault::controlCharacter, MessageKind::controlCharacter,
        "The cell holds a control character, which the script cannot take: remove it."},
};

// Whether the cell can go into a one-line field at all.
bool reportFault(std::string_view cell, std::string_view column, std::size_t row, Audience audience, Messages& messages)
{
    const CellFault fault = cellFault(cell);
    if (fault == CellFault::none)
        return true;
    const auto* report = std::find_if(
        kFaultReports.begin(), kFaultReports.end(), [fault](const FaultReport& r) { return r.fault == fault; });
    messages.error(report->kind, {row, column}, [&] {
        std::string text = quoted(cell) + ": " + std::string(report->text);
        // Only the encoding message ends with a hint, which names the encoding for the audience.
        if (fault == CellFault::notUtf8)
            text.append(nameTheEncoding(audience)).append(", or save it as \"CSV UTF-8\".");
        return text;
    });
    return false;
}

} // namespace

// Reads only the header line. A doubled quote inside quotes counts as one quote, and the first
// line break outside quotes ends the scan.
std::size_t columnsNamedInHeader(std::string_view text, char separator)
{
    std::size_t count = 0;
    std::string cell;
    const auto endCell = [&] {
        // A cell counts only when findField knows its name.
        count += findField(cell) != nullptr;
        cell.clear();
    };
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            if (inQuotes && i + 1 < text.size() && text[i + 1] == '"')
                cell += text[++i];
            else
                inQuotes = !inQuotes;
        } else if (!inQuotes && c == separator) {
            endCell();
        } else if (!inQuotes && (c == '\r' || c == '\n')) {
            break;
        } else {
            cell += c;
        }
    }
    // The last cell has no separator after it, so it is ended here.
    endCell();
    return count;
}

char detectSeparator(std::string_view tableStart)
{
    char best = ',';
    std::size_t bestCount = 0;
    // Strict > keeps the earlier separator on a tie, so ties go to comma, then semicolon. For
    // three known names joined by semicolons, comma finds one unknown cell (0) and semicolon finds
    // 3, so semicolon wins.
    for (const char separator : {',', ';', '\t'}) {
        const std::size_t count = columnsNamedInHeader(tableStart, separator);
        if (count > bestCount) {
            best = separator;
            bestCount = count;
        }
    }
    return best;
}

std::optional<FleetForm> FleetForm::fromHeader(const CsvRecord& header, Messages& messages, Audience audience)
{
    std::vector<const FieldDefinition*> columns;
    std::unordered_set<const FieldDefinition*> named;
    std::optional<std::size_t> missionLine;
    bool usable = true;
    for (std::size_t cell = 0; cell < header.cells.size(); ++cell) {
        const std::string_view name = header.cells[cell];
        const FieldDefinition* column = findField(name);
        const auto at = static_cast<std::ptrdiff_t>(cell);
        // missionLine is matched by name before any field lookup. A repeat is reported, and the
        // later index is kept.
        if (name == kMissionLineColumn) {
            if (missionLine) {
                messages.error(MessageKind::repeatedColumn, {header.row, kMissionLineColumn, at},
                    "The column is named twice: keep one.");
                usable = false;
            }
            missionLine = cell;
        } else if (!column) {
            messages.error(MessageKind::unknownColumn, {header.row, {}, at},
                [&] { return "Unknown column " + quoted(name) + ": the columns are " + columnNameList() + '.'; });
            usable = false;
        } else if (!named.insert(column).second) {
            messages.error(
                MessageKind::repeatedColumn, {header.row, column->column, at}, "The column is named twice: keep one.");
            usable = false;
        }
        // Every cell gets an entry, null where no field is found, so columns_ lines up index for
        // index with each row's cells.
        columns.push_back(column);
    }
    // All cells are checked before the header is refused, so each bad name is reported.
    if (!usable)
        return std::nullopt;
    return FleetForm(std::move(columns), missionLine, audience);
}

bool FleetForm::readCells(const CsvRecord& row, Messages& messages)
{
    // A row of the wrong width is reported once, and none of its cells is read.
    if (row.cells.size() != columns_.size()) {
        messages.error(MessageKind::rowWidth, {row.row, {}}, [&] {
            return counted(row.cells.size(), "cell") + ", but the header names " + counted(columns_.size(), "column")
                + ": give every row one cell per column.";
        });
        return false;
    }
    bool usable = true;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i])
            usable = fill(*columns_[i], row.cells[i], row.row, messages) && usable;
    }
    return usable;
}

bool FleetForm::fill(const FieldDefinition& column, std::string_view cell, std::size_t row, Messages& messages)
{
    // A faulty cell is reported and not stored.
    if (!reportFault(cell, column.column, row, audience_, messages))
        return false;
    return std::visit(Overloaded{
                          [&](std::string ShipRequest::*text) {
                              (cells_.*text).assign(cell);
                              return true;
                          },
                          [&](bool ShipRequest::*box) {
                              // Parsed with boxValue, so the cell's case does not matter for TRUE
                              // and FALSE.
                              const std::optional<bool> value = boxValue(cell);
                              if (!value) {
                                  messages.error(MessageKind::boxValue, {row, column.column}, [&] {
                                      return quoted(cell)
                                          + " is no box value: use 1 or TRUE for ticked, 0, FALSE or nothing for "
                                            "unticked.";
                                  });
                                  return false;
                              }
                              cells_.*box = *value;
                              return true;
                          },
                      },
        column.member);
}

// The player's ship takes no order: the form's rules untick the order box.
const FormState& FleetForm::enter(std::size_t row, Messages& messages)
{
    form_.enterAsOpened(cells_);
    // The cell asked for an order, but the form's result has none.
    if (cells_.insertOrder && !form_.request().insertOrder) {
        messages.warning(MessageKind::orderOnPlayerShip, {row, "insertOrder"},
            "insertOrder 1 with playerShip 1: the player's ship takes no order, none is written.");
    }
    return form_;
}

SeparatorChoice separatorChoice(std::optional<char> given)
{
    // A given separator wins. Otherwise the returned callable inspects the table start it is
    // handed.
    return [given](std::string_view start) { return given ? *given : detectSeparator(start); };
}

} // namespace valdrek::fleet
