/*
 * Checks text for UTF-8. decodeUtf8Front reads the one sequence at the front of a text. isUtf8
 * walks a whole text by the lengths that call returns and stops at the first byte that starts no
 * valid sequence.
 */
#include "utf8_text.h"

namespace valdrek {

Utf8Sequence decodeUtf8Front(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return {kNotUtf8, 1};
    }
    // A sequence cut short by the end of the text counts as a single bad byte, so the caller moves
    // on by one.
    if (text.size() < length)
        return {kNotUtf8, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return {kNotUtf8, 1};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, values past U+10FFFF and UTF-16 surrogates. For example, C0 80
    // decodes to 0, which is below the smallest value of 0x80 for two bytes, so it is refused.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {kNotUtf8, 1};
    return {codePoint, length};
}

bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const Utf8Sequence sequence = decodeUtf8Front(text.substr(i));
        if (sequence.codePoint == kNotUtf8)
            return false;
        i += sequence.length;
    }
    return true;
}

} // namespace valdrek
