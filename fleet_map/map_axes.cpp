#include "map_axes.h"

#include <cmath>
#include <cstdio>

namespace valdrek::fleet_map {

double roundStep(double span, int parts)
{
    double power = std::pow(10.0, std::floor(std::log10(span / parts)));
    for (;;) {
        for (const double multiple : {1.0, 2.0, 5.0}) {
            if (span / (multiple * power) <= parts * (1 + 1e-9))
                return multiple * power;
        }
        power *= 10;
    }
}

std::string metresText(double value, double step)
{
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    // Grid values are multiples of the step, so anything smaller is rounding noise.
    if (std::fabs(value) < step / 2)
        value = 0;
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace valdrek::fleet_map
