#pragma once

#include "ship_request.h"

#include <cstdint>
#include <span>

namespace valdrek::fuzz {

// A request made from the fuzzer's bytes, a value for every field of the
// form's field table: every box at random, list texts, near misses and free
// text in the drop-downs, numbers and free text in the coordinates, free text
// elsewhere.
ShipRequest makeRequest(std::span<const std::uint8_t> data);

} // namespace valdrek::fuzz
