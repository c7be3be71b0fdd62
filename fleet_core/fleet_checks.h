#pragma once

#include "form_state.h"
#include "messages.h"
#include "name_register.h"

#include <cstddef>
#include <string_view>

namespace valdrek::fleet {

// The form's marks on a row's fields, as warnings.
void reportFieldProblems(const FormState& form, std::size_t row, Messages& messages);

// The warning for a row whose sceneName the row on line `firstRow` has already.
void reportSceneNameUsed(std::string_view sceneName, std::size_t firstRow, std::size_t row, Messages& messages);

// Warns about what the window takes but the script or the game would not:
// the form's marks for each row, and a sceneName used twice in the fleet.
class FleetChecks {
public:
    // Before the row's form is worked out: starts fetching what the check will read.
    void prepare(const ShipRequest& cells) const { sceneNames_.prefetch(cells.sceneName); }

    void check(const FormState& form, std::size_t row, Messages& messages);

private:
    NameRegister sceneNames_;
};

} // namespace valdrek::fleet
