#pragma once

#include <algorithm>
#include <array>

namespace valdrek {

// Every character Unicode counts as ending a line or a paragraph: LF, VT, FF,
// CR, the information separators FS, GS and RS, NEL, LS and PS. Text inserted
// into a one-line field keeps only what comes before the first of them.
inline constexpr std::array<char32_t, 10> kLineBreaks{
    0x000A, 0x000B, 0x000C, 0x000D, 0x001C, 0x001D, 0x001E, 0x0085, 0x2028, 0x2029};

constexpr bool endsLine(char32_t c)
{
    return std::find(kLineBreaks.begin(), kLineBreaks.end(), c) != kLineBreaks.end();
}

} // namespace valdrek
