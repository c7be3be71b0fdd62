#pragma once

#include "fleet_changes.h"
#include "fleet_records.h"
#include "placement.h"
#include "text_ids.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace valdrek::fleet {

// Each row's ship as the fleet page's map draws it, beside the records: where
// it stands, how it is drawn, and which row its order points at. An edit
// takes anew the rows it changed, so it costs those rows. One array per fact,
// so that the page reads them straight from the module's memory.
class MapRows {
public:
    MapRows() { texts_.id({}); }

    // What a row's flags say.
    enum Flag : std::uint8_t {
        kPlaced = 1, // its three coordinates are numbers the map can draw
        kPlayerShip = 2,
        kHulk = 4,
        kOrdered = 8, // it has an order with a target
        kShip = 16, // it writes a ship, placed or not
    };
    static constexpr std::int32_t kNoTarget = -1;

    // Every row taken anew.
    void assign(const FleetRecords& records);
    // After an edit, an undo or a redo: the rows the splice put in taken anew,
    // and every order's target found again where rows came, went, moved or
    // changed their sceneName. While the records hold an error, a row that
    // no longer writes a ship keeps its mark: the map shown is then the last
    // good one, as the script is.
    void follow(const FleetRecords& records, const RowSplice& splice);

    std::size_t size() const { return flags_.size(); }
    // In metres; 0 where the row is not placed.
    const std::vector<double>& x() const { return x_; }
    const std::vector<double>& y() const { return y_; }
    const std::vector<double>& z() const { return z_; }
    // The row of the first ship whose sceneName is the order's target; kNoTarget
    // when there is none, or no order.
    const std::vector<std::int32_t>& targets() const { return targets_; }
    // Into fleet_map::kAllegianceStyles, by the allegiance as the game shows it.
    const std::vector<std::uint8_t>& styles() const { return styles_; }
    const std::vector<std::uint8_t>& flags() const { return flags_; }

    bool placed(std::size_t row) const { return (flags_[row] & kPlaced) != 0; }
    // Whether the row's order is drawn as an arrow to its target: one placed
    // elsewhere. Other orders get a short arrow carrying the target's name.
    bool reachesTarget(std::size_t row) const
    {
        const std::int32_t target = targets_[row];
        return target != kNoTarget && static_cast<std::size_t>(target) != row
            && placed(static_cast<std::size_t>(target));
    }
    fleet_map::Position position(std::size_t row) const { return {x_[row], y_[row], z_[row]}; }
    // The allegiance as the game shows it (a hulk's is Neutral).
    std::string_view allegiance(std::size_t row) const { return texts_.text(allegiances_[row]); }
    // Empty without an order with a target.
    std::string_view targetName(std::size_t row) const { return texts_.text(targetNames_[row]); }

private:
    // Everything kept of one row.
    struct Facts {
        double x = 0;
        double y = 0;
        double z = 0;
        std::int32_t target = kNoTarget;
        std::uint8_t style = 0;
        std::uint8_t flags = 0;
        std::uint32_t allegiance = 0;
        std::uint32_t targetName = 0;
        std::size_t sceneNameHash = 0;
        RowId id = 0;
    };
    Facts facts(std::size_t row) const;
    void set(std::size_t row, const Facts& facts);
    // The rows from `at` on as the records have them now; says which of them write a ship.
    std::vector<bool> take(const FleetRecords& records, std::size_t at, std::size_t count);
    void findTargets(const FleetRecords& records, std::size_t first, std::size_t count);
    // `count` rows from `at` on in place of `removed`, with nothing in them.
    void splice(std::size_t at, std::size_t removed, std::size_t count);

    std::vector<double> x_;
    std::vector<double> y_;
    std::vector<double> z_;
    std::vector<std::int32_t> targets_;
    std::vector<std::uint8_t> styles_;
    std::vector<std::uint8_t> flags_;
    std::vector<std::uint32_t> allegiances_;
    std::vector<std::uint32_t> targetNames_;
    std::vector<std::size_t> sceneNameHashes_; // to tell when a target may have changed
    std::vector<RowId> ids_; // to keep a row's mark wherever it moves
    fleet_map::TextIds texts_; // 0 is the empty text
    bool hadErrors_ = false;
};

} // namespace valdrek::fleet
