#pragma once

#include "arrangement.h"
#include "fleet_session.h"

#include <cstddef>
#include <string>
#include <vector>

namespace valdrek::fleet {

// The value nearest `metres` on a grid `step` apart.
double snapped(double metres, double step);

// A coordinate cell's text for a value on a grid `step` apart: as many
// decimals as the step needs, none that are trailing zeros ("1500", "-2.5").
std::string coordinateText(double metres, double step);

// Moves a placed ship in a view's plane to (across, up) metres, each rounded
// to `step`, as one edit: the two coordinates of that plane change. False,
// and nothing edited, when the row has no placed ship or the table lacks one
// of the two coordinates' columns.
bool moveShip(FleetSession& session, std::size_t row, ViewPlane plane, double across, double up, double step);

// Arranges the ships of `rows` in `shape` (arrangement.h) around the first of
// them, which keeps its place, `spacing` metres apart, as one edit: each other
// ship takes the arranged place, to the millimetre, and the first ship's text
// for the coordinate across the plane. False, and nothing edited, when fewer
// than two ships are given, the first is not placed, the spacing is not a positive number or the table
// lacks one of the plane's coordinate columns. A row given twice counts once.
bool arrangeShips(FleetSession& session, const std::vector<std::size_t>& rows, ArrangementShape shape, double spacing,
    ViewPlane plane);

} // namespace valdrek::fleet
