/*
 * Reads a mission script, keeping its bytes, lines, line breaks, registrations and each ship's
 * line range, then writes it back with the table's rows in place of its ships. read decodes the
 * bytes and splits both the raw and the decoded text into lines, which must agree in number. It
 * also collects the REGLOAD registrations and the commonest line break, and hands each ship it
 * finds to take. write matches rows to ships by their missionLine number, re-encodes only ships
 * whose rows write something new, adds new ships after the last ship and new registrations after
 * the last registration line, and copies all other lines as they were.
 */
#include "mission.h"

#include "cell_text.h"
#include "columns.h"
#include "field_table.h"
#include "fleet_reading.h"
#include "form_state.h"
#include "quoted_text.h"
#include "script_table.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>

namespace valdrek::fleet {
namespace {

// Up to the first space, or the whole line when it has none.
std::string_view firstWord(std::string_view line) { return line.substr(0, line.find(' ')); }

// The text with its CR LF line breaks written as `lineBreak`.
std::string withLineBreaks(std::string_view text, std::string_view lineBreak)
{
    // Example: a, CR LF, b, CR LF written with LF gives a, LF, b, LF; after the last break begin
    // passes the end and the loop stops.
    std::string written;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find(kLineBreak, begin), text.size());
        written += text.substr(begin, end - begin);
        if (end < text.size())
            written += lineBreak;
        begin = end + kLineBreak.size();
    }
    return written;
}

// Whether the two say the same in every column of a table.
bool sameCells(const ShipRequest& a, const ShipRequest& b)
{
    // Each field is either a text or a box, and it is compared as whichever it is.
    return std::all_of(kFieldTable.begin(), kFieldTable.end(), [&](const FieldDefinition& field) {
        if (const std::string* text = textOf(a, field))
            return *text == *textOf(b, field);
        return *boxOf(a, field) == *boxOf(b, field);
    });
}

// Only a whole positive decimal is a line: 12 is, while an empty cell, 0, -3, +12, 12a or a
// leading space is not.
std::optional<std::size_t> lineNumber(std::string_view cell)
{
    std::size_t line = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), line);
    if (error != std::errc() || end != cell.data() + cell.size() || line == 0)
        return std::nullopt;
    return line;
}

} // namespace

std::optional<Mission> Mission::read(std::string bytes, std::string_view encoding, KeptLines kept,
    const std::function<void(std::vector<std::string> row)>& take, Messages& messages)
{
    Mission mission;
    // The bytes live on the heap, so views into them, like the byte order mark, stay put when the
    // Mission is moved.
    mission.bytes_ = std::make_unique<const std::string>(std::move(bytes));
    std::string text;
    text.reserve(mission.bytes_->size());
    {
        const std::unique_ptr<TableInput> input = tableOfBytes(*mission.bytes_);
        input->holdsScript();
        // The page's words go with the page's wording of the lines kept.
        input->addressTo(kept == KeptLines::keptBySaveMission ? Audience::page : Audience::commandLine);
        if (!takeEncoding(*input, encoding, messages))
            return std::nullopt;
        for (std::string_view piece = input->read(); !piece.empty(); piece = input->read())
            text += piece;
        if (input->failure()) {
            messages.error(MessageKind::file, {}, *input->failure());
            return std::nullopt;
        }
        mission.encoding_ = input->encoding();
        mission.byteOrderMark_ = std::string_view(*mission.bytes_).substr(0, input->byteOrderMarkSize());
    }
    // The lines as bytes in the mission's own encoding, each with its own break, so that unchanged
    // lines can be copied byte for byte.
    for (const EncodedLine& line :
        encodedLines(std::string_view(*mission.bytes_).substr(mission.byteOrderMark_.size()), mission.encoding_))
        mission.lines_.push_back({line.text, line.lineBreak});
    // UTF-8 is read as it is: its lines are the bytes' own.
    std::vector<std::string_view> readLines;
    if (mission.encoding_.empty()) {
        readLines.reserve(mission.lines_.size());
        for (const Line& line : mission.lines_)
            readLines.push_back(line.text);
    } else {
        for (const EncodedLine& line : encodedLines(text, {}))
            readLines.push_back(line.text);
    }
    // Line numbers found in the decoded text are used to index lines_, so line i of one must be
    // line i of the other.
    if (readLines.size() != mission.lines_.size()) {
        messages.error(MessageKind::file, {},
            "The script's lines cannot be told apart in its encoding: save it as UTF-8 to write it again.");
        return std::nullopt;
    }

    // Its registrations, each in the lines the composer writes for it.
    for (std::size_t i = 0; i < readLines.size(); ++i) {
        const std::string_view word = firstWord(readLines[i]);
        if (word != "REGLOAD" && word != "LOADMAP")
            continue;
        mission.lastRegistrationLine_ = i + 1;
        if (word != "REGLOAD")
            continue;
        // A REGLOAD right after two LOADMAP lines is registered as those three lines joined by CR
        // LF, so it compares as one text with a three-line regload.
        const bool textured
            = i >= 2 && firstWord(readLines[i - 2]) == "LOADMAP" && firstWord(readLines[i - 1]) == "LOADMAP";
        std::string registration;
        if (textured) {
            registration.append(readLines[i - 2]).append(kLineBreak);
            registration.append(readLines[i - 1]).append(kLineBreak);
        }
        mission.registered_.insert(registration.append(readLines[i]));
    }
    // The commonest break becomes lineBreak_, and the empty break of a last line does not count.
    // Example: 40 CR LF and 2 LF give CR LF; a tie goes to the break first in the map's order, and
    // with no break at all kLineBreak stands.
    std::map<std::string_view, std::size_t> breaks;
    for (const Line& line : mission.lines_)
        ++breaks[line.lineBreak];
    breaks.erase(std::string_view());
    mission.lineBreak_ = breaks.empty()
        ? kLineBreak
        : std::max_element(breaks.begin(), breaks.end(), [](const auto& a, const auto& b) {
              return a.second < b.second;
          })->first;

    // Each ship's lines, and what they read as.
    const std::unique_ptr<TableInput> decoded = tableOfBytes(text);
    readShipsOfScript(
        *decoded, kept,
        [&](const ShipRead& ship) {
            mission.ships_.push_back({ship.lines.first, ship.lines.last, ship.keptLines, ship.request});
            if (take)
                take(rowOfShip(ship));
        },
        messages);
    // Any error messages has seen, even one from before this call, gives no mission.
    if (messages.hasErrors())
        return std::nullopt;
    return mission;
}

