#pragma once

#include <string_view>

namespace valdrek::fuzz {

// An optional sign, digits, exactly one point, digits; at least one digit.
bool isPlainDecimal(std::string_view text);

// Whether `written` is the canonical form of 100 times the plain decimal
// `metres`: same sign character, no superfluous zeros, no bare point, and
// the same value when both are compared as exact digit strings.
bool isHundredTimes(std::string_view metres, std::string_view written);

} // namespace valdrek::fuzz
