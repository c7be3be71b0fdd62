#pragma once

#include "diagnostics.h"
#include "ship_request.h"

#include <cstddef>
#include <string>
#include <unordered_map>

namespace valdrek::batch {

// Warns about what the window accepts but the game would not make sense of:
// texts outside the catalogue, a sceneName with a space, a sceneName used twice.
class FleetChecks {
public:
    void check(const ShipRequest& form, std::size_t row, Diagnostics& diagnostics);

private:
    std::unordered_map<std::string, std::size_t> sceneNameRows_;
};

} // namespace valdrek::batch
