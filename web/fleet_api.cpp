// The fleet page's calls into the fleet core: one FleetSession, opened from
// the bytes of a dropped, picked or pasted file, then edited. Texts cross as
// UTF-8 in the module's memory. Each edit answers with what changed in the
// rows (one splice) and what the batch says now, as JSON; the script is read
// a screenful of lines at a time, so an edit costs the page what it changed.

#include "fleet_session.h"
#include "json_text.h"
#include "map_axes.h"
#include "map_drawing.h"
#include "map_edits.h"
#include "map_style.h"
#include "map_texts.h"
#include "module_text.h"
#include "view_names.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace valdrek::web {
namespace {

fleet::FleetSession session(fleet::Audience::page);
std::string input;
std::string json;
std::string text;
Text textAnswer;
std::vector<fleet::FleetMessage> missionMessages;

// Rows sent by the page as JSON (arrays of texts): the browser writes that
// many times faster than it encodes each cell apart.
std::vector<fleet::TableRow> rowsOf(std::string_view json)
{
    return readJsonRows(json).value_or(std::vector<fleet::TableRow>{});
}

void writeCells(JsonWriter& out, const std::vector<std::string>& cells)
{
    out.open('[');
    for (const std::string& cell : cells)
        out.string(cell);
    out.close(']');
}

// {"splice": [at, removed, [rows inserted]], "header"?, "rowNumbers"? | "firstRow",
//  "messages", "status", "lines", "stale", "undo", "redo", "notUtf8", "changedRow"}
const Text* answer()
{
    const fleet::RowSplice& splice = session.lastChange();
    JsonWriter out;
    out.open('{');
    out.key("splice");
    out.open('[');
    out.number(static_cast<int>(splice.at));
    out.number(static_cast<int>(splice.removed));
    out.open('[');
    for (std::size_t row = splice.at; row < splice.at + splice.inserted; ++row)
        writeCells(out, session.row(row));
    out.close(']');
    out.close(']');
    if (splice.header) {
        out.key("header");
        writeCells(out, session.header());
    }
    // Rows follow each other line by line unless a cell holds a line break.
    const std::size_t rows = session.rowCount();
    const std::size_t first = rows ? session.rowNumber(0) : 2;
    if (rows == 0 || session.rowNumber(rows - 1) == first + rows - 1) {
        out.key("firstRow");
        out.number(static_cast<int>(first));
    } else {
        out.key("rowNumbers");
        out.open('[');
        for (const std::size_t number : session.rowNumbers())
            out.number(static_cast<int>(number));
        out.close(']');
    }
    const fleet::FleetOutcome& outcome = session.outcome();
    out.key("messages");
    out.open('[');
    for (const fleet::FleetMessage& message : outcome.messages) {
        out.open('[');
        out.string(message.text);
        out.number(static_cast<int>(message.row));
        out.number(static_cast<int>(message.column));
        out.boolean(message.isError);
        out.close(']');
    }
    out.close(']');
    out.key("status");
    out.number(outcome.status);
    out.key("lines");
    out.number(static_cast<int>(session.shownScriptLineCount()));
    out.key("stale");
    out.boolean(session.scriptIsStale());
    out.key("undo");
    out.boolean(session.canUndo());
    out.key("redo");
    out.boolean(session.canRedo());
    out.key("notUtf8");
    out.boolean(session.openedNotUtf8());
    out.key("changedRow");
    out.number(splice.inserted > 0 ? static_cast<int>(splice.at) : -1);
    out.close('}');
    json = std::move(out.out());
    textAnswer = view(json);
    return &textAnswer;
}

// The page's own names for the views and shapes, in its choosers' order.
constexpr fleet::ViewPlane kPlanes[] = {fleet::ViewPlane::xy, fleet::ViewPlane::xz, fleet::ViewPlane::yz};
constexpr fleet::ArrangementShape kShapes[] = {fleet::ArrangementShape::line, fleet::ArrangementShape::wedge,
    fleet::ArrangementShape::ring, fleet::ArrangementShape::grid};

const Text* textOf(std::string value)
{
    text = std::move(value);
    textAnswer = view(text);
    return &textAnswer;
}

} // namespace
} // namespace valdrek::web

