#pragma once

#include "fleet.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace valdrek::fleet {

// A message of the batch, and the cell it names in the table held (-1: none).
struct FleetMessage {
    std::string text; // the line valdrek-batch writes, without its line break
    std::ptrdiff_t row; // into FleetSession::rows()
    std::ptrdiff_t column; // into FleetSession::header()
    bool isError;
};

// What valdrek-batch makes of the table held.
struct FleetOutcome {
    std::string script; // empty when there is an error
    std::vector<FleetMessage> messages;
    std::vector<std::size_t> rowNumbers; // the line each row starts on, in the text the messages name
    int status = 0; // the exit status
};

// A fleet opened as a table of cells that can be edited, and what the batch
// makes of it after each change. A mission script opens as the table its
// ships read back to. Holds no file: the page opens dropped or pasted bytes.
class FleetSession {
public:
    struct OpenOptions {
        std::string encoding; // of a table without a byte-order mark; empty: UTF-8
        std::optional<char> separator; // none: the header row decides
    };

    // Whether the bytes open as a table: the first line holding something
    // names a column, split by any separator the batch takes.
    // Otherwise they open as a mission script.
    static bool looksLikeTable(std::string_view bytes, const OpenOptions& options);

    // `name` is the file's name in messages.
    void open(std::string_view bytes, std::string name, const OpenOptions& options);
    void setCell(std::size_t row, std::size_t column, std::string text);
    // A row with the form's initial values; a fleet with no header gets every column.
    void addShip();

    const std::vector<std::string>& header() const { return header_; }
    const std::vector<std::vector<std::string>>& rows() const { return rows_; }
    const FleetOutcome& outcome() const { return outcome_; }
    // The map --map draws, empty when there is an error. Drawn only when
    // asked for: a large fleet's map costs more than all the rest.
    std::string map() const;

    // The table as the batch reads it: UTF-8 with a byte-order mark, commas, CR LF.
    std::string tableText() const;

private:
    void takeTable(std::string_view text, const OpenOptions& options);
    void convert(std::string_view text, const OpenOptions& options, std::vector<std::size_t> rowNumbers);
    void runEdited();
    std::string tableText(std::vector<std::size_t>* rowNumbers) const;

    std::string name_;
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
    FleetOutcome outcome_;
    fleet_map::Fleet fleet_;
};

} // namespace valdrek::fleet
