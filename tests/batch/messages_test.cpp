/*
 * Checks, through runBatch, the exact wording of the messages the batch program writes to standard
 * error, as "valdrek-batch: source:line: column: kind: text". Table-driven suites cover refused
 * tables and options, line-break characters inside a cell, and warnings; each warning is also run
 * under --strict. Separate tests check that twenty messages of a kind are shown before the rest
 * are only counted, and check the help text. Cell text in the expected messages is quoted with
 * backslash escapes, so control bytes and non-UTF-8 bytes appear escaped rather than raw.
 */
#include "run_batch.h"
#include "test_data.h"

#include <gtest/gtest.h>

#include <string>

namespace valdrek::batch::test {
namespace {

using namespace std::string_literals;

// As valdrek-batch names every column in a message.
const std::string kAllColumns = ::valdrek::test::kKnownColumnList;

// csv and messages are std::string so that a table can hold a NUL byte (written with the s suffix)
// and messages can splice in the column list.
struct ErrorCase {
    const char* name;
    std::vector<std::string> args;
    std::string csv;
    std::string messages;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

const ErrorCase kErrorCases[] = {
    {"unknown column", {}, "sceneName,shiptype\nA,tug\n",
        "valdrek-batch: <stdin>:1: error: Unknown column \"shiptype\": the columns are " + kAllColumns + ".\n"},
    {"column named twice", {}, "hulk,sceneName,hulk\n1,A,1\n",
        "valdrek-batch: <stdin>:1: hulk: error: The column is named twice: keep one.\n"},
    {"empty and repeated column names, each reported where it stands", {}, "hulk,,hulk,,hulk\n1,,1,,1\n",
        "valdrek-batch: <stdin>:1: error: Unknown column \"\": the columns are " + kAllColumns
            + ".\n"
              "valdrek-batch: <stdin>:1: hulk: error: The column is named twice: keep one.\n"
              "valdrek-batch: <stdin>:1: error: Unknown column \"\": the columns are "
            + kAllColumns
            + ".\n"
              "valdrek-batch: <stdin>:1: hulk: error: The column is named twice: keep one.\n"},
    {"box values other than 0 1 TRUE FALSE or empty, spaces included", {}, "sceneName,hulk,venting\nA,yes,1\nB,1, 1\n",
        "valdrek-batch: <stdin>:2: hulk: error: \"yes\" is no box value: use 1 or TRUE for ticked, 0, FALSE or nothing "
        "for unticked.\n"
        "valdrek-batch: <stdin>:3: venting: error: \" 1\" is no box value: use 1 or TRUE for ticked, 0, FALSE or "
        "nothing for unticked.\n"},
    {"cell holding a line break, rows after it numbered by line", {},
        "sceneName,shipName\nA,\"two\r\nlines\"\nB,x\nB,y\n",
        "valdrek-batch: <stdin>:2: shipName: error: \"two\\r\\nlines\": The cell holds a line break, and a form field "
        "holds one line: remove it.\n"
        "valdrek-batch: <stdin>:5: sceneName: warning: \"B\" is already the sceneName of row 4: give each ship its "
        "own.\n"},
    {"cell holding NUL", {}, "sceneName,shipName\nA,x\0y\n"s,
        "valdrek-batch: <stdin>:2: shipName: error: \"x\\x00y\": The cell holds a control character, which the script "
        "cannot take: remove it.\n"},
    {"cell holding a terminal escape sequence", {}, "sceneName\nRed\x1b[31mAlert\n",
        "valdrek-batch: <stdin>:2: sceneName: error: \"Red\\x1b[31mAlert\": The cell holds a control character, which "
        "the script cannot take: remove it.\n"},
    {"cell holding a tab in a comma table", {}, "sceneName\n\"A\tB\"\n",
        "valdrek-batch: <stdin>:2: sceneName: error: \"A\\tB\": The cell holds a control character, which the script "
        "cannot take: remove it.\n"},
    {"cell holding a C1 control", {},
        "sceneName\nA\xC2\x9B"
        "B\n",
        "valdrek-batch: <stdin>:2: sceneName: error: \"A\\u009bB\": The cell holds a control character, which the "
        "script cannot take: remove it.\n"},
    {"cell that is not UTF-8", {}, "sceneName,shipName\nA,Se\xF1ora\n",
        "valdrek-batch: <stdin>:2: shipName: error: \"Se\\xf1ora\": The cell is not UTF-8 text: name the table's "
        "encoding, e.g. --encoding windows-1252, or save it as \"CSV UTF-8\".\n"},
    {"unknown column name shown without raw bytes", {}, "sceneName,\"\xFF\x1b[2J\\\"\"\"\n",
        "valdrek-batch: <stdin>:1: error: Unknown column \"\\xff\\x1b[2J\\\\\\\"\": the columns are " + kAllColumns
            + ".\n"},
    {"header cell holding a line break, its last letter held back by the decoder", {"--encoding", "windows-1258"},
        "\"\n\";shipType",
        "valdrek-batch: <stdin>:1: error: Unknown column \"\\n\": the columns are " + kAllColumns + ".\n"},
    {"unterminated quote", {}, "sceneName,shipName\nA,x\nB,\"open\nC,z\n",
        "valdrek-batch: <stdin>:3: error: Malformed CSV: a quoted cell is not closed.\n"},
    {"quote inside an unquoted cell", {}, "sceneName,shipName\nA,6\"2\n",
        "valdrek-batch: <stdin>:2: error: Malformed CSV: a quote inside an unquoted cell, or text after a closing "
        "quote: a quote in a cell is written as two quotes, in a quoted cell.\n"},
    {"rows not as wide as the header", {}, "sceneName,shipName\nA\nB,x,y\n",
        "valdrek-batch: <stdin>:2: error: 1 cell, but the header names 2 columns: give every row one cell per "
        "column.\n"
        "valdrek-batch: <stdin>:3: error: 3 cells, but the header names 2 columns: give every row one cell per "
        "column.\n"},
    {"empty input", {}, "", "valdrek-batch: <stdin>:1: error: The table is empty: it needs at least its header row.\n"},
    {"blank lines only", {}, "\r\n\r\n",
        "valdrek-batch: <stdin>:1: error: The table is empty: it needs at least its header row.\n"},
    {"unknown encoding", {"--encoding", "klingon"}, "sceneName\nA\n",
        "valdrek-batch: error: Unknown encoding klingon: name one iconv knows, e.g. windows-1252 (iconv -l lists "
        "them).\n"},
    {"bytes the named encoding does not have", {"--encoding", "windows-1252"}, "sceneName\nA\nB\x81\n",
        "valdrek-batch: <stdin>:3: error: The table is not windows-1252 text from here on: name its encoding with "
        "--encoding, or save it as \"CSV UTF-8\".\n"},
    {"unknown separator", {"--separator", "pipe"}, "sceneName\nA\n",
        "valdrek-batch: error: --separator: the separator is comma, semicolon or tab, not pipe\n"
        "Run with --help for more information.\n"},
    {"unreadable input", {"/nonexistent/fleet.csv"}, "sceneName\nA\n",
        "valdrek-batch: /nonexistent/fleet.csv: error: Cannot read it: No such file or directory.\n"},
    {"a directory as input", {"/"}, "sceneName\nA\n", "valdrek-batch: /: error: Cannot read it: Is a directory.\n"},
    {"output folder missing", {"-o", "/nonexistent/fleet.txt"}, "sceneName\nA\n",
        "valdrek-batch: /nonexistent/fleet.txt: error: Cannot create a temporary file beside it: No such file or "
        "directory.\n"},
    {"a directory as output", {"-o", "/"}, "sceneName\nA\n",
        "valdrek-batch: /: error: Cannot write to it: Is a directory.\n"},
    {"empty output name", {"-o", ""}, "sceneName\nA\n",
        "valdrek-batch: error: The output file name is empty: name a file, or - for standard output.\n"},
    {"unknown option", {"--bogus"}, "sceneName\nA\n",
        "valdrek-batch: error: The following argument was not expected: --bogus\n"
        "Run with --help for more information.\n"},
};

class Error : public testing::TestWithParam<ErrorCase> { };

// Every refusal has the same outcome: status 2, nothing on standard output, and exactly the listed
// messages.
TEST_P(Error, StopsWithStatus2AndWritesNoScript)
{
    const ErrorCase& c = GetParam();
    const Outcome outcome = runBatch(c.args, c.csv);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, c.messages);
}

INSTANTIATE_TEST_SUITE_P(Tables, Error, testing::ValuesIn(kErrorCases),
    [](const testing::TestParamInfo<ErrorCase>& info) { return testName(info.param.name); });

// cell is spliced raw into row 2's shipName. A line feed or carriage return is quoted there, since
// unquoted it would end the CSV row before the cell is checked.
struct LineBreakCase {
    const char* name;
    const char* cell; // as written in the table
    const char* shown; // as the message quotes it
};

void PrintTo(const LineBreakCase& c, std::ostream* os) { *os << c.name; }

// Each would break the script line in two; a form field keeps only one line.
const LineBreakCase kLineBreakCases[] = {
    {"line feed", "\"Wavy\nTug\"", "\"Wavy\\nTug\""},
    {"carriage return", "\"Wavy\rTug\"", "\"Wavy\\rTug\""},
    {"line tabulation", "Wavy\vTug", "\"Wavy\\x0bTug\""},
    {"form feed", "Wavy\fTug", "\"Wavy\\x0cTug\""},
    {"information separator FS", "Wavy\x1cTug", "\"Wavy\\x1cTug\""},
    {"next line U+0085", "Wavy\xC2\x85Tug", "\"Wavy\\u0085Tug\""},
    {"line separator U+2028", "Wavy\xE2\x80\xA8Tug", "\"Wavy\\u2028Tug\""},
    {"paragraph separator U+2029", "Wavy\xE2\x80\xA9Tug", "\"Wavy\\u2029Tug\""},
};

class LineBreak : public testing::TestWithParam<LineBreakCase> { };

TEST_P(LineBreak, InACellIsAnErrorNamingRowAndColumn)
{
    const LineBreakCase& c = GetParam();
    const Outcome outcome = runBatch({}, "sceneName,shipName\nT1," + std::string(c.cell) + "\n");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
        "valdrek-batch: <stdin>:2: shipName: error: " + std::string(c.shown)
            + ": The cell holds a line break, and a form field holds one line: remove it.\n");
}

INSTANTIATE_TEST_SUITE_P(Separators, LineBreak, testing::ValuesIn(kLineBreakCases),
    [](const testing::TestParamInfo<LineBreakCase>& info) { return testName(info.param.name); });

// A table accepted with warnings; it runs with no arguments.
struct WarningCase {
    const char* name;
    const char* csv;
    const char* warnings;
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

const WarningCase kWarningCases[] = {
    {"ship type outside the catalogue", "sceneName,shipType\nF1,frigate\n",
        "valdrek-batch: <stdin>:2: shipType: warning: Not a ship type the game knows: pick one from the list.\n"},
    {"spaces are part of the text", "sceneName,shipType,allegiance\nT1, tug,Navy \n",
        "valdrek-batch: <stdin>:2: shipType: warning: Not a ship type the game knows: pick one from the list.\n"
        "valdrek-batch: <stdin>:2: allegiance: warning: Not an allegiance the game knows: pick one from the list.\n"},
    {"inserted order outside the catalogue", "sceneName,insertOrder,order\nO1,1,Patrol\nO2,0,Patrol\nO3,1,Drift\n",
        "valdrek-batch: <stdin>:2: order: warning: Not an order the game knows: pick one from the list.\n"},
    {"sceneName with a space", "sceneName\nRed Five\n",
        "valdrek-batch: <stdin>:2: sceneName: warning: The sceneitem name holds a space, which ends it in the script: "
        "use _ instead.\n"},
    {"sceneName used twice, rows counted as lines", "sceneName\r\nA\r\n\r\nB\r\nA\r\n",
        "valdrek-batch: <stdin>:3: warning: Blank row: no ship is written for it.\n"
        "valdrek-batch: <stdin>:5: sceneName: warning: \"A\" is already the sceneName of row 2: give each ship its "
        "own.\n"},
    {"sceneName column missing", "shipType\ntug\ncorvette\n",
        "valdrek-batch: <stdin>:3: sceneName: warning: \"Dreadnt\" is already the sceneName of row 2: give each ship "
        "its own.\n"},
    {"the player's ship asked for an order", "sceneName,playerShip,insertOrder\nP1,1,1\n",
        "valdrek-batch: <stdin>:2: insertOrder: warning: insertOrder 1 with playerShip 1: the player's ship takes no "
        "order, none is written.\n"},
    {"an order that needs a target", "sceneName,insertOrder,order\nA1,1,Approach target\n",
        "valdrek-batch: <stdin>:2: targetName: warning: The order Approach target needs a target: type its sceneitem "
        "name.\n"},
    {"a blank row in the middle", "sceneName,coordX\nA,1\n,\nB,2\n",
        "valdrek-batch: <stdin>:3: warning: Blank row: no ship is written for it.\n"},
    {"a header without ship rows", "sceneName,coordX\n",
        "valdrek-batch: <stdin>: warning: The table has no ship row: the script is empty.\n"},
    {"only blank rows after the header", "sceneName,coordX\n,\n\n",
        "valdrek-batch: <stdin>: warning: The table has no ship row: the script is empty.\n"},
};

class Warning : public testing::TestWithParam<WarningCase> { };

TEST_P(Warning, IsReportedAndTheScriptStillWritten)
{
    const WarningCase& c = GetParam();
    const Outcome outcome = runBatch({}, c.csv);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.out, "");
    EXPECT_EQ(outcome.err, c.warnings);
}

TEST_P(Warning, IsAnErrorWhenStrict)
{
    const WarningCase& c = GetParam();
    std::string errors = c.warnings;
    // The same rewriting of each "warning:" into "error:" as under a plain run; the search passes
    // each spot it has rewritten.
    for (auto at = errors.find("warning:"); at != std::string::npos; at = errors.find("warning:", at))
        errors.replace(at, 8, "error:");

    const Outcome outcome = runBatch({"--strict"}, c.csv);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, errors);
}

