/*
 * Checks, through runBatch, the messages the batch program gives for faulty tables and options, in
 * the "row N, column X: kind: text" form. Each case holds the arguments, the table text and the
 * exact standard error expected. Errors must end the run with status 2 and no script. Warnings
 * must leave status 0 and a script, and under --strict every warning must turn into an error.
 * testName turns each case's words into its test name.
 */
#include "run_batch.h"

#include <gtest/gtest.h>

namespace valdrek::batch::test {
namespace {

// One refused run. args go to the program and csv becomes its standard input. messages is the
// whole standard error, one line per fault, in table order.
struct ErrorCase {
    const char* name;
    std::vector<std::string> args;
    const char* csv;
    const char* messages;
};

// Lets googletest show a failing case by its name rather than by its bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

// Rows are numbered by physical line, with the header as row 1, so a quoted cell spanning two
// lines moves the later rows on: the repeated B lands on row 5. A fault that stops reading, such
// as an unclosed quote, is reported only on its own line. The file cases give paths that do not
// exist, so reading or creating beside them fails with the system's message.
const ErrorCase kErrorCases[] = {
    {"unknown column", {}, "sceneName,shiptype\nA,tug\n",
        "row 1, column \"shiptype\": error: unknown column; the columns are shipType, allegiance, sceneName, "
        "shipName, coordX, coordY, coordZ, angleX, angleY, angleZ, jumpIn, indestructible, venting, playerShip, "
        "indieTextures, insertOrder, order, targetName, hulk, undetectable\n"},
    {"column named twice", {}, "hulk,sceneName,hulk\n1,A,1\n",
        "row 1, column hulk: error: the column is named twice\n"},
    {"box values other than 0 1 or empty, spaces included", {}, "sceneName,hulk,venting\nA,yes,1\nB,1, 1\n",
        "row 2, column hulk: error: \"yes\" is no box value (0, 1 or empty)\n"
        "row 3, column venting: error: \" 1\" is no box value (0, 1 or empty)\n"},
    {"cell holding a line break, rows after it numbered by line", {},
        "sceneName,shipName\nA,\"two\r\nlines\"\nB,x\nB,y\n",
        "row 2, column shipName: error: the cell holds a line break; a form field holds one line\n"
        "row 5, column sceneName: warning: \"B\" is already the sceneName of row 4\n"},
    {"unterminated quote", {}, "sceneName,shipName\nA,x\nB,\"open\nC,z\n",
        "row 3: error: malformed CSV: a quoted cell is not closed\n"},
    {"quote inside an unquoted cell", {}, "sceneName,shipName\nA,6\"2\n",
        "row 2: error: malformed CSV: a quote inside an unquoted cell, or text after a closing quote (a quote in a "
        "cell is written as two quotes, in a quoted cell)\n"},
    {"rows not as wide as the header", {}, "sceneName,shipName\nA\nB,x,y\n",
        "row 2: error: 1 cell, but the header names 2 columns\n"
        "row 3: error: 3 cells, but the header names 2 columns\n"},
    {"empty input", {}, "", "row 1: error: the table is empty; it needs at least its header row\n"},
    {"blank lines only", {}, "\r\n\r\n", "row 1: error: the table is empty; it needs at least its header row\n"},
    {"unreadable input", {"/nonexistent/fleet.csv"}, "sceneName\nA\n",
        "error: cannot read \"/nonexistent/fleet.csv\": No such file or directory\n"},
    {"output folder missing", {"-o", "/nonexistent/fleet.txt"}, "sceneName\nA\n",
        "error: cannot create a temporary file beside \"/nonexistent/fleet.txt\": No such file or directory\n"},
    {"unknown option", {"--bogus"}, "sceneName\nA\n",
        "The following argument was not expected: --bogus\nRun with --help for more information.\n"},
};

class Error : public testing::TestWithParam<ErrorCase> { };

// All three must hold at once: status 2, nothing on standard output, and exactly the listed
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

// A table the program accepts with warnings. It runs with no arguments, so only the table and the
// expected warnings are given.
struct WarningCase {
    const char* name;
    const char* csv;
    const char* warnings;
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

// Spaces belong to a value, so " tug" and "Navy " miss the catalogue. In the inserted-order case
// only row 2 is warned about: row 3's order is not inserted, and row 4's Drift draws no warning.
// With no sceneName column, both rows get "Dreadnt", so row 3 repeats row 2.
const WarningCase kWarningCases[] = {
    {"ship type outside the catalogue", "sceneName,shipType\nF1,frigate\n",
        "row 2, column shipType: warning: \"frigate\" is not a ship type of the catalogue\n"},
    {"spaces are part of the text", "sceneName,shipType,allegiance\nT1, tug,Navy \n",
        "row 2, column shipType: warning: \" tug\" is not a ship type of the catalogue\n"
        "row 2, column allegiance: warning: \"Navy \" is not an allegiance of the catalogue\n"},
    {"allegiance outside the catalogue", "sceneName,allegiance\nA1,Pirates\n",
        "row 2, column allegiance: warning: \"Pirates\" is not an allegiance of the catalogue\n"},
    {"inserted order outside the catalogue", "sceneName,insertOrder,order\nO1,1,Patrol\nO2,0,Patrol\nO3,1,Drift\n",
        "row 2, column order: warning: \"Patrol\" is not an order of the catalogue\n"},
    {"sceneName with a space", "sceneName\nRed Five\n",
        "row 2, column sceneName: warning: \"Red Five\" holds a space: NO SPACES ALLOWED!\n"},
    {"sceneName used twice, rows counted as lines", "sceneName\r\nA\r\n\r\nB\r\nA\r\n",
        "row 5, column sceneName: warning: \"A\" is already the sceneName of row 2\n"},
    {"sceneName column missing", "shipType\ntug\ncorvette\n",
        "row 3, column sceneName: warning: \"Dreadnt\" is already the sceneName of row 2\n"},
    {"the player's ship asked for an order", "sceneName,playerShip,insertOrder\nP1,1,1\n",
        "row 2, column insertOrder: warning: insertOrder 1 with playerShip 1: the player's ship takes no order, none "
        "is written\n"},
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
    // Rewrites each "warning:" (8 characters) as "error:". The next search starts at the rewritten
    // spot, which no longer matches, so the loop moves on and ends.
    for (auto at = errors.find("warning:"); at != std::string::npos; at = errors.find("warning:", at))
        errors.replace(at, 8, "error:");

    // Under --strict the same table must be refused with the same lines, each now an error, and no
    // script written.
    const Outcome outcome = runBatch({"--strict"}, c.csv);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, errors);
}

INSTANTIATE_TEST_SUITE_P(Tables, Warning, testing::ValuesIn(kWarningCases),
    [](const testing::TestParamInfo<WarningCase>& info) { return testName(info.param.name); });

// --version and --help both write to standard output and exit 0. The help text is checked only for
// two phrases.
TEST(Options, VersionAndHelp)
{
    const Outcome version = runBatch({"--version"}, "");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "valdrek-batch 0.5\n");

    const Outcome help = runBatch({"--help"}, "");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: valdrek-batch [OPTIONS] [INPUT]"), std::string::npos);
    EXPECT_NE(help.out.find("the header is row 1, the first ship row 2"), std::string::npos);
    EXPECT_EQ(help.err, "");
}

} // namespace
} // namespace valdrek::batch::test