using namespace valdrek;
using namespace valdrek::web;

extern "C" {

// Room for the bytes the next call carries: a file, a cell's text, rows.
char* valdrek_fleet_buffer(std::uint32_t size)
{
    input.resize(size);
    return input.data();
}

// The buffer holds the file's bytes, its name, then the encoding's name.
// A separator of 0 leaves it to the header row.
const Text* valdrek_fleet_open(
    std::uint32_t bytesSize, std::uint32_t nameSize, std::uint32_t encodingSize, std::uint32_t separator)
{
    const std::string_view all(input);
    fleet::FleetSession::OpenOptions options{std::string(all.substr(bytesSize + nameSize, encodingSize)),
        separator == 0 ? std::nullopt : std::optional<char>(static_cast<char>(separator))};
    session.open(all.substr(0, bytesSize), std::string(all.substr(bytesSize, nameSize)), options);
    input = std::string();
    return answer();
}

// The buffer holds a kept table's bytes, its name, then its mission's bytes,
// name and encoding's name.
const Text* valdrek_fleet_open_kept(std::uint32_t tableSize, std::uint32_t nameSize, std::uint32_t missionSize,
    std::uint32_t missionNameSize, std::uint32_t encodingSize)
{
    const std::string_view all(input);
    std::size_t at = 0;
    const auto next = [&](std::uint32_t size) {
        const std::string_view part = all.substr(at, size);
        at += size;
        return part;
    };
    const std::string_view table = next(tableSize);
    const std::string name(next(nameSize));
    const std::string_view mission = next(missionSize);
    const std::string missionName(next(missionNameSize));
    const std::string encoding(next(encodingSize));
    session.openKept(table, name, mission, missionName, {encoding, std::nullopt});
    input = std::string();
    return answer();
}

// The buffer holds the rows (rowsOf) to write from the cell on.
const Text* valdrek_fleet_set_cells(std::uint32_t row, std::uint32_t column)
{
    session.setCells(row, column, rowsOf(input));
    return answer();
}

const Text* valdrek_fleet_insert_rows(std::uint32_t at)
{
    session.insertRows(at, rowsOf(input));
    return answer();
}

const Text* valdrek_fleet_insert_ships(std::uint32_t at, std::uint32_t count)
{
    session.insertShips(at, count);
    return answer();
}

const Text* valdrek_fleet_duplicate_rows(std::uint32_t first, std::uint32_t count)
{
    session.duplicateRows(first, count);
    return answer();
}

const Text* valdrek_fleet_delete_rows(std::uint32_t first, std::uint32_t count)
{
    session.deleteRows(first, count);
    return answer();
}

const Text* valdrek_fleet_move_rows(std::uint32_t first, std::uint32_t count, std::uint32_t to)
{
    session.moveRows(first, count, to);
    return answer();
}

const Text* valdrek_fleet_sort_rows(std::uint32_t column, std::uint32_t descending)
{
    session.sortRows(column, descending != 0);
    return answer();
}

// The buffer holds the column's new name.
const Text* valdrek_fleet_set_header(std::uint32_t column)
{
    session.setHeaderCell(column, input);
    return answer();
}

// Null when there is nothing to undo or redo.
const Text* valdrek_fleet_undo() { return session.undo() ? answer() : nullptr; }
const Text* valdrek_fleet_redo() { return session.redo() ? answer() : nullptr; }

// The lines shown, joined by LF.
const Text* valdrek_fleet_script_lines(std::uint32_t first, std::uint32_t count)
{
    std::string lines;
    for (const std::string_view line : session.shownScriptLines(first, count)) {
        lines += line;
        lines += '\n';
    }
    return textOf(std::move(lines));
}

// [first, past the last] line of the row's ship text, or [0, 0].
const std::uint32_t* valdrek_fleet_ship_lines(std::uint32_t row)
{
    static std::uint32_t lines[2];
    const auto range = session.shipLines(row);
    lines[0] = range ? static_cast<std::uint32_t>(range->first) : 0;
    lines[1] = range ? static_cast<std::uint32_t>(range->second) : 0;
    return lines;
}

const Text* valdrek_fleet_script_text() { return textOf(session.script()); }

const Text* valdrek_fleet_table_text() { return textOf(session.tableText()); }

// {"name", "lines", "ships"} of the mission opened; null when a table was.
const Text* valdrek_fleet_mission()
{
    if (!session.holdsMission())
        return nullptr;
    JsonWriter out;
    out.open('{');
    out.key("name");
    out.string(session.missionName());
    out.key("lines");
    out.number(static_cast<int>(session.missionLineCount()));
    out.key("ships");
    out.number(static_cast<int>(session.missionShipCount()));
    out.close('}');
    json = std::move(out.out());
    textAnswer = view(json);
    return &textAnswer;
}

// The mission's bytes with the table's ships; null when they cannot be
// written, and then valdrek_fleet_mission_messages() says why.
const Text* valdrek_fleet_mission_bytes()
{
    missionMessages.clear();
    std::optional<std::string> bytes = session.missionText(missionMessages);
    return bytes ? textOf(std::move(*bytes)) : nullptr;
}

// The messages of the last valdrek_fleet_mission_bytes(), as a JSON array of texts.
const Text* valdrek_fleet_mission_messages()
{
    JsonWriter out;
    out.open('[');
    for (const fleet::FleetMessage& message : missionMessages)
        out.string(message.text);
    out.close(']');
    json = std::move(out.out());
    textAnswer = view(json);
    return &textAnswer;
}

// Drawn when the page asks: a large fleet's map costs more than the rest.
const Text* valdrek_fleet_map() { return textOf(session.map()); }

} // extern "C"

