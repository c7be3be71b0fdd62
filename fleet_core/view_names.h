#pragma once

#include "arrangement.h"
#include "fleet_records.h"
#include "label_layout.h"
#include "map_drawing.h"
#include "map_rows.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace valdrek::fleet {

// One view of the page's map: its plane, where a metre lands on the screen
// and the view's size, in CSS pixels.
struct ViewFrame {
    ViewPlane plane;
    double pixelsPerMetre;
    double originX; // where 0 m across is
    double originY; // where 0 m up is; up is towards the top
    double width;
    double height;
    double fontPixels; // of the names
};

struct ViewName {
    std::size_t row;
    double x; // of the name's anchor, in pixels
    double y; // of its baseline
    fleet_map::Anchor anchor;
    bool target; // the target's name at a short arrow, rather than the ship's
    std::string_view text;
};

struct ViewNames {
    std::vector<ViewName> names;
    std::size_t leftOut = 0; // names of ships in view that found no room
};

// The names of the ships in the view, laid out by the map's own rule
// (fleet_map::LabelLayout) as --map lays out each of its views: marks, rings
// and short arrows first, then the targets' names at their short arrows, then
// the ships' names in row order, each where it covers nothing or not at all.
// The texts hold until the next change of the records.
ViewNames layOutViewNames(const FleetRecords& records, const MapRows& rows, const ViewFrame& frame);

} // namespace valdrek::fleet
