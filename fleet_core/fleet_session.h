#pragma once

#include "fleet_changes.h"
#include "fleet_records.h"
#include "map_rows.h"
#include "mission.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace valdrek::fleet {

// A message of the batch, and the cell it names in the table held (-1: none).
struct FleetMessage {
    std::string text; // the line valdrek-batch writes, without its line break
    std::ptrdiff_t row; // a row of the table
    std::ptrdiff_t column; // into FleetSession::header()
    bool isError;
};

// What valdrek-batch says of the table held.
struct FleetOutcome {
    std::vector<FleetMessage> messages;
    int status = 0; // the exit status: 2 when there is an error, and then no script
};

// A fleet opened as a table of cells that can be edited, and what the batch
// makes of it after each change: its script, its messages, its map. A
// mission script opens as the table its ships read back to. Every edit is one
// step that can be undone. Holds no file: the page opens dropped or pasted bytes.
class FleetSession {
public:
    struct OpenOptions {
        std::string encoding; // of a table without a byte-order mark; empty: UTF-8
        std::optional<char> separator; // none: the header row decides
    };

    // Edits remembered for undo, at least.
    static constexpr std::size_t kUndoSteps = 1000;

    explicit FleetSession(Audience audience = Audience::commandLine);

    // Whether the bytes open as a table, as opensAsTable() decides
    // (table_or_script.h); otherwise they open as a mission script.
    static bool looksLikeTable(std::string_view bytes, const OpenOptions& options);

    // `name` is the file's name in messages. Forgets the edits before.
    void open(std::string_view bytes, std::string name, const OpenOptions& options);
    // A table kept from before (as tableText() wrote it) with the mission it
    // came from, held again as when it was opened; a mission that no longer
    // reads leaves the table alone, with its messages.
    void openKept(std::string_view table, std::string name, std::string_view mission, std::string missionName,
        const OpenOptions& missionOptions);

    // Edits. Cells past a row's end make it longer.
    void setCell(std::size_t row, std::size_t column, std::string text);
    // The block's rows go from `row` on, each from `column` on; rows past
    // the table's end are added.
    void setCells(std::size_t row, std::size_t column, std::vector<TableRow> block);
    void insertRows(std::size_t at, std::vector<TableRow> rows);
    // Rows with the form's initial values; a fleet with no header gets every column.
    void insertShips(std::size_t at, std::size_t count);
    void addShip() { insertShips(rowCount(), 1); }
    // Each copy right after the rows copied, with a sceneName no ship has.
    void duplicateRows(std::size_t first, std::size_t count);
    void deleteRows(std::size_t first, std::size_t count);
    // The rows end up starting at `to`.
    void moveRows(std::size_t first, std::size_t count, std::size_t to);
    void sortRows(std::size_t column, bool descending);
    void setHeaderCell(std::size_t column, std::string text);
    // Rows given whole, each to its place, as one edit.
    struct RowCells {
        std::size_t row;
        TableRow cells;
    };
    void setRows(std::vector<RowCells> rows);
    // False when there is nothing to undo or redo.
    bool undo();
    bool redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }

    // Whether the bytes opened, with no encoding named and no byte-order
    // mark, are not UTF-8: an encoding must be named to read them.
    bool openedNotUtf8() const { return notUtf8_; }

    // What the last edit, undo or redo did to the rows.
    const RowSplice& lastChange() const { return lastChange_; }

    const std::vector<std::string>& header() const { return records_.header(); }
    std::size_t rowCount() const { return records_.size(); }
    const TableRow& row(std::size_t row) const { return records_.cells(row); }
    // The line each row starts on, in the text the messages name.
    std::size_t rowNumber(std::size_t row) const { return records_.lineOf(row); }
    std::vector<std::size_t> rowNumbers() const;
    const FleetOutcome& outcome() const { return outcome_; }

    // What valdrek-batch writes: the script, empty when there is an error.
    std::string script() const;
    // The map --map draws, empty when there is an error. Drawn only when
    // asked for: a large fleet's map costs more than all the rest.
    std::string map() const;
    // Each row's ship as the page's map draws it, kept after every change.
    const MapRows& mapRows() const { return mapRows_; }
    // The records the map rows were taken from.
    const FleetRecords& records() const { return records_; }
    // The table as the batch reads it: UTF-8 with a byte-order mark, commas, CR LF.
    std::string tableText() const;

    // The script as shown: while an error holds, the last one written
    // before it, which is then stale; none when there was none.
    bool scriptIsStale() const { return outcome_.status != 0 && !staleLineStarts_.empty(); }
    std::size_t shownScriptLineCount() const;
    // Lines first .. first + count - 1, without their line breaks; valid until the next change.
    std::vector<std::string_view> shownScriptLines(std::size_t first, std::size_t count) const;
    // The lines of the row's ship text in the script, first and past the last.
    std::optional<std::pair<std::size_t, std::size_t>> shipLines(std::size_t row) const;

    // A script opened is held as a mission, to be written again whole.
    bool holdsMission() const { return mission_.has_value(); }
    // The file it was opened from, and its size.
    const std::string& missionName() const { return missionName_; }
    std::size_t missionLineCount() const { return mission_ ? mission_->lineCount() : 0; }
    std::size_t missionShipCount() const { return mission_ ? mission_->ships().size() : 0; }
    // The mission with the table's ships, every other line as it was (see
    // Mission::write); nothing while the table has an error or when the
    // ships cannot be written into it, which `messages` then say.
    std::optional<std::string> missionText(std::vector<FleetMessage>& messages) const;

private:
    enum class Step { edit, undo, redo };

    void takeTable(std::string_view text, const OpenOptions& options);
    // The lines of the table from `fromLine` on, each a row of its text cut at the separator.
    void appendRawRows(
        std::string_view bytes, const OpenOptions& options, std::size_t fromLine, std::vector<TableRow>& rows) const;
    void edit(std::vector<FleetChange> changes);
    // After the history moved: what is shown follows.
    void stepped(const RowSplice& splice, Step step, bool hadErrors);
    void writeOutcome();
    // Messages with their rows and columns in the table held.
    Messages messagesOfTable(std::vector<FleetMessage>& list) const;
    bool hasErrors() const { return unread_ || records_.hasErrors(); }

    Audience audience_;
    std::string name_;
    FleetRecords records_;
    FleetHistory history_{kUndoSteps};
    RowSplice lastChange_;
    std::vector<FleetMessage> openingMessages_; // about the bytes opened, until the first edit
    std::optional<Mission> mission_;
    std::string missionName_;
    std::vector<FleetMessage> missionMessages_; // about its lines, true while it is held
    bool unread_ = false; // the bytes opened could not be read as a table, until the first edit
    bool notUtf8_ = false;
    FleetOutcome outcome_;
    MapRows mapRows_;
    std::string staleScript_; // the last script written without error, while an error holds
    std::vector<std::size_t> staleLineStarts_;
};

} // namespace valdrek::fleet