// The page's map. Each row's ship is read straight from the module's memory:
// [row count, then the addresses of x, y and z (doubles, metres), targets
// (int32), styles and flags (bytes)], valid until the next call that changes
// the fleet.
extern "C" const std::uint32_t* valdrek_fleet_map_rows()
{
    static std::uint32_t words[7];
    const fleet::MapRows& rows = session.mapRows();
    const auto address
        = [](const void* data) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(data)); };
    words[0] = static_cast<std::uint32_t>(rows.size());
    words[1] = address(rows.x().data());
    words[2] = address(rows.y().data());
    words[3] = address(rows.z().data());
    words[4] = address(rows.targets().data());
    words[5] = address(rows.styles().data());
    words[6] = address(rows.flags().data());
    return words;
}

// How marks are drawn, as the exported map draws them: {"styles": [[class, shape, glyph, css], ...],
// "fontUnits", "reach", "ringRadius", "ringCss", "hulkCss", "arrowCss", "shortArrow", "shortArrowCss",
// "symbols": [the legend's captions]}.
extern "C" const Text* valdrek_fleet_map_drawing()
{
    JsonWriter out;
    out.open('{');
    out.key("styles");
    out.open('[');
    for (const fleet_map::AllegianceStyle& style : fleet_map::kAllegianceStyles) {
        out.open('[');
        out.string(style.cssClass);
        out.string(style.shapeName);
        out.string(style.glyph);
        out.string(style.css);
        out.close(']');
    }
    out.close(']');
    const fleet::MapDrawing& drawing = fleet::kMapDrawing;
    out.key("fontUnits");
    out.number(fleet_map::kLabelFontSize);
    out.key("reach");
    out.number(drawing.reach);
    out.key("ringRadius");
    out.number(drawing.ringRadius);
    for (const auto& [key, text] :
        {std::pair{"ringCss", drawing.ringCss}, {"hulkCss", drawing.hulkCss}, {"arrowCss", drawing.arrowCss},
            {"shortArrow", drawing.shortArrow}, {"shortArrowCss", drawing.shortArrowCss}}) {
        out.key(key);
        out.string(text);
    }
    out.key("symbols");
    out.open('[');
    for (const std::string_view caption : fleet::kLegendSymbols)
        out.string(caption);
    out.close(']');
    out.close('}');
    return textOf(std::move(out.out()));
}

