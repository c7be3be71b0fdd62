#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace valdrek::fuzz {

// The fuzz target's own reading and writing of Unicode, kept apart from the
// program's so that a fault in one does not hide the same fault in the other.

// The code points of UTF-8 text; nothing when the bytes are not UTF-8
// (overlong forms, surrogates and values past U+10FFFF are not).
std::optional<std::u32string> decodeUtf8(std::string_view text);

bool isControl(char32_t c); // C0, DEL or C1

std::string utf16(std::u32string_view text, bool bigEndian);

// Nothing when a character has no windows-1252 byte.
std::optional<std::string> windows1252(std::u32string_view text);

} // namespace valdrek::fuzz
