/*
 * Buffers SVG text and hands it to a sink in pieces of at least 64 KiB, plus a last piece from
 * finish. The Escaped overload copies runs of ordinary bytes whole and rewrites markup, line
 * breaks, other control bytes and invalid UTF-8 one character at a time.
 */
#include "svg_text.h"

#include <algorithm>

namespace valdrek::fleet_map {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool needsCare(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Every byte from 0x80 up is examined, so UTF-8 is validated as it is copied.
    return byte < 0x20 || byte >= 0x80 || c == '&' || c == '<' || c == '>' || c == '"';
}

// The length of the well-formed UTF-8 sequence of a character XML can hold
// starting at `text`, or 0.
std::size_t xmlCharacterLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    // C0 and C1 are left out as leads because they can only start overlong forms, and F5 and above
    // would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    // Rejects overlong forms: E0 80 80 decodes to 0, below the 0x800 a three-byte form must reach.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool fits = code >= smallest[length] && code <= 0x10FFFF;
    const bool xmlAllows = (code < 0xD800 || code > 0xDFFF) && code != 0xFFFE && code != 0xFFFF;
    return fits && xmlAllows ? length : 0;
}

} // namespace

SvgText::SvgText(MapSink sink)
    : sink_(std::move(sink))
{
    // The margin lets text appended just before a hand-off usually fit without growing the buffer.
    buffer_.reserve(kPieceSize + 4096);
}

SvgText& SvgText::operator<<(Escaped escaped)
{
    std::string_view text = escaped.text;
    while (!text.empty()) {
        const auto plain = static_cast<std::size_t>(std::find_if(text.begin(), text.end(), needsCare) - text.begin());
        buffer_.append(text.substr(0, plain));
        text.remove_prefix(plain);
        if (text.empty())
            break;
        const char c = text.front();
        std::size_t used = 1;
        switch (c) {
        case '&':
            buffer_ += "&amp;";
            break;
        case '<':
            buffer_ += "&lt;";
            break;
        case '>':
            buffer_ += "&gt;";
            break;
        case '"':
            buffer_ += "&quot;";
            break;
        // References keep these as they are: written plainly, a parser turns them into spaces or LF.
        case '\t':
            buffer_ += "&#9;";
            break;
        case '\n':
            buffer_ += "&#10;";
            break;
        case '\r':
            buffer_ += "&#13;";
            break;
        default:
            // Control bytes below 0x20 other than tab, LF and CR get length 0, and so the
            // replacement. A bad byte is replaced alone and scanning resumes at the next byte, so
            // a text ending in E2 82 yields two replacements.
            used = static_cast<unsigned char>(c) >= 0x80 ? xmlCharacterLength(text) : 0;
            if (used == 0) {
                buffer_ += kReplacement;
                used = 1;
            } else {
                buffer_.append(text.substr(0, used));
            }
        }
        text.remove_prefix(used);
    }
    handOnWhenFull();
    return *this;
}

void SvgText::finish()
{
    // The sink never receives an empty piece; clear keeps the capacity for the next one.
    if (!buffer_.empty())
        sink_(buffer_);
    buffer_.clear();
}

} // namespace valdrek::fleet_map
