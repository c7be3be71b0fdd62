#include "label_font.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace valdrek::fleet_map {
namespace {

constexpr int kUnitsPerEm = 2048;

// DejaVu Sans's advance widths in its units, the wider of Book and Oblique
// where they differ: U+0020 to U+007E, then U+00A0 to U+017F.
constexpr std::array<std::uint16_t, 95> kAsciiAdvances{
    651, 821, 942, 1716, 1303, 1946, 1597, 563, 799, 799, 1024, 1716, //
    651, 739, 651, 690, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, //
    1303, 1303, 690, 690, 1716, 1716, 1716, 1087, 2048, 1401, 1405, 1430, //
    1577, 1294, 1178, 1587, 1540, 604, 604, 1343, 1141, 1767, 1532, 1612, //
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799, //
    690, 799, 1716, 1024, 1024, 1255, 1300, 1126, 1300, 1260, 721, 1300, //
    1298, 569, 569, 1186, 569, 1995, 1298, 1253, 1300, 1300, 842, 1067, //
    803, 1298, 1212, 1675, 1212, 1212, 1075, 1303, 690, 1303, 1716, //
};
constexpr char32_t kLatinFirst = 0xA0;
constexpr std::array<std::uint16_t, 224> kLatinAdvances{
    651, 821, 1303, 1303, 1303, 1303, 690, 1024, 1024, 2048, 965, 1264, //
    1716, 739, 2048, 1024, 1024, 1716, 821, 821, 1024, 1303, 1303, 651, //
    1024, 821, 965, 1264, 1985, 1985, 1985, 1087, 1401, 1401, 1401, 1401, //
    1401, 1401, 1995, 1430, 1294, 1294, 1294, 1294, 604, 604, 604, 604, //
    1587, 1532, 1612, 1612, 1612, 1612, 1612, 1716, 1612, 1499, 1499, 1499, //
    1499, 1251, 1245, 1290, 1255, 1255, 1255, 1255, 1255, 1255, 2038, 1126, //
    1260, 1260, 1260, 1260, 569, 569, 569, 569, 1253, 1298, 1253, 1253, //
    1253, 1253, 1253, 1716, 1253, 1298, 1298, 1298, 1298, 1212, 1300, 1212, //
    1401, 1255, 1401, 1255, 1401, 1255, 1430, 1126, 1430, 1126, 1430, 1126, //
    1430, 1126, 1577, 1300, 1587, 1300, 1294, 1260, 1294, 1260, 1294, 1260, //
    1294, 1260, 1294, 1260, 1587, 1300, 1587, 1300, 1587, 1300, 1587, 1300, //
    1540, 1298, 1876, 1423, 604, 569, 604, 569, 604, 569, 604, 569, //
    604, 569, 1208, 1138, 604, 569, 1343, 1186, 1186, 1141, 569, 1141, //
    569, 1141, 768, 1141, 700, 1151, 588, 1532, 1298, 1532, 1298, 1532, //
    1298, 1666, 1532, 1298, 1612, 1253, 1612, 1253, 1612, 1253, 2191, 2105, //
    1423, 842, 1423, 842, 1423, 842, 1300, 1067, 1300, 1067, 1300, 1067, //
    1300, 1067, 1251, 803, 1251, 803, 1251, 803, 1499, 1298, 1499, 1298, //
    1499, 1298, 1499, 1298, 1499, 1298, 1499, 1298, 2025, 1675, 1251, 1212, //
    1251, 1403, 1075, 1403, 1075, 1403, 1075, 721, //
};
constexpr int kOtherAdvance = kUnitsPerEm * 13 / 10;

// How far the glyphs' ink reaches past their advances and the baseline, in
// the font's units: the most of any character in the tables, and for text
// with a character past them, what other fonts may draw.
struct InkReach {
    int before;
    int after;
    int ascent;
    int descent;
};
constexpr InkReach kAsciiInk[] = {{106, 43, 1638, 483}, {336, 258, 1638, 483}}; // by LabelFace
constexpr InkReach kLatinInk[] = {{106, 199, 1938, 511}, {336, 401, 1908, 511}};
constexpr InkReach kOtherInk{kUnitsPerEm * 3 / 10, kUnitsPerEm * 3 / 10, kUnitsPerEm * 13 / 10, kUnitsPerEm * 4 / 10};

enum class Range { ascii, latin, other };

// The advance of the character at the start of `text`, and how many bytes it
// takes. A byte that begins no whole UTF-8 sequence counts as a character of
// its own, as the picture shows it: U+FFFD or a space.
int advanceOf(std::string_view text, std::size_t& used, Range& range)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    used = 1;
    range = Range::other;
    const unsigned char lead = byte(0);
    if (lead >= 0x20 && lead < 0x7F) {
        range = Range::ascii;
        return kAsciiAdvances[lead - 0x20];
    }
    const std::size_t length = lead >= 0xC0 && lead < 0xE0 ? 2
        : lead >= 0xE0 && lead < 0xF0                      ? 3
        : lead >= 0xF0 && lead < 0xF8                      ? 4
                                                           : 1;
    std::size_t continued = 1;
    while (continued < length && continued < text.size() && (byte(continued) & 0xC0) == 0x80)
        ++continued;
    if (continued != length)
        return kOtherAdvance;
    used = length;
    if (length == 2) {
        const char32_t code = (lead & 0x1Fu) << 6 | (byte(1) & 0x3Fu);
        if (code >= kLatinFirst && code - kLatinFirst < kLatinAdvances.size()) {
            range = Range::latin;
            return kLatinAdvances[code - kLatinFirst];
        }
    }
    return kOtherAdvance;
}

// Font units to the map's units, rounded up.
int toUnits(long fontUnits) { return static_cast<int>((fontUnits * kLabelFontSize + kUnitsPerEm - 1) / kUnitsPerEm); }

} // namespace

TextExtent labelExtent(std::string_view text, LabelFace face)
{
    long advance = 0;
    Range widest = Range::ascii;
    while (!text.empty()) {
        std::size_t used = 1;
        Range range = Range::ascii;
        advance += advanceOf(text, used, range);
        widest = std::max(widest, range);
        text.remove_prefix(used);
    }
    const int faceIndex = face == LabelFace::italic ? 1 : 0;
    const InkReach& ink = widest == Range::ascii ? kAsciiInk[faceIndex]
        : widest == Range::latin                 ? kLatinInk[faceIndex]
                                                 : kOtherInk;
    return {toUnits(advance), toUnits(ink.before), toUnits(ink.after), toUnits(ink.ascent), toUnits(ink.descent)};
}

} // namespace valdrek::fleet_map
