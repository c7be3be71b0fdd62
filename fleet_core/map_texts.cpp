/*
 * Builds the two texts the page's map shows beside its marks: a hovered ship's title and the
 * legend. Both read a row's ship from the records with forEachMapShip and take its placing and
 * allegiance from MapRows, so the rows must match the records row for row. The legend's bounds
 * come from the rows found lowest and highest on each axis, and those rows' coordinates are read
 * back as typed.
 */
#include "map_texts.h"

#include "catalogue.h"
#include "map_style.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace valdrek::fleet {
namespace {

// Indexed by the same axis number that picks a coordinate out of coordinatesOf's array.
constexpr std::string_view kAxisNames[] = {"x", "y", "z"};

std::size_t styleOf(std::string_view allegiance)
{
    // The style's index is the address allegianceStyle returns minus the table's start, which is
    // an index only while that reference points into kAllegianceStyles itself.
    return static_cast<std::size_t>(&fleet_map::allegianceStyle(allegiance) - fleet_map::kAllegianceStyles.data());
}

// The coordinate texts of a row's ship as typed: x, y, z.
std::array<std::string, 3> coordinatesOf(const FleetRecords& records, std::size_t row)
{
    std::array<std::string, 3> texts;
    records.forEachMapShip(row, 1, [&](std::size_t, const fleet_map::MapShip& ship) {
        texts = {std::string(ship.coordX), std::string(ship.coordY), std::string(ship.coordZ)};
    });
    return texts;
}

} // namespace

std::string shipTitle(const FleetRecords& records, const MapRows& rows, std::size_t row)
{
    std::string title;
    // A row past the records gives an empty title before rows.placed is asked about it.
    if (row >= records.size())
        return title;
    records.forEachMapShip(row, 1, [&](std::size_t, const fleet_map::MapShip& ship) {
        const auto add = [&title](std::initializer_list<std::string_view> pieces) {
            for (const std::string_view piece : pieces)
                title += piece;
        };
        add({ship.sceneName, ": "});
        if (!ship.shipName.empty())
            add({ship.shipName, ", "});
        add({ship.shipType, ", ", ship.allegiance});
        if (ship.hulk)
            add({", hulk"});
        if (ship.playerShip)
            add({", player's ship"});
        add({", at ", ship.coordX, ", ", ship.coordY, ", ", ship.coordZ, " m"});
    });
    // The count includes the row itself and compares positions exactly, so a lone ship adds
    // nothing, while three ships at 0, 0, 0 add "; 3 ships here".
    if (title.empty() || !rows.placed(row))
        return title;
    const fleet_map::Position here = rows.position(row);
    std::size_t sharing = 0;
    for (std::size_t other = 0; other < rows.size(); ++other)
        sharing += rows.placed(other) && rows.position(other) == here ? 1 : 0;
    if (sharing > 1)
        title += "; " + std::to_string(sharing) + " ships here";
    return title;
}

MapLegend mapLegend(const FleetRecords& records, const MapRows& rows, std::size_t namesLeftOut)
{
    MapLegend legend;
    // The catalogue's allegiances come first, with a count of 0, so they are listed even when no
    // placed ship has them.
    for (const catalogue::Allegiance& allegiance : catalogue::allegiances())
        legend.keys.push_back({allegiance.listText, styleOf(allegiance.listText), 0});
    // These hold row numbers, not coordinates, and name no row until a row is placed, so the first
    // placed row becomes both lowest and highest.
    std::array<std::size_t, 3> lowest{};
    std::array<std::size_t, 3> highest{};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        legend.ships += (rows.flags()[row] & MapRows::kShip) != 0 ? 1 : 0;
        if (!rows.placed(row))
            continue;
        const fleet_map::Position p = rows.position(row);
        for (int axis = 0; axis < 3; ++axis) {
            const auto at = static_cast<std::size_t>(axis);
            if (legend.placed == 0 || along(p, axis) < along(rows.position(lowest[at]), axis))
                lowest[at] = row;
            if (legend.placed == 0 || along(p, axis) > along(rows.position(highest[at]), axis))
                highest[at] = row;
        }
        ++legend.placed;
        // Texts past the catalogue's come in the order of their first ship.
        const std::string_view allegiance = rows.allegiance(row);
        auto key = std::find_if(
            legend.keys.begin(), legend.keys.end(), [&](const MapLegend::Key& k) { return k.name == allegiance; });
        if (key == legend.keys.end())
            key = legend.keys.insert(legend.keys.end(), {allegiance, styleOf(allegiance), 0});
        ++key->count;
    }
    // Example: 300 rows marked kShip and 290 marked kPlaced give "300 ships: 290 placed, 10 cannot
    // be placed".
    legend.counts = std::to_string(legend.ships) + (legend.ships == 1 ? " ship: " : " ships: ")
        + std::to_string(legend.placed) + " placed, " + std::to_string(legend.ships - legend.placed)
        + " cannot be placed";
    if (namesLeftOut > 0) {
        legend.counts += "; " + std::to_string(namesLeftOut) + (namesLeftOut == 1 ? " name" : " names")
            + " left out for lack of room";
    }
    legend.counts += '.';
    if (legend.placed == 0) {
        legend.bounds = "none, no ship can be placed";
        return legend;
    }
    for (int axis = 0; axis < 3; ++axis) {
        const auto at = static_cast<std::size_t>(axis);
        legend.bounds += (axis == 0 ? "" : ", ") + std::string(kAxisNames[at]) + ' '
            + coordinatesOf(records, lowest[at])[at] + " to " + coordinatesOf(records, highest[at])[at] + " m";
    }
    return legend;
}

} // namespace valdrek::fleet
