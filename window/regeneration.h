#pragma once

#include "form_controls.h"
#include "form_state.h"

namespace valdrek {

// Shows on the controls what one event of the form changed: the values the
// rules wrote, enabled states, the target caption, the regload text and the
// ship text, and the marks of inputs whose text would break the script.
// Values are written without raising the controls' own events.
void showChanges(const FormControls& form, const FormState& state, const FormChanges& changes);

} // namespace valdrek
