#pragma once

#include "field_checks.h"
#include "form_controls.h"

#include <vector>

namespace valdrek {

// Marks each input whose text would break the script, where the author is
// already looking: a warning colour on its text and background, and the
// reason as its tooltip and accessible description. An input without a
// problem shows its own tooltip from the form again. Nothing moves and no
// focus changes; marking the same problems twice changes nothing.
void markFields(const FormControls& form, const std::vector<FieldProblem>& problems);

} // namespace valdrek
