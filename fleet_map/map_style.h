#pragma once

#include "catalogue.h"

#include <array>
#include <string_view>

namespace valdrek::fleet_map {

// How the ships of one allegiance are drawn: a colour and a shape, so the
// picture reads in grey and without telling colours apart. The shape is
// drawn from the mark's centre, in the map's units.
struct AllegianceStyle {
    std::string_view cssClass;
    std::string_view shapeName;
    std::string_view glyph; // path data after the centre's "M x y"
    std::string_view css; // the rule for the class's marks
};

// One style for each of the catalogue's allegiances, in its order, then the
// style of any other text.
inline constexpr std::array kAllegianceStyles{
    AllegianceStyle{"a0", "circle", "h0", "stroke:#e69f00;stroke-width:20;stroke-linecap:round;fill:none"},
    AllegianceStyle{"a1", "square", "h0", "stroke:#0072b2;stroke-width:17;stroke-linecap:square;fill:none"},
    AllegianceStyle{"a2", "triangle", "m0-12 11 19h-22z", "fill:#009e73"},
    AllegianceStyle{"a3", "diamond", "m0-12 12 12-12 12-12-12z", "fill:#d55e00"},
    AllegianceStyle{"a4", "triangle pointing down", "m0 12-11-19h22z", "fill:#555"},
    AllegianceStyle{"a5", "cross", "m-10 0h20m-10-10v20", "stroke:#cc79a7;stroke-width:6;fill:none"},
};

inline const AllegianceStyle& allegianceStyle(std::string_view allegiance)
{
    const auto allegiances = catalogue::allegiances();
    const catalogue::Allegiance* found = catalogue::findAllegiance(allegiance);
    return kAllegianceStyles[found ? static_cast<std::size_t>(found - allegiances.data()) : allegiances.size()];
}

} // namespace valdrek::fleet_map