INSTANTIATE_TEST_SUITE_P(Tables, Warning, testing::ValuesIn(kWarningCases),
    [](const testing::TestParamInfo<WarningCase>& info) { return testName(info.param.name); });

// Twenty of a kind are shown, then one line counts the rest; other kinds keep their own twenty.
TEST(MessageCap, ShowsTwentyOfAKindThenCountsTheRest)
{
    // Rows 2 to 26 all use Same, which gives 24 repeats on rows 3 to 26. Only the first twenty,
    // rows 3 to 22, are shown.
    std::string table = "sceneName,coordX\n";
    std::string expected;
    for (int row = 2; row <= 26; ++row) {
        table += "Same,1\n";
        if (row >= 3 && row <= 22) {
            expected += "valdrek-batch: <stdin>:" + std::to_string(row)
                + ": sceneName: warning: \"Same\" is already the sceneName of row 2: give each ship its own.\n";
        }
    }
    // "1 000" holds a space, so it is not a number. That is another kind of warning, so it is
    // still shown after twenty repeats. The count line for the repeats comes after the last row's
    // messages.
    table += "Other,1 000\n";
    // 24 repeats less the 20 shown leaves 4 counted.
    expected += "valdrek-batch: <stdin>:27: coordX: warning: Not a number: type a number of metres, e.g. 1200 or "
                "-3.5.\n"
                "valdrek-batch: <stdin>: warning: 4 more warnings about sceneNames used by an earlier row were not "
                "shown.\n";

    const Outcome outcome = runBatch({}, table);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, expected);
}