const Mission::Ship* Mission::shipAt(std::size_t line) const
{
    const auto found = std::lower_bound(
        ships_.begin(), ships_.end(), line, [](const Ship& ship, std::size_t l) { return ship.firstLine < l; });
    return found != ships_.end() && found->firstLine == line ? &*found : nullptr;
}

bool Mission::matchRows(const std::vector<TableShip>& ships, std::vector<const TableShip*>& rowOf,
    std::vector<const TableShip*>& added, Messages& table) const
{
    // rowOf[i] becomes the row written for ships_[i], or stays null for none.
    rowOf.assign(ships_.size(), nullptr);
    for (const TableShip& ship : ships) {
        // A row without the column while the mission has ships stops matching at once, because
        // every ship would otherwise be dropped and added again.
        if (!ship.missionLine && !ships_.empty()) {
            // Every ship would be taken out and written again after the last.
            table.error(MessageKind::missionLine, {1, {}},
                "The table has no missionLine column, which names the mission's ship each row is: make the table "
                "with --to-table from the mission, or add the column.");
            return false;
        }
        // An empty cell, or no column when the mission has no ships, makes a new ship.
        if (!ship.missionLine || ship.missionLine->empty()) {
            added.push_back(&ship);
            continue;
        }
        const std::optional<std::size_t> line = lineNumber(*ship.missionLine);
        const Ship* own = line ? shipAt(*line) : nullptr;
        if (!own) {
            table.error(MessageKind::missionLine, {ship.row, kMissionLineColumn}, [&] {
                return quoted(*ship.missionLine)
                    + " is not the line of a ship of the mission: leave missionLine empty for a new ship.";
            });
            continue;
        }
        const TableShip*& row = rowOf[static_cast<std::size_t>(own - ships_.data())];
        if (row) {
            table.error(MessageKind::missionLine, {ship.row, kMissionLineColumn}, [&] {
                return "Row " + std::to_string(row->row) + " is the ship of line " + std::to_string(*line)
                    + " already: a ship of the mission is one row's; leave missionLine empty for a new ship.";
            });
            continue;
        }
        row = &ship;
    }
    return !table.hasErrors();
}

