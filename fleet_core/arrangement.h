#pragma once

#include "placement.h"

#include <cstddef>
#include <vector>

namespace valdrek::fleet {

// The shapes selected ships can be arranged in on the map.
enum class ArrangementShape { line, wedge, ring, grid };

// A view's plane: its horizontal axis (drawn rightwards), then its vertical
// one (drawn upwards).
enum class ViewPlane { xy, xz, yz };

// Where `count` ships stand when arranged in `shape`, `spacing` (> 0) metres apart,
// around the first of them, which keeps its place at `first`. All stand in the
// view's plane through the first ship: their third coordinate is the first
// ship's. Offsets from the first ship are rounded to the millimetre.
//   line:  to the right of the first ship, in order.
//   wedge: the first ship at the tip; the others by turns right and left of
//          it, each pair one spacing further down and out.
//   ring:  the others on a circle around the first ship, clockwise from
//          straight above it, neighbours `spacing` apart and none nearer the
//          first ship than that.
//   grid:  rows of ceil(sqrt(count)) ships, left to right, each row below the
//          one before, the first ship at the top left.
// Element i of the result is the place of ship i; element 0 is `first`.
std::vector<fleet_map::Position> arrangedPositions(
    const fleet_map::Position& first, std::size_t count, ArrangementShape shape, double spacing, ViewPlane plane);

} // namespace valdrek::fleet
