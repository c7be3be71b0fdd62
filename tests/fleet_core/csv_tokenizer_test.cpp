/*
 * Tests CsvTokenizer, which takes input in pieces through feed and finish and reports each cell
 * and record end to a CsvSink. It returns false once it refuses the input. EventLog writes those
 * events as one string, so each case compares text. Every table case must give the same events
 * whole, cut in two at every point, and byte by byte. Separate tests cover a cell spanning many
 * pieces, a refusal that lasts, and a separator changed between pieces.
 */
#include "csv_tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace valdrek::fleet::test {
namespace {

using namespace std::string_literals;

// Writes what the tokenizer finds as text: a cell as [text], a record end as
// CR, LF or END, a refusal as !feed or !finish.
class EventLog final : public CsvSink {
public:
    void cell(std::string_view text) override
    {
        log += '[';
        log += text;
        log += ']';
    }
    void recordEnd(RecordEnd end) override
    {
        // Record ends come one per byte: CR LF gives "CR LF ", and END marks input that ended
        // after a record with no line break.
        log += end == RecordEnd::carriageReturn ? "CR " : end == RecordEnd::lineFeed ? "LF " : "END ";
    }
    std::string log;
};

// Stops at the first refused feed and marks it !feed. Events given before the refusal stay in the
// log, as in "[a]!feed".
std::string tokenize(const std::vector<std::string_view>& pieces, char separator)
{
    CsvTokenizer tokenizer(separator);
    EventLog events;
    for (const std::string_view piece : pieces) {
        if (!tokenizer.feed(piece, events)) {
            events.log += "!feed";
            return events.log;
        }
    }
    if (!tokenizer.finish(events))
        events.log += "!finish";
    return events.log;
}

struct TokenizerCase {
    const char* name;
    std::string input;
    char separator;
    std::string events;
};

void PrintTo(const TokenizerCase& c, std::ostream* os) { *os << c.name; }

// Empty input gives no event, not even END. A quote opens a quoted cell only as a cell's first
// byte; after a space or other text it is refused. After a closing quote only a separator or a
// line break may follow.
const TokenizerCase kCases[] = {
    {"plain cells, LF rows", "a,b\nc,d\n", ',', "[a][b]LF [c][d]LF "},
    {"CR LF arrives as two record ends", "a,b\r\nc\r\n", ',', "[a][b]CR LF [c]CR LF "},
    {"lone CR ends a record", "a\rb", ',', "[a]CR [b]END "},
    {"last record without a line break", "a,b", ',', "[a][b]END "},
    {"empty lines are records of no cells", "\n\r\n\na\n\n", ',', "LF CR LF LF [a]LF LF "},
    {"empty input", "", ',', ""},
    {"empty cells", ",a,,\n,\n", ',', "[][a][][]LF [][]LF "},
    {"trailing separator at the end of input", "a,", ',', "[a][]END "},
    {"lone separator at the end of input", ",", ',', "[][]END "},
    {"quoted empty cell", "\"\",a\n\"\"", ',', "[][a]LF []END "},
    {"quoted empty cell, then a line break", "\"\"\r\n", ',', "[]CR LF "},
    {"doubled quotes stand for one", "\"a\"\"b\",\"\"\"\"\n", ',', "[a\"b][\"]LF "},
    {"doubled quotes at both ends", "\"\"\"x\"\"\"", ',', "[\"x\"]END "},
    {"line breaks inside a quoted cell", "\"a\r\nb\",\"\n\"\n", ',', "[a\r\nb][\n]LF "},
    {"separator inside a quoted cell", "\"a,b\";c\n", ';', "[a,b][c]LF "},
    {"spaces kept as written", " a , b \n", ',', "[ a ][ b ]LF "},
    {"a space before a quote makes the cell unquoted", "x, \"b\"\n", ',', "[x]!feed"},
    {"spaces inside quotes kept", "\" b \", c \n", ',', "[ b ][ c ]LF "},
    {"semicolon separator, comma is text", "a,b;c\n", ';', "[a,b][c]LF "},
    {"tab separator", "a\tb\t\n", '\t', "[a][b][]LF "},
    {"any byte may separate", "a|\xff|c\n", '|', "[a][\xff][c]LF "},
    {"NUL as separator and NUL in a cell", "a\0b\n\"\0\"\n"s, '\0', "[a][b]LF [\0]LF "s},
    {"NUL is text with a comma separator", "a\0b\n"s, ',', "[a\0b]LF "s},
    {"quote inside an unquoted cell", "ok\nab\"c\nnever\n", ',', "[ok]LF !feed"},
    {"quote after a separator starts a quoted cell, not an error", "a,\"b\"\n", ',', "[a][b]LF "},
    {"text after a closing quote", "\"a\"b\n", ',', "!feed"},
    {"space after a closing quote", "x,\"a\" ,y\n", ',', "[x]!feed"},
    {"a cell is given before the refusal in its record", "a,\"b\"c", ',', "[a]!feed"},
    {"unclosed quoted cell", "a\n\"b,c\n", ',', "[a]LF !finish"},
    {"unclosed quoted cell ending in a doubled quote", "\"b\"\"", ',', "!finish"},
    {"lone opening quote", "\"", ',', "!finish"},
    {"closed quote at the very end", "\"b\"", ',', "[b]END "},
};

class TokenizerTest : public ::testing::TestWithParam<TokenizerCase> { };

TEST_P(TokenizerTest, GivesTheSameEventsWholeInTwoPiecesAndByteByByte)
{
    const TokenizerCase& c = GetParam();
    const std::string_view input = c.input;
    EXPECT_EQ(tokenize({input}, c.separator), c.events);
    // Cuts run from 0 to the size inclusive, so one piece may be empty, and an empty piece must
    // change nothing.
    for (std::size_t cut = 0; cut <= input.size(); ++cut)
        EXPECT_EQ(tokenize({input.substr(0, cut), input.substr(cut)}, c.separator), c.events) << "cut at " << cut;
    std::vector<std::string_view> bytes;
    for (std::size_t i = 0; i < input.size(); ++i)
        bytes.push_back(input.substr(i, 1));
    EXPECT_EQ(tokenize(bytes, c.separator), c.events);
}

INSTANTIATE_TEST_SUITE_P(Cases, TokenizerTest, ::testing::ValuesIn(kCases));

// A long cell must come whole whether it lies in one piece or spans many.
TEST(TokenizerLongCell, ComesWholeAcrossManyPieces)
{
    const std::string text(300'000, 'x');
    // Two 300,000-byte runs joined by a doubled quote are split into pieces of 65,536, of 7, and
    // whole. Each time the text must come out as one 600,001-byte cell.
    const std::string quoted = "\"" + text + "\"\"" + text + "\"\n";
    for (const std::size_t pieceSize : {std::size_t{1} << 16, std::size_t{7}, quoted.size()}) {
        std::vector<std::string_view> pieces;
        for (std::size_t at = 0; at < quoted.size(); at += pieceSize)
            pieces.push_back(std::string_view(quoted).substr(at, pieceSize));
        EXPECT_EQ(tokenize(pieces, ','), "[" + text + "\"" + text + "]LF ") << "pieces of " << pieceSize;
    }
}

// Once refused, the input stays refused, and the sink hears nothing more.
TEST(TokenizerRefusal, LastsForTheRestOfTheInput)
{
    CsvTokenizer tokenizer;
    EventLog events;
    // Nothing reaches the sink: the quote inside the unquoted cell is refused before that cell
    // ends, so "a" is never given.
    EXPECT_FALSE(tokenizer.feed("a\"", events));
    EXPECT_FALSE(tokenizer.feed("b,c\n", events));
    EXPECT_FALSE(tokenizer.finish(events));
    EXPECT_EQ(events.log, "");
}

// The separator chosen after the first lines counts from then on.
TEST(TokenizerSeparator, ChangesBetweenPieces)
{
    CsvTokenizer tokenizer;
    EventLog events;
    EXPECT_TRUE(tokenizer.feed("\r\n", events));
    // The CR LF before the change came under the old separator; from here ';' splits and ',' is
    // text.
    tokenizer.setSeparator(';');
    EXPECT_TRUE(tokenizer.feed("a,b;c\n", events));
    EXPECT_TRUE(tokenizer.finish(events));
    EXPECT_EQ(events.log, "CR LF [a,b][c]LF ");
}

} // namespace
} // namespace valdrek::fleet::test
