#pragma once

#include "composer.h"
#include "fleet_records.h"
#include "messages.h"
#include "script_reader.h"
#include "ship_request.h"
#include "text_encoding.h"
#include "text_sink.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace valdrek::fleet {

// A mission script held whole: its bytes cut into lines, and what Valdrek
// reads of it (its ships, where each model is registered), so that it can
// be written again with the ships of a table, every other line as it was.
class Mission {
public:
    struct Ship {
        std::size_t firstLine; // its CREATE_SHIP line, which names it in a table's missionLine
        std::size_t lastLine;
        std::vector<LineRange> keptLines; // lines Valdrek does not write, between them
        ShipRequest request; // what its lines read as
    };

    // Reads the mission's bytes, in `encoding` (empty: UTF-8) unless a
    // byte-order mark says otherwise, as --to-table reads a script; `take`
    // gets each ship's row under scriptTableColumns() (none: not asked for); `kept` is how the
    // messages word the lines kept. Nothing when it has an error, which the
    // messages say.
    static std::optional<Mission> read(std::string bytes, std::string_view encoding, KeptLines kept,
        const std::function<void(std::vector<std::string> row)>& take, Messages& messages);

    std::size_t lineCount() const { return lines_.size(); }
    const std::vector<Ship>& ships() const { return ships_; }
    // The ship whose CREATE_SHIP line is `line`; null for none.
    const Ship* shipAt(std::size_t line) const;

    // A ship of the table, to be written into the mission.
    struct TableShip {
        std::size_t row; // the table's line, for messages
        // The cell naming the ship it was read from, empty for a new ship;
        // nothing when the table has no missionLine column.
        std::optional<std::string_view> missionLine;
        // The row's cells as read, when the front end has them: a row whose
        // cells are the ship's own is that ship unchanged, found without
        // writing the ship again.
        const ShipRequest* cells = nullptr;
        std::string_view shipText; // as the composer writes it, CR LF
        std::string_view regload;
    };
    // Writes the mission with these ships in place of its own: a ship that
    // writes what its lines read as keeps them byte for byte, a changed ship
    // is written where it stood in the mission's line breaks and encoding,
    // the lines it held that Valdrek does not write right after it, a ship of
    // no table row is taken out, new ships come after the last ship, and a
    // registration a ship needs is added after the last one. False, having
    // written nothing, when a ship cannot be written without guessing; what
    // is wrong is said in the table's or the mission's messages.
    bool write(const std::vector<TableShip>& ships, const TextSink& sink, Messages& table, Messages& mission) const;

private:
    // Which row each of the mission's ships is, and the new ones; false on a fault, which is said.
    bool matchRows(const std::vector<TableShip>& ships, std::vector<const TableShip*>& rowOf,
        std::vector<const TableShip*>& added, Messages& table) const;

    struct Line {
        std::string_view text; // its bytes, without the line break
        std::string_view lineBreak;
    };

    // Held apart, so that the lines' views into it outlive a move of the mission.
    std::unique_ptr<const std::string> bytes_;
    std::string encoding_; // empty: UTF-8
    std::string_view byteOrderMark_;
    std::vector<Line> lines_; // from line 1 at index 0
    std::vector<Ship> ships_; // in line order
    // Each registration text the mission holds, as the composer writes it.
    std::set<std::string, std::less<>> registered_;
    std::size_t lastRegistrationLine_ = 0; // 0: none
    std::string_view lineBreak_; // the one most of its lines end in
};

// A table's ships as they are read, held for a mission to be written with them.
class MissionShips {
public:
    void add(std::size_t row, std::optional<std::string_view> missionLine, const ShipRequest& cells,
        const ScriptTexts& texts);
    // Valid while this lives.
    std::vector<Mission::TableShip> ships() const;

private:
    struct Held {
        std::size_t row;
        std::optional<std::string> missionLine;
        ShipRequest cells;
        ScriptTexts texts;
    };
    std::vector<Held> held_;
};

} // namespace valdrek::fleet
