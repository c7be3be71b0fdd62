/*
 * Finds the first fault in a cell. Printable ASCII bytes are skipped by table lookup, and anything
 * else is decoded as UTF-8.
 */
#include "cell_text.h"

#include "line_breaks.h"
#include "utf8_text.h"

#include <array>

namespace valdrek::fleet {
namespace {

// Printable ASCII needs no decoding, and it is nearly every byte of a table.
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7F; ++c)
        plain[c] = true;
    return plain;
}();

bool isPlain(char c) { return kPlainBytes[static_cast<unsigned char>(c)]; }

} // namespace

CellFault cellFault(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (isPlain(text[i])) {
            ++i;
            continue;
        }
        const Utf8Sequence decoded = decodeUtf8Front(text.substr(i));
        if (decoded.codePoint == kNotUtf8)
            return CellFault::notUtf8;
        // This comes before the control test so that a line-ending control character is reported
        // as lineBreak.
        if (endsLine(decoded.codePoint))
            return CellFault::lineBreak;
        if (isControlCharacter(decoded.codePoint))
            return CellFault::controlCharacter;
        // This steps over the whole multibyte sequence, so its continuation bytes are never looked
        // at alone.
        i += decoded.length;
    }
    return CellFault::none;
}

} // namespace valdrek::fleet
