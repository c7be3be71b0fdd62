#pragma once

#include "messages.h"
#include "name_register.h"
#include "ship_request.h"

#include <cstddef>

namespace valdrek::batch {

// Warns about what the window takes but the script or the game would not:
// the shared field checks for each row, and a sceneName used twice in the fleet.
class FleetChecks {
public:
    // Before other work on the row: starts fetching what the check will read.
    void prepare(const ShipRequest& form) const { sceneNames_.prefetch(form.sceneName); }

    void check(const ShipRequest& form, std::size_t row, Messages& messages);

private:
    NameRegister sceneNames_;
};

} // namespace valdrek::batch