extern "C" const Text* valdrek_fleet_map_title(std::uint32_t row)
{
    return textOf(fleet::shipTitle(session.records(), session.mapRows(), row));
}

// {"keys": [[name, style, count], ...], "counts", "bounds"}
extern "C" const Text* valdrek_fleet_map_legend(std::uint32_t namesLeftOut)
{
    const fleet::MapLegend legend = fleet::mapLegend(session.records(), session.mapRows(), namesLeftOut);
    JsonWriter out;
    out.open('{');
    out.key("keys");
    out.open('[');
    for (const fleet::MapLegend::Key& key : legend.keys) {
        out.open('[');
        out.string(key.name);
        out.number(static_cast<int>(key.style));
        out.number(static_cast<int>(key.count));
        out.close(']');
    }
    out.close(']');
    out.key("counts");
    out.string(legend.counts);
    out.key("bounds");
    out.string(legend.bounds);
    out.close('}');
    return textOf(std::move(out.out()));
}

// The names of the ships in a view, laid out by the map's rule:
// {"names": [[row, x, y, anchor (0 start, 1 middle, 2 end), target, text], ...], "leftOut"}.
extern "C" const Text* valdrek_fleet_view_names(std::uint32_t plane, double pixelsPerMetre, double originX,
    double originY, double width, double height, double fontPixels)
{
    const fleet::ViewNames laid = fleet::layOutViewNames(session.records(), session.mapRows(),
        {kPlanes[plane % 3], pixelsPerMetre, originX, originY, width, height, fontPixels});
    JsonWriter out;
    out.open('{');
    out.key("names");
    out.open('[');
    char number[32];
    for (const fleet::ViewName& name : laid.names) {
        out.open('[');
        out.number(static_cast<int>(name.row));
        for (const double at : {name.x, name.y}) {
            std::snprintf(number, sizeof number, "%.2f", at);
            out.raw(number);
        }
        out.number(static_cast<int>(name.anchor));
        out.boolean(name.target);
        out.string(name.text);
        out.close(']');
    }
    out.close(']');
    out.key("leftOut");
    out.number(static_cast<int>(laid.leftOut));
    out.close('}');
    return textOf(std::move(out.out()));
}

// The map's grid: the round step for a span, a value on it as its label, and a value rounded to it.
extern "C" double valdrek_fleet_grid_step(double span, std::uint32_t parts)
{
    return fleet_map::roundStep(span, static_cast<int>(parts));
}
extern "C" const Text* valdrek_fleet_grid_text(double value, double step)
{
    return textOf(fleet_map::metresText(value, step));
}
extern "C" double valdrek_fleet_snapped(double metres, double step) { return fleet::snapped(metres, step); }

// A ship dragged in a view: one edit, or null when it cannot move.
extern "C" const Text* valdrek_fleet_move_ship(
    std::uint32_t row, std::uint32_t plane, double across, double up, double step)
{
    return fleet::moveShip(session, row, kPlanes[plane % 3], across, up, step) ? answer() : nullptr;
}

// The buffer holds the rows as 32-bit numbers, the first ship's first. One edit, or null.
extern "C" const Text* valdrek_fleet_arrange(std::uint32_t shape, double spacing, std::uint32_t plane)
{
    std::vector<std::size_t> rows(input.size() / 4);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::uint32_t row;
        std::memcpy(&row, input.data() + 4 * i, 4);
        rows[i] = row;
    }
    return fleet::arrangeShips(session, rows, kShapes[shape % 4], spacing, kPlanes[plane % 3]) ? answer() : nullptr;
}
