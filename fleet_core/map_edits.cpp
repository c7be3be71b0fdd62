/*
 * Turns moves and arrangements made on the page's map into table edits: a view plane chooses which
 * coordinate columns change, found by header name; values are rounded to a grid and written as
 * short text; rows are copied whole and handed to FleetSession::setRows, so each change is one
 * step to undo.
 */
#include "map_edits.h"

#include "field_table.h"
#include "map_axes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_set>

namespace valdrek::fleet {
namespace {

// A plane's axes: across, up (0 x, 1 y, 2 z), and the one it stands across.
struct PlaneAxes {
    int across;
    int up;
    int through;
};

PlaneAxes axesOf(ViewPlane plane)
{
    switch (plane) {
    case ViewPlane::xy:
        return {0, 1, 2};
    case ViewPlane::xz:
        return {0, 2, 1};
    case ViewPlane::yz:
        return {1, 2, 0};
    }
    // A value outside the three planes falls back to xy.
    return {0, 1, 2};
}

// Indexed by axis, 0 to 2, as PlaneAxes counts them.
constexpr std::array kCoordinateFields{
    fieldIndex(&ShipRequest::coordX), fieldIndex(&ShipRequest::coordY), fieldIndex(&ShipRequest::coordZ)};

// The table's column of a coordinate, if it has one.
std::optional<std::size_t> columnOf(const FleetSession& session, int axis)
{
    const std::vector<std::string>& header = session.header();
    const auto found = std::find(header.begin(), header.end(), kFieldTable[kCoordinateFields[axis]].column);
    if (found == header.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - header.begin());
}

// The row's cells, one for every column.
TableRow cellsOf(const FleetSession& session, std::size_t row)
{
    TableRow cells = session.row(row);
    // Padded so every header column can be written; cells past the header stay.
    cells.resize(std::max(cells.size(), session.header().size()));
    return cells;
}

constexpr double kMillimetre = 0.001;

} // namespace

// Rounds to the nearest multiple of step: 1234 with step 100 gives 1200, and 1250 gives 1300, as
// std::round takes halves away from zero.
double snapped(double metres, double step) { return std::round(metres / step) * step; }

std::string coordinateText(double metres, double step)
{
    std::string text = fleet_map::metresText(snapped(metres, step), step);
    // Zeros are trimmed only after a decimal point, so 1500 keeps its own; 2.50 becomes 2.5 and
    // 3.000 becomes 3.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

bool moveShip(FleetSession& session, std::size_t row, ViewPlane plane, double across, double up, double step)
{
    const PlaneAxes axes = axesOf(plane);
    const std::optional<std::size_t> acrossColumn = columnOf(session, axes.across);
    const std::optional<std::size_t> upColumn = columnOf(session, axes.up);
    // Every check comes before the edit, so false leaves the table as it was; a zero, negative or
    // non-finite step would spoil the rounding.
    if (row >= session.rowCount() || !session.mapRows().placed(row) || !acrossColumn || !upColumn
        || !std::isfinite(step) || step <= 0)
        return false;
    TableRow cells = cellsOf(session, row);
    cells[*acrossColumn] = coordinateText(across, step);
    cells[*upColumn] = coordinateText(up, step);
    std::vector<FleetSession::RowCells> rows;
    rows.push_back({row, std::move(cells)});
    session.setRows(std::move(rows));
    return true;
}

bool arrangeShips(FleetSession& session, const std::vector<std::size_t>& rows, ArrangementShape shape, double spacing,
    ViewPlane plane)
{
    std::vector<std::size_t> ships;
    std::unordered_set<std::size_t> seen;
    // Out-of-range rows are dropped and repeats ignored, keeping the order in which rows were
    // first given.
    for (const std::size_t row : rows) {
        if (row < session.rowCount() && seen.insert(row).second)
            ships.push_back(row);
    }
    const PlaneAxes axes = axesOf(plane);
    const std::optional<std::size_t> acrossColumn = columnOf(session, axes.across);
    const std::optional<std::size_t> upColumn = columnOf(session, axes.up);
    const std::optional<std::size_t> throughColumn = columnOf(session, axes.through);
    if (ships.size() < 2 || !session.mapRows().placed(ships.front()) || !acrossColumn || !upColumn
        || !std::isfinite(spacing) || spacing <= 0)
        return false;
    const std::vector<fleet_map::Position> places
        = arrangedPositions(session.mapRows().position(ships.front()), ships.size(), shape, spacing, plane);
    const TableRow first = cellsOf(session, ships.front());
    std::vector<FleetSession::RowCells> arranged;
    // Starting at 1 leaves the first ship's cells untouched, so it keeps its place.
    for (std::size_t i = 1; i < ships.size(); ++i) {
        TableRow cells = cellsOf(session, ships[i]);
        cells[*acrossColumn] = coordinateText(fleet_map::along(places[i], axes.across), kMillimetre);
        cells[*upColumn] = coordinateText(fleet_map::along(places[i], axes.up), kMillimetre);
        // Every arranged ship takes the first ship's text for the third axis, so all lie in its
        // plane; a table without that column leaves it alone.
        if (throughColumn)
            cells[*throughColumn] = first[*throughColumn];
        arranged.push_back({ships[i], std::move(cells)});
    }
    session.setRows(std::move(arranged));
    return true;
}

} // namespace valdrek::fleet
