/*
 * Renders a text as a double-quoted string for messages. Quotes and backslashes are escaped,
 * printable ASCII and well-formed UTF-8 are kept, and control characters, line breaks and bytes
 * that are not UTF-8 are written as hex escapes.
 */
#include "quoted_text.h"

#include "line_breaks.h"
#include "utf8_text.h"

#include <array>
#include <cstdint>

namespace valdrek {
namespace {

// Printable ASCII needs no decoding, and it is nearly every byte of a text.
bool isPlain(char c) { return c >= 0x20 && c < 0x7F; }

void appendHex(std::string& out, std::string_view prefix, std::uint32_t value, int digits)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    out += prefix;
    // Nibbles are written from the highest down: 0x85 with four digits gives 0085.
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0xF];
}

} // namespace

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
            ++i;
            continue;
        }
        if (isPlain(c)) {
            out += c;
            ++i;
            continue;
        }
        const Utf8Sequence decoded = decodeUtf8Front(text.substr(i));
        // A byte that starts no valid sequence becomes a \x escape of that one byte. The loop then
        // advances by the length that decodeUtf8Front reports.
        if (decoded.codePoint == kNotUtf8)
            appendHex(out, "\\x", static_cast<unsigned char>(c), 2);
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (decoded.codePoint < 0x80)
            appendHex(out, "\\x", decoded.codePoint, 2);
        else if (endsLine(decoded.codePoint) || isControlCharacter(decoded.codePoint))
            appendHex(out, "\\u", decoded.codePoint, 4);
        else
            out.append(text.substr(i, decoded.length));
        i += decoded.length;
    }
    out += '"';
    return out;
}

} // namespace valdrek