bool Mission::write(const std::vector<TableShip>& ships, const TextSink& sink, Messages& table, Messages& mission) const
{
    std::vector<const TableShip*> rowOf;
    std::vector<const TableShip*> added;
    if (!matchRows(ships, rowOf, added, table))
        return false;

    // The texts written anew, in the mission's encoding and line breaks.
    bool writable = true;
    // On a character the encoding lacks, it reports it, clears writable and returns empty, so
    // every such text is reported before write gives up at the check below.
    const auto encoded = [&](std::string_view text, std::string_view lineBreak, std::size_t row) {
        std::string unwritable;
        std::optional<std::string> bytes = encodeText(withLineBreaks(text, lineBreak), encoding_, unwritable);
        if (!bytes) {
            writable = false;
            table.error(MessageKind::missionLine, {row, {}}, [&] {
                return quoted(unwritable) + " has no bytes in " + encoding_
                    + ", the mission's encoding: the ship cannot be written into it.";
            });
        }
        return bytes.value_or(std::string());
    };
    // A ship text ending in its target line has no line break of its own.
    const auto ended = [](std::string_view shipText) {
        std::string text(shipText);
        if (!text.ends_with(kLineBreak))
            text += kLineBreak;
        return text;
    };
    // Whether a ship text ends in a line break is how it is held, not what it says.
    const auto same = [](std::string_view a, std::string_view b) {
        if (a.ends_with(kLineBreak))
            a.remove_suffix(kLineBreak.size());
        if (b.ends_with(kLineBreak))
            b.remove_suffix(kLineBreak.size());
        return a == b;
    };
    // What a ship of the mission writes, made only for a ship whose row's
    // cells are not its own, or that has no row; its registration is kept.
    FormState form;
    std::vector<std::optional<std::string>> formerRegload(ships_.size());
    const auto writtenBy = [&](std::size_t i) -> const ScriptTexts& {
        form.enterAsOpened(ships_[i].request);
        formerRegload[i] = form.texts().regload;
        return form.texts();
    };
    // Equal cells settle it without building the ship's text. Otherwise the ship is rewritten only
    // if its text or regload differs from what its old request writes, so changed cells that write
    // the same text leave its lines as they were.
    const auto changed = [&](std::size_t i, const TableShip& row) {
        if (row.cells && sameCells(*row.cells, ships_[i].request))
            return false;
        const ScriptTexts& former = writtenBy(i);
        return !same(row.shipText, former.ship) || row.regload != former.regload;
    };
    std::vector<std::string> rewritten(ships_.size());
    std::set<std::string_view> used;
    // Only a ship written anew may add one: a ship left as it is keeps the mission as it was.
    std::vector<std::string_view> registrations;
    // Collects each regload the mission does not register yet, once, in the order ships first need
    // it.
    const auto need = [&](std::string_view regload) {
        if (!registered_.contains(regload)
            && std::find(registrations.begin(), registrations.end(), regload) == registrations.end())
            registrations.push_back(regload);
    };
    for (std::size_t i = 0; i < ships_.size(); ++i) {
        const Ship& ship = ships_[i];
        if (const TableShip* row = rowOf[i]) {
            used.insert(row->regload);
            if (changed(i, *row)) {
                need(row->regload);
                // The break the ship's first line had, or lineBreak_ when that line had none
                // because it was the file's last line.
                const std::string_view lineBreak
                    = lines_[ship.firstLine - 1].lineBreak.empty() ? lineBreak_ : lines_[ship.firstLine - 1].lineBreak;
                rewritten[i] = encoded(ended(row->shipText), lineBreak, row->row);
            }
        }
    }
    std::string addedShips;
    const std::string_view addedBreak = ships_.empty() || lines_[ships_.back().firstLine - 1].lineBreak.empty()
        ? lineBreak_
        : lines_[ships_.back().firstLine - 1].lineBreak;
    for (const TableShip* ship : added) {
        used.insert(ship->regload);
        need(ship->regload);
        addedShips += encoded(ended(ship->shipText), addedBreak, ship->row);
    }
    std::string addedRegistrations;
    const std::size_t registrationsAfter = lastRegistrationLine_ != 0 ? lastRegistrationLine_
        : ships_.empty()                                              ? 0
                                                                      : ships_.front().firstLine - 1;
    const std::string_view registrationBreak
        = registrationsAfter != 0 && !lines_[registrationsAfter - 1].lineBreak.empty()
        ? lines_[registrationsAfter - 1].lineBreak
        : lineBreak_;
    for (const std::string_view registration : registrations) {
        addedRegistrations += encoded(registration, registrationBreak, 0);
        addedRegistrations += encoded(kLineBreak, registrationBreak, 0);
    }
    // Stops before any warning about the mission when a text could not be encoded.
    if (!writable)
        return false;

    // What the mission loses, and what it keeps that no ship needs now.
    for (std::size_t i = 0; i < ships_.size(); ++i) {
        if (rowOf[i])
            continue;
        const Ship& ship = ships_[i];
        mission.warning(MessageKind::missionShip, {ship.firstLine, {}}, [&] {
            std::string text = quoted(ship.request.sceneName) + " is no row's ship: its lines "
                + std::to_string(ship.firstLine) + " to " + std::to_string(ship.lastLine) + " are taken out";
            if (!ship.keptLines.empty())
                text += ", but for the lines Valdrek does not write, which stay";
            return text + '.';
        });
    }
    for (std::size_t i = 0; i < ships_.size(); ++i) {
        const Ship& ship = ships_[i];
        // A ship whose row needed no rewriting keeps its registration in use; a rewritten or
        // dropped ship may leave its old registration unused.
        if (rowOf[i] && !formerRegload[i])
            continue; // its row needs what it had
        if (!formerRegload[i])
            writtenBy(i); // a ship of no row
        const std::string& regload = *formerRegload[i]; // held: `used` keeps a view of it
        // Inserting into used makes a registration shared by several ships warn only once; the
        // registration stays in the script, and only the warning is given.
        if (!used.contains(regload) && registered_.contains(regload)) {
            used.insert(regload); // said once
            mission.warning(MessageKind::missionShip, {ship.firstLine, {}}, [&] {
                return "No ship of the table needs the registration this ship had: it stays, as other parts of the "
                       "mission may use it.";
            });
        }
    }

    // The lines as they were, but for the ships' own.
    std::string out(byteOrderMark_);
    out.reserve(bytes_->size() + addedShips.size() + addedRegistrations.size());
    bool lineOpen = false; // the mission's last line, which has no line break, was written last
    const auto append = [&](std::size_t line) {
        out += lines_[line - 1].text;
        out += lines_[line - 1].lineBreak;
        lineOpen = lines_[line - 1].lineBreak.empty();
    };
    // Text after a last line that had no line break gives it one.
    const auto appendAfter = [&](std::string_view text) {
        if (text.empty())
            return;
        if (lineOpen)
            out += encoded(kLineBreak, lineBreak_, 0);
        out += text;
        lineOpen = false;
    };
    // Registrations wanted before every line go right after the byte order mark.
    if (registrationsAfter == 0)
        out += addedRegistrations;
    std::size_t nextShip = 0;
    for (std::size_t line = 1; line <= lines_.size(); ++line) {
        // At a ship's first line, its lines are copied as they were when its row needed no
        // rewriting; otherwise the new text (empty for a ship no row names) goes first, then the
        // ship's kept lines, and line skips past the ship.
        if (nextShip < ships_.size() && ships_[nextShip].firstLine == line) {
            const Ship& ship = ships_[nextShip];
            const std::size_t index = nextShip++;
            if (rowOf[index] && rewritten[index].empty()) {
                for (; line <= ship.lastLine; ++line)
                    append(line);
            } else {
                appendAfter(rewritten[index]);
                for (const LineRange& kept : ship.keptLines) {
                    for (std::size_t keptLine = kept.first; keptLine <= kept.last; ++keptLine)
                        append(keptLine);
                }
                line = ship.lastLine + 1;
            }
            if (index + 1 == ships_.size())
                appendAfter(addedShips);
            // Steps back so the loop's increment lands on the line right after the ship.
            --line;
            continue;
        }
        append(line);
        if (line == registrationsAfter)
            appendAfter(addedRegistrations);
    }
    // With no ship in the mission, new ships go at the end.
    if (ships_.empty())
        appendAfter(addedShips);
    return sink(out);
}

void MissionShips::add(
    std::size_t row, std::optional<std::string_view> missionLine, const ShipRequest& cells, const ScriptTexts& texts)
{
    // Copies the missionLine cell, so the caller's view need not outlive this call.
    held_.push_back({row, missionLine ? std::optional<std::string>(*missionLine) : std::nullopt, cells, texts});
}

std::vector<Mission::TableShip> MissionShips::ships() const
{
    // The TableShips point at this object's held cells and texts, so they must not outlive it.
    std::vector<Mission::TableShip> ships;
    ships.reserve(held_.size());
    for (const Held& held : held_) {
        ships.push_back({held.row, held.missionLine ? std::optional<std::string_view>(*held.missionLine) : std::nullopt,
            &held.cells, held.texts.ship, held.texts.regload});
    }
    return ships;
}

} // namespace valdrek::fleet
