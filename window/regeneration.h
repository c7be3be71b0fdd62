#pragma once

#include "form_controls.h"

#include "ship_request.h"

namespace valdrek {

// Everything a pass needs, read from the controls as they are (disabled ones included).
ShipRequest readShipRequest(const FormControls& form);

// Rebuilds the whole output from the controls: resolves, applies the indie
// box's enabled state and the target caption, composes, then writes the
// regload text and the ship text, then marks the inputs whose text would break
// the script. Keeps nothing between passes.
void regenerate(const FormControls& form);

} // namespace valdrek
