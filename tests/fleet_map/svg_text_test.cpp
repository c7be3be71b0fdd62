/*
 * Tests SvgText, which hands the text written to it to a callback piece by piece, and Escaped,
 * which writes arbitrary bytes as XML character data. One test runs fixed strings through Escaped,
 * including control bytes, valid multibyte text and ill-formed UTF-8, and compares the output byte
 * for byte. The other streams many small writes and checks that the callback's pieces join back
 * into the same text in the same order. Both tests call finish() before they read what the
 * callback collected.
 */
#include "svg_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace valdrek::fleet_map {
namespace {

// Runs one Escaped write through a fresh SvgText and joins every piece the callback received into
// one string.
std::string written(std::string_view text)
{
    std::string out;
    SvgText svg([&out](std::string_view piece) { out += piece; });
    svg << Escaped{text};
    svg.finish();
    return out;
}

TEST(Escaped, GivesValidXmlForAnyText)
{
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string xml;
    };
    // Only &, <, > and " become named entities, while ' passes through. Tab, newline and CR become
    // numeric references, and NUL and ESC are replaced. Valid multibyte text passes unchanged.
    // Ill-formed input is replaced once per byte: a lone byte gives one replacement, "\xC0\xAF"
    // gives two, the three-byte cases give three and the four-byte case gives four.
    for (const Case& c : {
             Case{"Wavy Tug", "Wavy Tug"}, Case{"a&b<c>\"d'", "a&amp;b&lt;c&gt;&quot;d'"},
             Case{"\t\n\r", "&#9;&#10;&#13;"}, Case{std::string("a\0b", 3), "a" + replacement + "b"},
             Case{"\x1b[0m", replacement + "[0m"}, Case{"caf\xC3\xA9 \xF0\x9F\x9A\x80", "caf\xC3\xA9 \xF0\x9F\x9A\x80"},
             Case{"\xFF", replacement}, Case{"\xC3", replacement}, Case{"\xC0\xAF", replacement + replacement},
             Case{"\xED\xA0\x80", replacement + replacement + replacement}, // a surrogate
             Case{"\xEF\xBF\xBE", replacement + replacement + replacement}, // U+FFFE
             Case{"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement}, // past U+10FFFF
         })
        EXPECT_EQ(written(c.text), c.xml) << c.text;
}

TEST(SvgText, HandsOnLargePiecesInOrder)
{
    std::vector<std::string> pieces;
    SvgText svg([&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    std::string expected;
    // Writing an int with << must give the same digits as std::to_string, because the expected
    // text is built with std::to_string.
    for (int i = 0; i < 50000; ++i) {
        svg << "<p n=\"" << i << "\"/>";
        expected += "<p n=\"" + std::to_string(i) + "\"/>";
    }
    svg.finish();
    // More than three pieces means the output reached the callback in several pieces rather than
    // in one piece at finish(); the join then checks that no piece was lost or reordered.
    EXPECT_GT(pieces.size(), 3u);
    std::string joined;
    for (const std::string& piece : pieces)
        joined += piece;
    EXPECT_EQ(joined, expected);
}

} // namespace
} // namespace valdrek::fleet_map
