#pragma once

#include <atomic>
#include <cstddef>

namespace valdrek::bench {

// Counts every global operator new in the process (defined in allocation_counter.cpp).
std::size_t allocationCount();

} // namespace valdrek::bench
