/*
 * Checks labelExtent, which measures a UTF-8 text in the upright or italic label face as an
 * advance, ink before and after it, ascent and descent.
 */
#include "label_font.h"

#include <gtest/gtest.h>

namespace valdrek::fleet_map {
namespace {

struct ExtentCase {
    const char* what;
    const char* text;
    LabelFace face;
    TextExtent extent;
};

// Joins all five numbers into one string so a failed expectation shows the whole extent at once.
std::string shown(const TextExtent& e)
{
    return std::to_string(e.advance) + " wide, " + std::to_string(e.before) + " before, " + std::to_string(e.after)
        + " after, " + std::to_string(e.ascent) + " up, " + std::to_string(e.descent) + " down";
}

// DejaVu Sans at 26 units: 2048 of its units to the em, rounded up.
TEST(LabelFont, MeasuresEachCharacterWithItsOwnWidth)
{
    // Width is summed per character: three W's come to 78 and four l's to 29; italic widens only
    // before and after; an empty text keeps the font's margins and heights with no advance.
    const ExtentCase cases[] = {
        {"a name of letters and a digit", "Ship1", LabelFace::upright, {74, 2, 1, 21, 7}},
        {"wide letters", "WWW", LabelFace::upright, {78, 2, 1, 21, 7}},
        {"narrow letters", "llll", LabelFace::upright, {29, 2, 1, 21, 7}},
        {"italic leans further out", "llll", LabelFace::italic, {29, 5, 4, 21, 7}},
        {"a Latin-1 letter, two bytes, taller with its accent", "\xC3\xA9", LabelFace::upright, {16, 2, 3, 25, 7}},
        {"a character from another font", "\xF0\x9F\x9A\x80", LabelFace::upright, {34, 8, 8, 34, 11}},
        {"a broken sequence: each byte a character",
            "\xE2\x80"
            "A",
            LabelFace::upright, {86, 8, 8, 34, 11}},
        {"nothing", "", LabelFace::upright, {0, 2, 1, 21, 7}},
    };
    for (const ExtentCase& c : cases)
        EXPECT_EQ(shown(labelExtent(c.text, c.face)), shown(c.extent)) << c.what;
}

} // namespace
} // namespace valdrek::fleet_map
