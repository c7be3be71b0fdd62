#pragma once

#include <string>

namespace valdrek::fleet_map {

// The smallest round step (1, 2 or 5 times a power of ten) that cuts `span`
// into at most `parts` parts. `span` is positive and finite.
double roundStep(double span, int parts);

// A value on an axis whose grid lines are `step` apart, with as many decimals
// as the step needs and no "-0": 1500, -2.5, 0.05.
std::string metresText(double value, double step);

} // namespace valdrek::fleet_map
