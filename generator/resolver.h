#pragma once

#include "ship_request.h"
#include "ship_resolution.h"

namespace valdrek {

// Never fails: a text that matches nothing leaves its fields empty, except the
// order, which passes through as the behaviour name.
ShipResolution resolve(const ShipRequest& request);

} // namespace valdrek
