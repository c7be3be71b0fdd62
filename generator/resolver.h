#pragma once

#include "ship_request.h"
#include "ship_resolution.h"

namespace valdrek {

// Looks the request's texts up in the catalogue: the model and files of its
// ship type (or indie variant), the faction, the order's behaviour and target,
// the hulk, and the two effects on the form (the indie box's enabled state and
// the target caption). Never fails: a text that matches nothing leaves its
// fields empty, except the order, which passes through as the behaviour name.
ShipResolution resolve(const ShipRequest& request);

} // namespace valdrek
