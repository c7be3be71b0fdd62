/*
 * Gives each ship after the first a rightward and upward offset in metres for the chosen shape,
 * rounds both to the millimetre, and adds them to the two coordinates of the view's plane. Each
 * slot starts as a copy of `first`, so the third coordinate stays the first ship's.
 */
#include "arrangement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace valdrek::fleet {
namespace {

// An offset in the view: rightwards and upwards, in metres.
struct Offset {
    double across;
    double up;
};

Offset offsetOf(std::size_t ship, std::size_t count, ArrangementShape shape, double spacing)
{
    const auto i = static_cast<double>(ship);
    switch (shape) {
    case ArrangementShape::line:
        return {i * spacing, 0};
    // Ships pair off by rank (ship + 1) / 2, odd ones to the right: ship 1 goes to (+s, -s), ship
    // 2 to (-s, -s) and ship 3 to (+2s, -2s).
    case ArrangementShape::wedge: {
        const auto rank = static_cast<double>((ship + 1) / 2);
        return {(ship % 2 == 1 ? rank : -rank) * spacing, -rank * spacing};
    }
    case ArrangementShape::ring: {
        // Ship 1 sits at angle 0, straight above, and the sine across makes the order clockwise.
        // Neighbours are a chord 2r·sin(π/n) apart, so r = s / (2·sin(π/n)). With n = 6 that gives
        // r = s; with fewer ships the max keeps r at s.
        const auto around = static_cast<double>(count - 1);
        // Past six ships around, the circle grows so that neighbours keep one spacing apart.
        const double radius
            = around < 2 ? spacing : std::max(spacing, spacing / (2 * std::sin(std::numbers::pi / around)));
        const double angle = 2 * std::numbers::pi * (i - 1) / around;
        return {radius * std::sin(angle), radius * std::cos(angle)};
    }
    case ArrangementShape::grid: {
        // With count 10 there are 4 columns, so ship 5 goes to (s, -s).
        const auto columns = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(count))));
        return {static_cast<double>(ship % columns) * spacing, -static_cast<double>(ship / columns) * spacing};
    }
    }
    // Reached only for a value outside the four shapes.
    return {0, 0};
}

// A value of 1.23456 becomes 1.235.
double toMillimetre(double metres) { return std::round(metres * 1000) / 1000; }

} // namespace

std::vector<fleet_map::Position> arrangedPositions(
    const fleet_map::Position& first, std::size_t count, ArrangementShape shape, double spacing, ViewPlane plane)
{
    std::vector<fleet_map::Position> positions(count, first);
    // Ship 0 keeps `first`, so a count of 0 or 1 adds nothing.
    for (std::size_t ship = 1; ship < count; ++ship) {
        const Offset offset = offsetOf(ship, count, shape, spacing);
        const double across = toMillimetre(offset.across);
        const double up = toMillimetre(offset.up);
        fleet_map::Position& p = positions[ship];
        switch (plane) {
        case ViewPlane::xy:
            p.x += across;
            p.y += up;
            break;
        case ViewPlane::xz:
            p.x += across;
            p.z += up;
            break;
        case ViewPlane::yz:
            p.y += across;
            p.z += up;
            break;
        }
    }
    return positions;
}

} // namespace valdrek::fleet
