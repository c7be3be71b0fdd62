#pragma once

#include <cstddef>
#include <string_view>

namespace valdrek {

inline constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

struct Utf8Sequence {
    char32_t codePoint; // kNotUtf8 for a byte that starts no valid sequence
    std::size_t length; // 1 for such a byte
};

// One UTF-8 sequence at the front of a non-empty text; overlong forms,
// surrogates and values past U+10FFFF are not UTF-8.
Utf8Sequence decodeUtf8Front(std::string_view text);

// The C0 and C1 controls and DEL.
constexpr bool isControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Whether every byte belongs to a valid UTF-8 sequence.
bool isUtf8(std::string_view text);

} // namespace valdrek
