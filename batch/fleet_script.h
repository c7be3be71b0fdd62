#pragma once

#include "composer.h"
#include "text_blocks.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace valdrek::batch {

// One script block for many ships: every regload text first, each model
// registered once, then an empty line, then the ship texts in row order.
class FleetScript {
public:
    void add(const ScriptTexts& texts);

    // The whole block, in the order it is written.
    std::vector<std::string_view> pieces() const;

private:
    TextBlocks regloads_;
    TextBlocks ships_;
    std::unordered_set<std::string> registered_;
};

} // namespace valdrek::batch
