/*
 * Cuts encoded bytes into lines without decoding them, and converts UTF-8 text into a named
 * encoding with iconv. Names are compared upper-cased, and an empty name, UTF-8 or UTF8 all mean
 * UTF-8. For cutting, a name beginning UTF-16 or UCS-2 gives two-byte units, UTF-32 or UCS-4
 * four-byte units, and any other name single bytes.
 */
#include "text_encoding.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iconv.h>

namespace valdrek::fleet {
namespace {

std::string upperCase(std::string_view name)
{
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

bool isUtf8(std::string_view encoding)
{
    const std::string upper = upperCase(encoding);
    return upper.empty() || upper == "UTF-8" || upper == "UTF8";
}

// The bytes of one character unit, and which of them holds its value.
struct Unit {
    std::size_t size = 1;
    bool bigEndian = false;
};

Unit unitOf(std::string_view encoding)
{
    const std::string upper = upperCase(encoding);
    Unit unit;
    if (upper.starts_with("UTF-16") || upper.starts_with("UCS-2"))
        unit.size = 2;
    else if (upper.starts_with("UTF-32") || upper.starts_with("UCS-4"))
        unit.size = 4;
    // A name not ending in LE, plain UTF-16 included, is read big-endian, the same byte order
    // encodeText writes for it.
    unit.bigEndian = !upper.ends_with("LE");
    return unit;
}

// The unit at `at` when it is an ASCII control character CR or LF; 0 otherwise.
char controlAt(std::string_view bytes, std::size_t at, const Unit& unit)
{
    // In a big-endian unit the value sits in the last byte, so in UTF-16BE a LF is 00 0A and the
    // byte checked is at + 1; every other byte of the unit must be zero.
    const std::size_t low = unit.bigEndian ? at + unit.size - 1 : at;
    for (std::size_t i = at; i < at + unit.size; ++i) {
        if (i != low && bytes[i] != 0)
            return 0;
    }
    const char c = bytes[low];
    return c == '\r' || c == '\n' ? c : 0;
}

// The byte count a UTF-8 sequence takes by its lead byte: below 0x80 one, below 0xE0 two, below
// 0xF0 three, otherwise four.
std::size_t utf8Length(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

} // namespace

std::vector<EncodedLine> encodedLines(std::string_view bytes, std::string_view encoding)
{
    const Unit unit = unitOf(encoding);
    std::vector<EncodedLine> lines;
    std::size_t begin = 0;
    std::size_t at = 0;
    if (unit.size == 1) {
        const char* const data = bytes.data();
        const std::size_t size = bytes.size();
        for (; at < size; ++at) {
            const char c = data[at];
            if (c != '\r' && c != '\n')
                continue;
            // CR LF is one break of two bytes; setting at to end - 1 lets the loop's ++at resume
            // exactly at end.
            const std::size_t end = c == '\r' && at + 1 < size && data[at + 1] == '\n' ? at + 2 : at + 1;
            lines.push_back({bytes.substr(begin, at - begin), bytes.substr(at, end - at)});
            begin = end;
            at = end - 1;
        }
        if (begin < size)
            lines.push_back({bytes.substr(begin), {}});
        return lines;
    }
    // Trailing bytes too few for a whole unit are never tested and end up in the last line.
    while (at + unit.size <= bytes.size()) {
        const char c = controlAt(bytes, at, unit);
        if (c == 0) {
            at += unit.size;
            continue;
        }
        std::size_t end = at + unit.size;
        if (c == '\r' && end + unit.size <= bytes.size() && controlAt(bytes, end, unit) == '\n')
            end += unit.size;
        lines.push_back({bytes.substr(begin, at - begin), bytes.substr(at, end - at)});
        begin = at = end;
    }
    if (begin < bytes.size())
        lines.push_back({bytes.substr(begin), {}});
    return lines;
}

std::optional<std::string> encodeText(std::string_view utf8, std::string_view encoding, std::string& unwritable)
{
    if (isUtf8(encoding))
        return std::string(utf8);
    // Named without a byte order, iconv would write a byte-order mark before every text.
    std::string target = upperCase(encoding);
    if (target == "UTF-16" || target == "UTF-32")
        target += "BE";
    const iconv_t converter = ::iconv_open(target.c_str(), "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        // When iconv cannot open the encoding, the text's first character is reported; for an
        // empty text this is the empty string.
        unwritable = utf8.substr(0, utf8Length(static_cast<unsigned char>(utf8.empty() ? 0 : utf8.front())));
        return std::nullopt;
    }
    // Room of four bytes for each UTF-8 byte, plus 16, is made up front so the whole text goes
    // through in one iconv call.
    std::string text(utf8.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* out = text.data();
    std::size_t outLeft = text.size();
    const std::size_t converted = ::iconv(converter, &in, &inLeft, &out, &outLeft);
    const int error = converted == static_cast<std::size_t>(-1) ? errno : 0;
    ::iconv_close(converter);
    // Whatever stopped iconv, the character reported is the one at the input it had reached: after
    // 5 of 9 bytes, utf8[5] and the bytes its lead claims.
    if (error != 0 || inLeft != 0) {
        const std::size_t failed = utf8.size() - inLeft;
        unwritable = utf8.substr(failed, utf8Length(static_cast<unsigned char>(utf8[failed])));
        return std::nullopt;
    }
    text.resize(text.size() - outLeft);
    return text;
}

} // namespace valdrek::fleet
