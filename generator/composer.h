#pragma once

#include "ship_request.h"
#include "ship_resolution.h"

#include <string>

namespace valdrek {

// The two pieces of script for one ship, each ending in CR LF where it ends a line.
struct ScriptTexts {
    std::string regload; // goes at the beginning of the mission script
    std::string ship;
};

inline constexpr std::string_view kLineBreak = "\r\n";

// The author's texts go in exactly as typed; nothing is escaped or trimmed.
ScriptTexts compose(const ShipRequest& request, const ShipResolution& resolution);

} // namespace valdrek
