#include "fleet_script.h"

namespace valdrek::batch {

void FleetScript::add(const ScriptTexts& texts)
{
    if (registered_.insert(texts.regload).second) {
        regloads_ += texts.regload;
        regloads_ += kLineBreak;
    }
    ships_ += texts.ship;
    // A ship text ending with its target line has no line break of its own.
    if (!texts.ship.ends_with(kLineBreak))
        ships_ += kLineBreak;
}

} // namespace valdrek::batch
