/*
 * Checks readJsonRows against a table of JSON texts. Well-formed arrays of string arrays must
 * decode to rows, with escapes turned into UTF-8 bytes. Every other text must give nullopt:
 * truncated text, trailing commas, unknown or short escapes, non-string cells and trailing
 * whitespace.
 */
#include "json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace valdrek::web::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

struct RowsCase {
    const char* json; // as JSON.stringify writes rows of the grid
    // nullopt means the whole text must be rejected, not read in part.
    std::optional<Rows> rows;
};

const RowsCase kCases[] = {
    {"[]", Rows{}},
    {"[[]]", Rows{{}}},
    {R"([["tug","Wavy, \"the\" tug"],["a\\b\/c"]])", Rows{{"tug", "Wavy, \"the\" tug"}, {"a\\b/c"}}},
    {R"([["\b\f\n\r\t\u001f"]])", Rows{{"\b\f\n\r\t\x1f"}}},
    {R"([["Se\u00f1ora","Señora","\u2028"]])", Rows{{"Se\xC3\xB1ora", "Se\xC3\xB1ora", "\xE2\x80\xA8"}}},
    {R"([["\ud83d\ude80"]])", Rows{{"\xF0\x9F\x9A\x80"}}}, // a pair: one character
    {R"([["\ud83d","\ude80x"]])", Rows{{"\xEF\xBF\xBD", "\xEF\xBF\xBDx"}}}, // lone halves, as TextEncoder
    {R"([["unclosed]])", std::nullopt},
    {R"([["a"],])", std::nullopt},
    {R"([["\q"]])", std::nullopt},
    {R"([["\u12"]])", std::nullopt},
    {R"([[1]])", std::nullopt},
    {R"([["a"]] )", std::nullopt},
};

TEST(JsonRows, ReadsTheRowsTheBrowserWritesAndNothingElse)
{
    for (const RowsCase& c : kCases)
        EXPECT_EQ(readJsonRows(c.json), c.rows) << c.json;
}

} // namespace
} // namespace valdrek::web::test
