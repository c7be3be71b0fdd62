/*
 * Checks and quotes cell texts, decoding UTF-8 only where a byte is not printable ASCII. cellFault
 * scans in text order and stops at the first problem it meets: invalid UTF-8, a line-ending
 * character as endsLine decides, or a control character. quoted turns any text, valid or not, into
 * a double-quoted, escaped string. It keeps each valid non-control character as its own bytes.
 * Both walk the text with decodeFront, which reports an invalid byte with a length of 1.
 */
#include "cell_text.h"

#include "line_breaks.h"

#include <array>
#include <cstdint>

namespace valdrek::batch {
namespace {

constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

struct Decoded {
    char32_t codePoint; // kNotUtf8 for a byte that starts no valid sequence
    std::size_t length;
};

// One UTF-8 sequence at the front of a non-empty text; overlong forms,
// surrogates and values past U+10FFFF are not UTF-8.
Decoded decodeFront(std::string_view text)
{
    // The lead byte fixes the length and gives the high bits; each continuation byte adds six
    // more, e.g. 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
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
    // A sequence cut short by the end of the text is invalid; only its lead byte is consumed, so
    // scanning resumes at the next byte.
    if (text.size() < length)
        return {kNotUtf8, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return {kNotUtf8, 1};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // smallest rejects overlong forms: 0xC0 0x80 decodes to 0, below 0x80, so it counts as not
    // UTF-8.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {kNotUtf8, 1};
    return {codePoint, length};
}

// C0 controls, DEL and the C1 range U+0080 to U+009F.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Printable ASCII needs no decoding, and it is nearly every byte of a table.
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7F; ++c)
        plain[c] = true;
    return plain;
}();

bool isPlain(char c) { return kPlainBytes[static_cast<unsigned char>(c)]; }

void appendHex(std::string& out, std::string_view prefix, std::uint32_t value, int digits)
{
    // Emits exactly `digits` hex digits, most significant first, e.g. 0x85 with 4 digits gives
    // "0085".
    constexpr std::string_view kHex = "0123456789abcdef";
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0xF];
}

} // namespace

CellFault cellFault(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (isPlain(text[i])) {
            ++i;
            continue;
        }
        const Decoded decoded = decodeFront(text.substr(i));
        if (decoded.codePoint == kNotUtf8)
            return CellFault::notUtf8;
        // endsLine is tested before isControl, so CR and LF, which are controls too, are reported
        // as line breaks.
        if (endsLine(decoded.codePoint))
            return CellFault::lineBreak;
        if (isControl(decoded.codePoint))
            return CellFault::controlCharacter;
        i += decoded.length;
    }
    return CellFault::none;
}

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Quote and backslash are plain bytes, so they must be caught before the plain-byte copy
        // below.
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
        const Decoded decoded = decodeFront(text.substr(i));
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
        else if (endsLine(decoded.codePoint) || isControl(decoded.codePoint))
            appendHex(out, "\\u", decoded.codePoint, 4);
        else
            out.append(text.substr(i, decoded.length));
        // An invalid byte has length 1, so the byte after it is examined afresh.
        i += decoded.length;
    }
    out += '"';
    return out;
}

} // namespace valdrek::batch
