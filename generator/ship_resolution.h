#pragma once

#include <string_view>

namespace valdrek {

// The script fields of one pass. Every text points either into the catalogue
// or, for `behaviour`, into the request's order text: keep the request alive
// for as long as the resolution is used.
struct ShipResolution {
    std::string_view model;
    std::string_view classKeyword;
    std::string_view factionKeyword;
    std::string_view shapeInclude;
    std::string_view lwoFile;
    std::string_view textureTop;
    std::string_view textureBottom;
    std::string_view behaviour;
    std::string_view targetKeyword;
    bool writeTextureLines = false;
    bool isHulk = false;

    bool indieBoxEnabled = false;
    std::string_view targetCaption;
};

} // namespace valdrek
