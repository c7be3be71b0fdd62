#pragma once

#include <cstdio>
#include <cstdlib>

namespace valdrek::fuzz {

// Stops the run at a broken property, so libFuzzer keeps the input.
inline void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

} // namespace valdrek::fuzz
