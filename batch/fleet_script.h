#pragma once

#include "composer.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>

namespace valdrek::batch {

// One script block for many ships: every regload text first, each model
// registered once, then an empty line, then the ship texts in row order.
class FleetScript {
public:
    void add(const ScriptTexts& texts);

    // The whole block, in the order it is written.
    std::array<std::string_view, 3> pieces() const { return {regloads_, kLineBreak, ships_}; }

private:
    std::string regloads_;
    std::string ships_;
    std::unordered_set<std::string> registered_;
};

} // namespace valdrek::batch
