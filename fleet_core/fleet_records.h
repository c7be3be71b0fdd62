#pragma once

#include "csv_reader.h"
#include "fleet.h"
#include "fleet_form.h"
#include "line_index.h"
#include "map_ship.h"
#include "messages.h"
#include "rows_by_key.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace valdrek::fleet {

using TableRow = std::vector<std::string>;

// Where the rows of a table stand in its text, for the messages' line numbers.
struct TableLines {
    std::size_t header = 1; // the header row's line
    std::size_t firstRow = 2; // the line after the header row
};

// A fleet held as rows of cells, each beside what it made when it was
// entered: its messages, its ship text and registration, what the map needs.
// A change to a row enters that row alone; what depends on other rows (a
// sceneName used twice, the order of the registrations, blank rows before a
// ship, every later line number) is kept in indexes, so an edit costs that
// row, not the fleet. What the records give is what valdrek-batch gives for
// the same table: the same script and the same messages.
class FleetRecords {
public:
    explicit FleetRecords(Audience audience = Audience::commandLine);
    FleetRecords(const FleetRecords&) = delete;
    FleetRecords& operator=(const FleetRecords&) = delete;

    // Every row entered anew. `failure`: the table could not be read past its
    // last row, which the messages say until the next change.
    void assign(std::vector<std::string> header, std::vector<TableRow> rows, TableLines lines,
        std::optional<CsvFailure> failure = std::nullopt);
    // The same, where the rows from `readRows` on are what followed the
    // failure, cut as they could be: the messages leave them out, as the
    // batch does, until the next change.
    void assign(std::vector<std::string> header, std::vector<TableRow> rows, TableLines lines, CsvFailure failure,
        std::size_t readRows);

    const std::vector<std::string>& header() const { return header_; }
    std::size_t size() const { return order_.size(); }
    const TableRow& cells(std::size_t row) const { return records_[order_[row]].cells; }

    // Each of these renumbers the lines as the table's own text numbers them.
    void setHeader(std::vector<std::string> header); // every row entered again
    // The rows from `at` on take the cells given, which get the cells they had.
    void swapRows(std::size_t at, std::vector<TableRow>& rows);
    void insert(std::size_t at, std::vector<TableRow> rows);
    std::vector<TableRow> erase(std::size_t first, std::size_t count); // the rows taken out
    // The rows first .. first + count - 1 end up starting at `to`.
    void move(std::size_t first, std::size_t count, std::size_t to);
    // Row i becomes what row order[i] was; `order` holds every row once.
    void reorder(std::span<const std::size_t> order);

    // The line the row starts on in the table's text.
    std::size_t lineOf(std::size_t row) const;
    // The row on or before `line`; nothing before the first row.
    std::optional<std::size_t> rowAtLine(std::size_t line) const;
    const TableLines& lines() const { return lines_; }

    // The batch's messages about the table, in its order.
    void writeMessages(Messages& messages) const;
    bool hasErrors() const;

    // The script valdrek-batch writes: the registrations, each once in the
    // order of their first ship, an empty line, then the ship texts.
    // Meaningful while there is no error.
    std::size_t scriptLineCount() const;
    // Lines first .. first + count - 1, each without its line break.
    std::vector<std::string_view> scriptLines(std::size_t first, std::size_t count) const;
    std::string scriptText() const;
    // The script lines of the row's ship text, first and past the last; nothing
    // for a row that writes no ship.
    std::optional<std::pair<std::size_t, std::size_t>> shipLines(std::size_t row) const;

    // A row that writes a ship, as the records hold it.
    struct ShipOfRow {
        std::size_t line; // the row's line in the table's text
        const TableRow& cells;
        std::string_view shipText; // ending in a line break
        std::string_view regload;
    };
    // Each row that writes a ship, in table order. Meaningful while there is no error.
    void forEachShip(const std::function<void(const ShipOfRow&)>& take) const;

    // The ships as the map draws them, in table order.
    fleet_map::Fleet mapFleet() const;
    // The ships of rows first .. first + count - 1 as the map draws them, each
    // given with its row; rows that write no ship are left out. The ship's
    // texts hold until `visit` returns.
    void forEachMapShip(std::size_t first, std::size_t count,
        const std::function<void(std::size_t row, const fleet_map::MapShip& ship)>& visit) const;
    // The row of the first ship with this sceneName: the one an order with it as target points at.
    std::optional<std::size_t> firstShipNamed(std::string_view sceneName) const;
    // The row's identity, which stays with it wherever it moves while it is in the table.
    RowId idOf(std::size_t row) const { return order_[row]; }
    // The sceneName the row's ship has; empty for a row that writes no ship.
    std::string_view sceneNameOf(std::size_t row) const { return records_[order_[row]].sceneName; }

    // Whether a sceneName is a ship's in the fleet.
    bool hasSceneName(std::string_view sceneName) const { return sceneNames_.find(sceneName) != nullptr; }

private:
    enum class RowKind : std::uint8_t {
        blank, // no ship is written, and the batch says so when a ship follows
        unread, // a cell cannot go into the form: an error
        ship,
    };

    // What the map needs beyond the row's cells: the boxes after the form's interlocks.
    struct MapFacts {
        bool insertOrder = false;
        bool playerShip = false;
        bool hulk = false;
    };

    struct Record {
        TableRow cells;
        RowKind kind = RowKind::blank;
        std::uint32_t tableLines = 0; // line breaks inside its cells
        std::vector<HeldMessage> messages; // its own, in the batch's order
        // A ship's:
        std::string sceneName;
        std::string_view regload; // one of registrationTexts_
        std::string shipText; // ending in a line break
        std::uint32_t shipLines = 0;
        MapFacts map;
    };

    RowId newRecord();
    // Every row entered again, as for a new header.
    void enterAll();
    void enter(Record& record);
    // Puts the row into the indexes, or takes it out.
    void index(RowId id);
    void unindex(RowId id);
    // Whether the messages must look at the row: what they say of it may have changed.
    bool notable(RowId id) const;
    void refreshNotable(std::size_t row);
    // After rows were added, removed or moved: where each row from `from` on stands.
    void placeRows(std::size_t from);
    void sumLines();
    void orderRegistrations();
    std::optional<std::size_t> lastNonBlankRow() const;
    void changed();

    Audience audience_;
    std::vector<std::string> header_;
    std::optional<FleetForm> form_; // none when the header cannot be read
    std::vector<HeldMessage> headerMessages_;
    std::optional<CsvFailure> failure_;
    std::size_t readRows_ = 0; // while failure_ holds: the rows read before it
    TableLines lines_;

    std::vector<Record> records_; // by RowId
    std::vector<RowId> freeIds_;
    std::vector<RowId> order_; // by row
    std::vector<std::uint32_t> positions_; // by RowId: its row
    std::vector<std::uint8_t> notable_; // by row

    // Every registration text met, kept once: a few per ship type.
    std::unordered_set<std::string, RowsByKey::Hash, std::equal_to<>> registrationTexts_;
    RowsByKey sceneNames_;
    RowsByKey registrations_;
    std::string head_; // the registrations by their first ship, and the empty line
    std::size_t headLines_ = 1;
    LineIndex shipLines_; // by row
    LineIndex tableLines_; // by row: the line breaks inside cells
    std::size_t nonBlankRows_ = 0;
    std::size_t unreadRows_ = 0;
};

} // namespace valdrek::fleet
