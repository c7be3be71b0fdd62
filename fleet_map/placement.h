#pragma once

#include "fleet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace valdrek::fleet_map {

// What keeps a coordinate off the map, in words; nothing when it is a number
// of metres the map can draw (up to 10^15 either way).
std::optional<std::string_view> coordinateProblem(std::string_view metres);

struct Position {
    double x;
    double y;
    double z;
    bool operator==(const Position&) const = default;
};

// Where each ship of a fleet stands, which ships share a place, and which
// ship each order points at.
class Placement {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    explicit Placement(const Fleet& fleet);

    bool placed(std::size_t ship) const { return placed_[ship]; }
    const Position& position(std::size_t ship) const { return positions_[ship]; }
    std::size_t placedCount() const { return placedCount_; }

    // How many placed ships stand exactly here (1 when alone), and which of them this one is.
    std::uint32_t sharing(std::size_t ship) const { return sharing_.empty() ? 1 : sharing_[ship]; }
    std::uint32_t shareIndex(std::size_t ship) const { return shareIndex_.empty() ? 0 : shareIndex_[ship]; }
    std::size_t sharedPlaces() const { return sharedPlaces_; }

    // The first ship whose sceneName is the order's target, or kNone.
    std::uint32_t target(std::size_t ship) const { return targets_.empty() ? kNone : targets_[ship]; }

    // The lowest and highest placed ship along each axis (x, y, z); kNone in an empty fleet.
    struct Extent {
        std::uint32_t lowest = kNone;
        std::uint32_t highest = kNone;
    };
    const std::array<Extent, 3>& extents() const { return extents_; }

private:
    void findSharedPlaces();
    void findTargets(const Fleet& fleet);

    std::vector<Position> positions_;
    std::vector<bool> placed_;
    std::size_t placedCount_ = 0;
    std::vector<std::uint32_t> sharing_;
    std::vector<std::uint32_t> shareIndex_;
    std::size_t sharedPlaces_ = 0;
    std::vector<std::uint32_t> targets_;
    std::array<Extent, 3> extents_;
};

// The coordinate along axis 0, 1 or 2.
inline double along(const Position& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

} // namespace valdrek::fleet_map
