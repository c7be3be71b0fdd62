#pragma once

#include "composer.h"
#include "text_sink.h"

#include <string>
#include <unordered_set>

namespace valdrek::fleet {

// One script block for many ships: every regload text first, each model
// registered once, then an empty line, then the ship texts in row order. The
// ship texts go straight on to the sink; only the regloads, a few per ship
// type, are held until the end.
class ScriptWriter {
public:
    explicit ScriptWriter(TextSink ships);
    ScriptWriter(const ScriptWriter&) = delete;
    ScriptWriter& operator=(const ScriptWriter&) = delete;

    void add(const ScriptTexts& texts);

    // Everything before the ship texts; also writes out the ship texts still held.
    // Returns the errno of a failed write, or 0.
    int finishShipsAndTakeWriteError();
    const std::string& head() const { return head_; }

private:
    void writeOut();

    TextSink shipSink_;
    int error_ = 0;
    std::string ships_;
    std::string head_;
    std::unordered_set<std::string> registered_;
};

} // namespace valdrek::fleet
