#pragma once

#include "label_layout.h"

#include <array>
#include <string_view>

namespace valdrek::fleet {

// How the page's map draws what the exported map draws, in the label font's
// units (fleet_map::kLabelFontSize of them to the names' font size), so that
// a mark stands to its name as on the exported map. The allegiances' colours
// and shapes are fleet_map::kAllegianceStyles.
struct MapDrawing {
    int reach; // of a mark from its centre
    int ringRadius; // of the player's ship's ring
    std::string_view ringCss;
    std::string_view hulkCss; // a hulk's mark, hollow
    std::string_view arrowCss; // an order's arrow
    std::string_view shortArrow; // path data from a mark's centre: an order whose target is not on the map
    std::string_view shortArrowCss;
    fleet_map::Box shortArrowBox; // the room it takes, from the mark's centre
    int farNameX; // where the target's name at a short arrow starts, from the mark's centre
    int farNameY; // its baseline
};
inline constexpr MapDrawing kMapDrawing{14, 24, "fill:none;stroke:#000;stroke-width:3",
    "fill:none;stroke:#555;stroke-width:4", "fill:none;stroke:#333;stroke-width:2.5", "m10-10l30-30m-14 0h14v14",
    "fill:none;stroke:#333;stroke-width:2.5;stroke-dasharray:8 5", {8, -42, 42, -8}, 47, -40};

// The legend's symbols, in its order, with the exported map's captions.
inline constexpr std::array<std::string_view, 4> kLegendSymbols{
    "player's ship", "hulk (Neutral, as the game shows it)", "order, to its target", "target not in the fleet"};

} // namespace valdrek::fleet
