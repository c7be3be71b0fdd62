/*
 * Parses each ship's typed coordinates into metres and records what drawing the fleet needs. The
 * constructor places ships, tracks the lowest and highest placed ship per axis, groups ships at
 * exactly one position, and resolves order targets to ship indices. The sharing and target vectors
 * stay empty when there is nothing to record, and the accessors then answer defaults.
 */
#include "placement.h"

#include "field_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <tuple>
#include <unordered_map>

namespace valdrek::fleet_map {
namespace {

// Farther out a double no longer tells a tenth of a metre apart, and the
// drawing's arithmetic would overflow long before the largest double.
constexpr double kFarthest = 1e15;

// The number of metres a plain number stands for.
double metres(std::string_view text, std::string& scratch)
{
    // strtod needs a terminated string, which a string_view does not promise; reusing scratch
    // spares an allocation on each call.
    scratch.assign(text);
    return std::strtod(scratch.c_str(), nullptr);
}

bool drawable(double metres) { return std::fabs(metres) <= kFarthest; }

} // namespace

std::optional<std::string_view> coordinateProblem(std::string_view metres)
{
    if (metres.empty())
        return "is empty";
    if (!isPlainNumber(metres))
        return "is not a number";
    std::string scratch;
    // The call is qualified because the parameter named metres hides the function. Infinity from
    // an overflowing number, and NaN, both fail drawable's comparison.
    if (!drawable(fleet_map::metres(metres, scratch)))
        return "is too large to draw";
    return std::nullopt;
}

Placement::Placement(const Fleet& fleet)
    : positions_(fleet.size())
    , placed_(fleet.size())
{
    std::string scratch;
    for (std::size_t i = 0; i < fleet.size(); ++i) {
        const MapShip ship = fleet[i];
        double value[3];
        bool usable = true;
        // Short-circuits: after the first unusable axis the rest are not parsed, and the ship
        // stays unplaced at position zero.
        for (const auto& [axis, text] : {std::pair{0, ship.coordX}, {1, ship.coordY}, {2, ship.coordZ}}) {
            usable = usable && isPlainNumber(text);
            value[axis] = usable ? metres(text, scratch) : 0;
            usable = usable && drawable(value[axis]);
        }
        if (!usable)
            continue;
        positions_[i] = {value[0], value[1], value[2]};
        placed_[i] = true;
        ++placedCount_;
        for (int axis = 0; axis < 3; ++axis) {
            Extent& extent = extents_[axis];
            const auto index = static_cast<std::uint32_t>(i);
            // Strict comparisons keep the earliest ship when several share the extreme value.
            if (extent.lowest == kNone || value[axis] < along(positions_[extent.lowest], axis))
                extent.lowest = index;
            if (extent.highest == kNone || value[axis] > along(positions_[extent.highest], axis))
                extent.highest = index;
        }
    }
    findSharedPlaces();
    findTargets(fleet);
}

void Placement::findSharedPlaces()
{
    std::vector<std::uint32_t> order;
    order.reserve(placedCount_);
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        if (placed_[i])
            order.push_back(static_cast<std::uint32_t>(i));
    }
    const auto before = [this](std::uint32_t a, std::uint32_t b) {
        const Position& p = positions_[a];
        const Position& q = positions_[b];
        // The index breaks ties, so ships at one place sit together in fleet order, and that order
        // is what shareIndex ranks. Only placed ships are sorted, so no NaN enters the comparison.
        return std::tie(p.x, p.y, p.z, a) < std::tie(q.x, q.y, q.z, b);
    };
    std::sort(order.begin(), order.end(), before);
    for (std::size_t first = 0; first < order.size();) {
        std::size_t end = first + 1;
        while (end < order.size() && positions_[order[end]] == positions_[order[first]])
            ++end;
        if (end - first > 1) {
            // Allocated only at the first shared place. For example, ships 4 and 9 at one place
            // both get sharing 2, with shareIndex 0 and 1.
            if (sharing_.empty()) {
                sharing_.assign(positions_.size(), 1);
                shareIndex_.assign(positions_.size(), 0);
            }
            ++sharedPlaces_;
            for (std::size_t k = first; k < end; ++k) {
                sharing_[order[k]] = static_cast<std::uint32_t>(end - first);
                shareIndex_[order[k]] = static_cast<std::uint32_t>(k - first);
            }
        }
        first = end;
    }
}

void Placement::findTargets(const Fleet& fleet)
{
    std::unordered_map<std::string_view, std::uint32_t> firstNamed;
    for (std::size_t i = 0; i < fleet.size(); ++i) {
        const std::string_view target = fleet.targetName(i);
        if (!target.empty())
            firstNamed.emplace(target, kNone);
    }
    if (firstNamed.empty())
        return;
    for (std::size_t i = 0; i < fleet.size(); ++i) {
        const auto found = firstNamed.find(fleet.sceneName(i));
        // Only the first ship bearing a scene name is kept, whether or not it is placed.
        if (found != firstNamed.end() && found->second == kNone)
            found->second = static_cast<std::uint32_t>(i);
    }
    targets_.assign(fleet.size(), kNone);
    for (std::size_t i = 0; i < fleet.size(); ++i) {
        const std::string_view target = fleet.targetName(i);
        if (!target.empty())
            targets_[i] = firstNamed.at(target);
    }
}

} // namespace valdrek::fleet_map