// Blank rows are a line each, whatever ends the line, and past twenty they are only counted.
TEST(MessageCap, NumbersBlankRowsByLineThenCountsTheRest)
{
    // Each entry is one blank line: with or without a comma, ended by CR LF, LF or a lone CR. row
    // % 4 cycles them, so a lone CR is followed by CR LF and both still count as separate lines.
    const char* const blankLines[] = {",\r\n", "\n", ",\r", "\r\n"};
    std::string table = "sceneName,coordX\nA,1\n";
    std::string expected;
    for (int row = 3; row <= 27; ++row) {
        table += blankLines[row % 4];
        if (row <= 22)
            expected += "valdrek-batch: <stdin>:" + std::to_string(row)
                + ": warning: Blank row: no ship is written for it.\n";
    }
    table += "B,2\n";
    expected += "valdrek-batch: <stdin>: warning: 5 more warnings about blank rows were not shown.\n";

    const Outcome outcome = runBatch({}, table);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, expected);
}

// 1000 unknown columns named x make errors, so the run is refused. Only 20 are listed and 980 are
// counted.
TEST(MessageCap, AppliesToAHeaderOfUnknownColumns)
{
    std::string header = "sceneName";
    for (int i = 0; i < 1000; ++i)
        header += ",x";
    const Outcome outcome = runBatch({}, header + "\n");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    const std::string unknown = "valdrek-batch: <stdin>:1: error: Unknown column \"x\": ";
    std::size_t shown = 0;
    // Each search restarts one character past the last match, so every occurrence is counted once.
    for (auto at = outcome.err.find(unknown); at != std::string::npos; at = outcome.err.find(unknown, at + 1))
        ++shown;
    EXPECT_EQ(shown, 20u);
    // The count line must come last, after every message shown.
    EXPECT_TRUE(outcome.err.ends_with(
        "\nvaldrek-batch: <stdin>: error: 980 more errors about unknown columns were not shown.\n"))
        << outcome.err;
}

TEST(Options, VersionAndHelp)
{
    const Outcome version = runBatch({"--version"}, "");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "valdrek-batch 0.5\n");

    const Outcome help = runBatch({"--help"}, "");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // The help must list the catalogue's ship types, allegiances and orders as well as the options
    // and an example run.
    for (const char* part : {"Usage: valdrek-batch [OPTIONS] [INPUT]", "the header is row 1, the first ship row 2",
             "\n  valdrek-batch fleet.csv -o fleet.txt\n", "Ship types: tug, patcom, corvette, destroyer,",
             "Allegiances: Indie, Navy, Alliance, COSA, Neutral.", "Orders: Attack target, Approach target,",
             "--separator SEP", "--encoding NAME"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
}

} // namespace
} // namespace valdrek::batch::test
