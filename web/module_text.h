#pragma once

#include <cstdint>
#include <string_view>

namespace valdrek::web {

// A text in the module's memory as the page reads it: two 32-bit words.
struct Text {
    const char* data;
    std::uint32_t size;
};

inline Text view(std::string_view text) { return {text.data(), static_cast<std::uint32_t>(text.size())}; }

} // namespace valdrek::web
