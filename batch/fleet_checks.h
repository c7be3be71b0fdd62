#pragma once

#include "messages.h"
#include "name_register.h"
#include "form_state.h"

#include <cstddef>

namespace valdrek::batch {

// Warns about what the window takes but the script or the game would not:
// the form's marks for each row, and a sceneName used twice in the fleet.
class FleetChecks {
public:

    void check(const FormState& form, std::size_t row, Messages& messages);

private:
    NameRegister sceneNames_;
};

} // namespace valdrek::batch
