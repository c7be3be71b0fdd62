#include "fleet_script.h"

namespace valdrek::batch {

void FleetScript::add(const ScriptTexts& texts)
{
    if (registered_.insert(texts.regload).second) {
        regloads_.append(texts.regload);
        regloads_.append(kLineBreak);
    }
    ships_.append(texts.ship);
    // A ship text ending with its target line has no line break of its own.
    if (!texts.ship.ends_with(kLineBreak))
        ships_.append(kLineBreak);
}

std::vector<std::string_view> FleetScript::pieces() const
{
    std::vector<std::string_view> pieces(regloads_.blocks().begin(), regloads_.blocks().end());
    pieces.push_back(kLineBreak);
    pieces.insert(pieces.end(), ships_.blocks().begin(), ships_.blocks().end());
    return pieces;
}

} // namespace valdrek::batch
