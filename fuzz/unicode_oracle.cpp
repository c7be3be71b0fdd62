/*
 * Decodes UTF-8 strictly into code points, and encodes code points as UTF-16 in either byte order
 * or as windows-1252 bytes. decodeUtf8 rejects the whole text at the first bad sequence and
 * substitutes nothing. The two encoders take the code points it yields.
 */
#include "unicode_oracle.h"

#include <algorithm>
#include <array>

namespace valdrek::fuzz {
namespace {

// What windows-1252 puts at 0x80 to 0x9F; 0 where it has nothing.
constexpr std::array<char32_t, 32> kWindows1252High{0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
    0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// The length of the sequence a lead byte starts; 0 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    // Bytes 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only begin overlong
    // two-byte forms, so none of them starts a sequence.
    if (lead < 0xC2)
        return 0;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    // Lead bytes from 0xF5 up would carry values past U+10FFFF.
    return lead < 0xF5 ? 4 : 0;
}

void appendUnit(std::string& text, char32_t unit, bool bigEndian)
{
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    text += bigEndian ? high : low;
    text += bigEndian ? low : high;
}

} // namespace

std::optional<std::u32string> decodeUtf8(std::string_view text)
{
    std::u32string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = sequenceLength(lead);
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        // The mask keeps only the payload bits of the lead byte. For a three-byte lead it is 0xFF
        // >> 4 = 0x0F, so 0xE2 contributes 2.
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // This is the smallest value each length may carry, and anything below it is an overlong
        // form. For example, 0xE0 0x80 0x80 decodes to 0, which is below 0x800, so it is rejected.
        constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        decoded += c;
        i += length;
    }
    return decoded;
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

std::string utf16(std::u32string_view text, bool bigEndian)
{
    std::string encoded;
    encoded.reserve(text.size() * 2);
    for (const char32_t c : text) {
        if (c < 0x10000) {
            appendUnit(encoded, c, bigEndian);
        } else {
            // Above U+FFFF a surrogate pair is written. For U+1F600, subtracting 0x10000 gives
            // 0xF600, which yields the high unit 0xD83D and the low unit 0xDE00.
            appendUnit(encoded, 0xD800 + ((c - 0x10000) >> 10), bigEndian);
            appendUnit(encoded, 0xDC00 + ((c - 0x10000) & 0x3FF), bigEndian);
        }
    }
    return encoded;
}

std::optional<std::string> windows1252(std::u32string_view text)
{
    std::string encoded;
    encoded.reserve(text.size());
    for (const char32_t c : text) {
        // Code points below 0x80 and from 0xA0 to 0xFF become the byte of the same value. Only the
        // code points in between, and those above 0xFF, are looked up in the table.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            encoded += static_cast<char>(c);
            continue;
        }
        const auto* found = std::find(kWindows1252High.begin(), kWindows1252High.end(), c);
        if (found == kWindows1252High.end())
            return std::nullopt;
        // The byte is 0x80 plus the position where the code point was found in the table.
        encoded += static_cast<char>(0x80 + (found - kWindows1252High.begin()));
    }
    return encoded;
}

} // namespace valdrek::fuzz
