/*
 * Keeps, per table row, the facts the page's map draws, in parallel arrays of equal length. assign
 * rebuilds them from the records; follow replaces just the rows a change touched, placing their
 * ships by the map's own Placement, and while errors hold gives a row whose ship no longer reads
 * its earlier facts, matched by row id. Targets are resolved to rows last.
 */
#include "map_rows.h"

#include "map_style.h"

#include <algorithm>
#include <functional>

namespace valdrek::fleet {
namespace {

// Only a hash of each sceneName is kept; follow compares them to tell whether a change renamed a
// row.
std::size_t hashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

// Removes `removed` entries at `at` and puts `count` default values there: 5 entries, at 1,
// removed 2, count 3 leaves 6, with entries 1 to 3 default.
template <class T> void spliceArray(std::vector<T>& array, std::size_t at, std::size_t removed, std::size_t count)
{
    const auto begin = array.begin() + static_cast<std::ptrdiff_t>(at);
    array.erase(begin, begin + static_cast<std::ptrdiff_t>(removed));
    array.insert(array.begin() + static_cast<std::ptrdiff_t>(at), count, T{});
}

} // namespace

void MapRows::assign(const FleetRecords& records)
{
    splice(0, size(), records.size());
    take(records, 0, records.size());
    findTargets(records, 0, size());
    hadErrors_ = records.hasErrors();
}

void MapRows::follow(const FleetRecords& records, const RowSplice& change)
{
    const bool errors = records.hasErrors();
    // A new header enters every row again; so does mending the last error, which ends the map kept.
    if (!errors && (hadErrors_ || change.header)) {
        assign(records);
        return;
    }
    hadErrors_ = errors;
    std::vector<Facts> before;
    // Copied before splice erases these rows.
    for (std::size_t row = change.at; row < change.at + change.removed; ++row)
        before.push_back(facts(row));
    splice(change.at, change.removed, change.inserted);
    const std::vector<bool> ships = take(records, change.at, change.inserted);
    if (errors) {
        // Points into before, which is not changed again; a row id seen twice keeps its first
        // facts.
        std::unordered_map<RowId, const Facts*> kept;
        for (const Facts& facts : before)
            kept.emplace(facts.id, &facts);
        for (std::size_t i = 0; i < change.inserted; ++i) {
            const auto found = kept.find(ids_[change.at + i]);
            // Only a new row that drew no ship takes back the facts it had before its change.
            if (!ships[i] && found != kept.end())
                set(change.at + i, *found->second);
        }
    }
    // A change in row count moves every later row; otherwise each replaced row's hash is compared
    // with the one it had.
    bool namesChanged = change.removed != change.inserted;
    for (std::size_t i = 0; i < before.size() && !namesChanged; ++i)
        namesChanged = before[i].sceneNameHash != sceneNameHashes_[change.at + i];
    // Targets are rows: where rows come, go or change their names, any order may point elsewhere.
    if (namesChanged)
        findTargets(records, 0, size());
    else
        findTargets(records, change.at, change.inserted);
}

MapRows::Facts MapRows::facts(std::size_t row) const
{
    return {x_[row], y_[row], z_[row], targets_[row], styles_[row], flags_[row], allegiances_[row], targetNames_[row],
        sceneNameHashes_[row], ids_[row]};
}

void MapRows::set(std::size_t row, const Facts& facts)
{
    x_[row] = facts.x;
    y_[row] = facts.y;
    z_[row] = facts.z;
    targets_[row] = facts.target;
    styles_[row] = facts.style;
    flags_[row] = facts.flags;
    allegiances_[row] = facts.allegiance;
    targetNames_[row] = facts.targetName;
    sceneNameHashes_[row] = facts.sceneNameHash;
    ids_[row] = facts.id;
}

void MapRows::splice(std::size_t at, std::size_t removed, std::size_t count)
{
    spliceArray(x_, at, removed, count);
    spliceArray(y_, at, removed, count);
    spliceArray(z_, at, removed, count);
    spliceArray(targets_, at, removed, count);
    spliceArray(styles_, at, removed, count);
    spliceArray(flags_, at, removed, count);
    spliceArray(allegiances_, at, removed, count);
    spliceArray(targetNames_, at, removed, count);
    spliceArray(sceneNameHashes_, at, removed, count);
    spliceArray(ids_, at, removed, count);
    // New rows point nowhere until findTargets runs; their other facts stay at T{}, with no flags
    // set.
    std::fill(targets_.begin() + static_cast<std::ptrdiff_t>(at),
        targets_.begin() + static_cast<std::ptrdiff_t>(at + count), kNoTarget);
}

std::vector<bool> MapRows::take(const FleetRecords& records, std::size_t at, std::size_t count)
{
    // The map's own rules place them: a Placement of just these ships.
    fleet_map::Fleet fleet;
    std::vector<std::size_t> rows;
    records.forEachMapShip(at, count, [&](std::size_t row, const fleet_map::MapShip& ship) {
        fleet.add(ship);
        rows.push_back(row);
    });
    // Placed from just these ships, so index i of fleet and placement matches rows[i].
    const fleet_map::Placement placement(fleet);
    std::vector<bool> ships(count);
    // Every row in the range takes its id, ship or not, so follow can match it later.
    for (std::size_t row = at; row < at + count; ++row)
        ids_[row] = records.idOf(row);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const fleet_map::MapShip ship = fleet[i];
        const bool placed = placement.placed(i);
        const fleet_map::Position p = placed ? placement.position(i) : fleet_map::Position{0, 0, 0};
        const auto flags = static_cast<std::uint8_t>(kShip | (placed ? kPlaced : 0)
            | (ship.playerShip ? kPlayerShip : 0) | (ship.hulk ? kHulk : 0) | (ship.targetName.empty() ? 0 : kOrdered));
        const auto style = static_cast<std::uint8_t>(
            &fleet_map::allegianceStyle(ship.allegiance) - fleet_map::kAllegianceStyles.data());
        set(rows[i],
            {p.x, p.y, p.z, kNoTarget, style, flags, texts_.id(ship.allegiance), texts_.id(ship.targetName),
                hashOf(ship.sceneName), records.idOf(rows[i])});
        ships[rows[i] - at] = true;
    }
    return ships;
}

void MapRows::findTargets(const FleetRecords& records, std::size_t first, std::size_t count)
{
    for (std::size_t row = first; row < first + count; ++row) {
        // A zero name id, which splice leaves on rows take did not fill, has no target to find.
        if (targetNames_[row] == 0)
            continue;
        const std::optional<std::size_t> target = records.firstShipNamed(texts_.text(targetNames_[row]));
        // A name that no ship has leaves kNoTarget.
        targets_[row] = target ? static_cast<std::int32_t>(*target) : kNoTarget;
    }
}

} // namespace valdrek::fleet
