/*
 * Holds FleetSession to what the valdrek-batch program says. After an open or an edit, the
 * session's script, messages and status must equal what runBatch gives for the session's own
 * tableText(). On success, its map and map rows must also match the program's --map output and a
 * Placement of records().mapFleet(). messageLines joins messages the way the program writes its
 * error stream, so both compare as one string. A fixed list of edits and a random run check each
 * step, then undo back to the opened bytes. Smaller tests pin row numbering, stale scripts, header
 * messages, duplicate names, the page's encoding texts and raw rows kept from a table that does
 * not parse.
 */
#include "fleet_session.h"
#include "placement.h"
#include "run_batch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace valdrek::fleet::test {
namespace {

// The program is the oracle: the session must say what it says.
using batch::test::Outcome;
using batch::test::runBatch;
using batch::test::testName;

// VALDREK_BATCH_DATA has to be a string literal given at build time; the name is joined to it with
// a slash.
std::string dataPath(const std::string& name) { return std::string(VALDREK_BATCH_DATA) + '/' + name; }

// Reads the file in binary so CR, LF and non-UTF-8 bytes reach the session as they are on disk; a
// file that cannot be opened gives an empty string, not an exception.
std::string fileBytes(const std::string& name)
{
    std::ifstream file(dataPath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Each text gets a newline after it, the form the program writes to its error stream, so the two
// compare whole; no messages give an empty string.
std::string messageLines(const FleetOutcome& outcome)
{
    std::string lines;
    for (const FleetMessage& message : outcome.messages)
        (lines += message.text) += '\n';
    return lines;
}

// An empty encoding means none is named: no --encoding for the program, and the session is left to
// choose.
struct ExportCase {
    const char* file;
    const char* encoding;
};

class OpenedExport : public testing::TestWithParam<ExportCase> { };

// The page opens a file as valdrek-batch reads it.
TEST_P(OpenedExport, GivesTheProgramsScriptAndMessages)
{
    const ExportCase& c = GetParam();
    FleetSession session;
    // The session gets the full data path, the same argument the program gets, so the file name in
    // each message prefix matches.
    session.open(fileBytes(c.file), dataPath(c.file), {c.encoding, std::nullopt});
    std::vector<std::string> args{dataPath(c.file)};
    // A non-empty encoding goes before the path as --encoding NAME.
    if (*c.encoding)
        args.insert(args.begin(), {"--encoding", c.encoding});
    const Outcome program = runBatch(args, {});
    EXPECT_EQ(session.script(), program.out);
    EXPECT_EQ(messageLines(session.outcome()), program.err);
    EXPECT_EQ(session.outcome().status, program.status);
    ASSERT_EQ(session.rowCount(), 3U);
    EXPECT_EQ(session.header().front(), "shipType");
    EXPECT_EQ(session.row(1)[2], "Hulk1");
    EXPECT_EQ(session.rowNumbers(), (std::vector<std::size_t>{2, 3, 4}));
    // The session draws an SVG map only when the program succeeds.
    EXPECT_EQ(session.map().starts_with("<svg"), program.status == 0);
}

INSTANTIATE_TEST_SUITE_P(Exports, OpenedExport,
    testing::Values(ExportCase{"libreoffice-utf8.csv", ""}, ExportCase{"libreoffice-semicolon.csv", ""},
        ExportCase{"libreoffice-default.csv", "latin1"}, ExportCase{"windows-1252.csv", "windows-1252"},
        ExportCase{"libreoffice-default.csv", ""}, ExportCase{"unicode-text-utf16le.txt", ""}),
    [](const testing::TestParamInfo<ExportCase>& info) {
        // The file name, plus _as_ and the encoding when one is named, so libreoffice-default.csv
        // makes two distinct tests.
        return testName(info.param.file) + (*info.param.encoding ? "_as_" + testName(info.param.encoding) : "");
    });

TEST(FleetSession, OpensAMissionScriptAsTheTableItReadsBackTo)
{
    FleetSession session;
    const std::string script = fileBytes("fleet.script");
    session.open(script, "fleet.script", {});
    EXPECT_EQ(session.outcome().status, 0);
    EXPECT_EQ(session.script(), script);
    // Opening a script keeps its bytes as the script and shows the table the program's --to-table
    // reads back from them.
    EXPECT_EQ(session.tableText(), runBatch({"--to-table"}, script).out);
    EXPECT_EQ(session.row(0)[2], "Tug1");
}

TEST(FleetSession, AnEditRunsTheBatchAgainAndMarksTheCell)
{
    FleetSession session;
    session.open("sceneName,coordX\nTug1,10\nTug2,20\n", "fleet.csv", {});
    ASSERT_EQ(session.outcome().status, 0);

    session.setCell(1, 1, "1,5");
    ASSERT_EQ(session.outcome().messages.size(), 1U);
    const FleetMessage& message = session.outcome().messages[0];
    EXPECT_EQ(message.text, "valdrek-batch: fleet.csv:3: coordX: warning: A comma splits the script line: use a "
                            "point: 1.5.");
    EXPECT_EQ(message.row, 1);
    EXPECT_EQ(message.column, 1);
    EXPECT_FALSE(message.isError);

    // A line break in sceneName is an error: status 2, and script() and map() are emptied rather
    // than left stale.
    session.setCell(0, 0, "Tug\n1");
    ASSERT_EQ(session.outcome().status, 2);
    EXPECT_EQ(session.script(), "");
    EXPECT_EQ(session.map(), "");
}

TEST(FleetSession, AddShipStartsAFleetWithEveryColumnAndTheFormsInitialValues)
{
    FleetSession session;
    session.addShip();
    // An empty session gains the full header and one row of the form's values, written after a
    // byte-order mark with CRLF breaks.
    EXPECT_EQ(session.tableText(),
        "\xEF\xBB\xBF"
        "shipType,allegiance,sceneName,shipName,coordX,coordY,coordZ,angleX,angleY,angleZ,jumpIn,indestructible,"
        "venting,playerShip,indieTextures,insertOrder,order,targetName,hulk,undetectable\r\n"
        "corvette,Navy,Dreadnt,Dreadnaught CNV-301,0,0,0,0,0,0,0,0,0,0,0,0,Attack target,,0,0\r\n");
    EXPECT_EQ(session.script(), runBatch({}, session.tableText()).out);
}

TEST(FleetSession, SavedTableNumbersRowsAsTheBatchReadsIt)
{
    FleetSession session;
    session.open("sceneName,shipName\nA,\"two\nlines\"\nB,x\n", "fleet.csv", {});
    EXPECT_EQ(session.rowNumbers(), (std::vector<std::size_t>{2, 4}));
    session.setCell(1, 1, "y");
    EXPECT_EQ(session.rowNumbers(), (std::vector<std::size_t>{2, 4}));
    ASSERT_FALSE(session.outcome().messages.empty());
    // The line break in A's shipName still draws the first message, marked on row 0, column 1.
    EXPECT_EQ(session.outcome().messages[0].row, 0);
    EXPECT_EQ(session.outcome().messages[0].column, 1);
}

// A fleet with what crosses rows: a sceneName used twice, orders whose
// targets come and go, a tug with textures and one without (their
// registrations' order), the player's ship, a blank row before a ship, a
// cell holding a line break (every later line number moves).
constexpr std::string_view kMixedFleet
    = "shipType,allegiance,sceneName,shipName,coordX,coordY,indieTextures,playerShip,insertOrder,order,targetName\r\n"
      "tug,Indie,Tug1,Wavy,10,-20,1,0,0,,\r\n"
      "patcom,Navy,Pat1,Patrol,0,5,0,0,1,Approach target,Tug1\r\n"
      ",,,,,,,,,,\r\n"
      "corvette,Navy,Pat1,Twice,1,2,0,1,0,,\r\n"
      "tug,Indie,Tug2,Plain,3,4,0,0,1,Dock with target,Gone\r\n"
      "cruiser,Neutral,Hulk1,Old,0,500,0,0,0,,\r\n";

// The page's map rows, kept edit by edit, against the whole fleet placed as --map places it.
void expectMapRowsAsTheMapPlacesThem(const FleetSession& session)
{
    // The fleet as --map reads it, and its placement, stand for the program's map.
    const fleet_map::Fleet fleet = session.records().mapFleet();
    const fleet_map::Placement placement(fleet);
    const MapRows& rows = session.mapRows();
    // One entry per table row, ship or not.
    ASSERT_EQ(rows.size(), session.rowCount());
    // The map numbers its ships, which are the rows that write one, by line.
    std::vector<std::uint32_t> rowOfShip;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const std::size_t ship = rowOfShip.size();
        // ship indexes the next ship not yet matched. A row is that ship's when the ship's file
        // line is this row's number; otherwise the row must carry no flags. In kMixedFleet the
        // blank row 2 writes no ship, so ship 2, the second Pat1, matches row 3.
        if (ship == fleet.size() || fleet[ship].row != session.rowNumber(row)) {
            EXPECT_EQ(rows.flags()[row], 0);
            continue;
        }
        rowOfShip.push_back(static_cast<std::uint32_t>(row));
        EXPECT_NE(rows.flags()[row] & MapRows::kShip, 0);
        EXPECT_EQ(rows.placed(row), placement.placed(ship));
        if (placement.placed(ship)) {
            EXPECT_EQ(rows.position(row), placement.position(ship));
        }
        EXPECT_EQ(rows.allegiance(row), fleet[ship].allegiance);
        EXPECT_EQ(rows.targetName(row), fleet[ship].targetName);
        EXPECT_EQ((rows.flags()[row] & MapRows::kHulk) != 0, fleet[ship].hulk);
        EXPECT_EQ((rows.flags()[row] & MapRows::kPlayerShip) != 0, fleet[ship].playerShip);
    }
    ASSERT_EQ(rowOfShip.size(), fleet.size());
    for (std::size_t ship = 0; ship < fleet.size(); ++ship) {
        // Targets are ship indexes in the placement and row indexes in MapRows; rowOfShip turns
        // one into the other, and kNone becomes kNoTarget.
        const std::uint32_t target = placement.target(ship);
        EXPECT_EQ(rows.targets()[rowOfShip[ship]],
            target == fleet_map::Placement::kNone ? MapRows::kNoTarget : static_cast<std::int32_t>(rowOfShip[target]))
            << "row " << rowOfShip[ship];
    }
}

// What the program says of the session's table, against what the session says.
void expectTheProgramsOwn(const FleetSession& session, const std::string& step)
{
    SCOPED_TRACE(step);
    const Outcome program = runBatch({}, session.tableText());
    EXPECT_EQ(session.script(), program.out);
    EXPECT_EQ(messageLines(session.outcome()), program.err);
    EXPECT_EQ(session.outcome().status, program.status);
    // A failed run writes no script, so there is no map to compare.
    if (program.status != 0)
        return;
    EXPECT_EQ(session.map(), runBatch({"--map", "-"}, session.tableText()).out);
    expectMapRowsAsTheMapPlacesThem(session);
    // The lines shown are the script's, one by one.
    {
        std::string shown;
        // Lines come without breaks; joined with CRLF they must give the program's script byte for
        // byte, so the count covers every line.
        for (const std::string_view line : session.shownScriptLines(0, session.shownScriptLineCount()))
            (shown += line) += "\r\n";
        EXPECT_EQ(shown, program.out);
    }
}

// Rows may be ragged: {{"hulk"}, {}} gives a one-cell row and an empty row.
std::vector<TableRow> rows(std::initializer_list<std::initializer_list<const char*>> cells)
{
    std::vector<TableRow> table;
    for (const auto& row : cells)
        table.emplace_back(row.begin(), row.end());
    return table;
}

struct Operation {
    const char* name;
    std::function<void(FleetSession&)> run;
};

// These run in order on one session opened from kMixedFleet, so each index refers to the table the
// step before left. At the start, rows 0 to 5 are Tug1, Pat1, the blank row, the second Pat1, Tug2
// and Hulk1, and column 10 is targetName. The last step empties the table, which the redo loop
// below relies on.
const Operation kOperations[] = {
    {"a target named", [](FleetSession& s) { s.setCell(4, 10, "Hulk1"); }},
    {"the repeated name made unique", [](FleetSession& s) { s.setCell(3, 2, "Cor1"); }},
    {"and repeated again, first in the fleet", [](FleetSession& s) { s.setCell(0, 2, "Cor1"); }},
    {"a range over two rows", [](FleetSession& s) { s.setCells(1, 4, rows({{"7", "8"}, {"9", "1,5"}})); }},
    {"a range past the end", [](FleetSession& s) { s.setCells(4, 0, rows({{"tug"}, {"patcom", "Navy", "New1"}})); }},
    {"a line break in a cell", [](FleetSession& s) { s.setCell(1, 3, "two\nlines"); }},
    {"rows inserted at the top", [](FleetSession& s) { s.insertRows(0, rows({{"hulk"}, {}})); }},
    {"ships with the form's values", [](FleetSession& s) { s.insertShips(2, 2); }},
    {"rows duplicated", [](FleetSession& s) { s.duplicateRows(4, 3); }},
    {"the row with the line break deleted", [](FleetSession& s) { s.deleteRows(3, 1); }},
    {"rows moved down", [](FleetSession& s) { s.moveRows(0, 3, 6); }},
    {"rows moved up", [](FleetSession& s) { s.moveRows(7, 2, 1); }},
    {"sorted by sceneName", [](FleetSession& s) { s.sortRows(2, false); }},
    {"sorted by coordX, descending", [](FleetSession& s) { s.sortRows(4, true); }},
    {"the target's ship deleted", [](FleetSession& s) { s.deleteRows(0, 4); }},
    {"a column renamed to an unknown name", [](FleetSession& s) { s.setHeaderCell(5, "coordQ"); }},
    {"and back", [](FleetSession& s) { s.setHeaderCell(5, "coordY"); }},
    {"undone", [](FleetSession& s) { s.undo(); }},
    {"redone", [](FleetSession& s) { s.redo(); }},
    {"every row deleted", [](FleetSession& s) { s.deleteRows(0, s.rowCount()); }},
};

// After every kind of edit the session says what the program says of the table it holds.
TEST(FleetSession, AfterEveryEditSaysWhatTheProgramSaysOfItsTable)
{
    FleetSession session;
    session.open(kMixedFleet, "<stdin>", {});
    expectTheProgramsOwn(session, "opened");
    for (const Operation& operation : kOperations) {
        operation.run(session);
        expectTheProgramsOwn(session, operation.name);
    }
    // Each undo is checked, and undo returns false once the history is spent.
    while (session.undo())
        expectTheProgramsOwn(session, "undone");
    // Undone in full, the table is the opened bytes behind the byte-order mark the session writes.
    EXPECT_EQ(session.tableText(), "\xEF\xBB\xBF" + std::string(kMixedFleet));
    while (session.redo())
        expectTheProgramsOwn(session, "redone");
    // The last redo is the last operation, every row deleted.
    EXPECT_EQ(session.rowCount(), 0U);
}

// Random edits of a small fleet, each checked against the program; undone
// one by one, the table comes back byte for byte.
TEST(FleetSession, RandomEditsAgreeWithTheProgramAndUndoBackToTheTableOpened)
{
    // Good values, a comma decimal, a line break and words no field takes, so errors come and go.
    const char* texts[] = {"", "tug", "patcom", "cruiser", "Indie", "Navy", "Tug1", "Pat1", "1", "0", "1,5", "-3.5",
        "Approach target", "Dock with target", "x\ny", "TRUE", "maybe"};
    // A fixed seed, so a failing step repeats run after run.
    std::mt19937 random(20261213);
    // A number from 0 to size - 1; size must not be 0.
    const auto pick = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
    FleetSession session;
    session.open(kMixedFleet, "<stdin>", {});
    for (int step = 0; step < 300; ++step) {
        const std::size_t rows = session.rowCount();
        // With no rows, row 0, so inserts still have a place.
        const std::size_t row = rows ? pick(rows) : 0;
        // Eight cases, with setCell taking two of them, so single-cell edits are the most
        // frequent.
        switch (pick(8)) {
        case 0:
        case 1:
            session.setCell(row, pick(11), texts[pick(std::size(texts))]);
            break;
        case 2:
            session.setCells(row, pick(11), {{texts[pick(std::size(texts))], texts[pick(std::size(texts))]}, {"tug"}});
            break;
        case 3:
            session.insertShips(row, 1 + pick(2));
            break;
        case 4:
            session.duplicateRows(row, 1 + pick(3));
            break;
        case 5:
            session.deleteRows(row, 1 + pick(2));
            break;
        case 6:
            // The destination is drawn from the row count before the move.
            session.moveRows(row, 1 + pick(3), rows ? pick(rows) : 0);
            break;
        case 7:
            session.sortRows(pick(11), pick(2) == 1);
            break;
        }
        // The full check runs every tenth step and on any error; otherwise only the script is
        // compared, which is cheaper.
        if (step % 10 == 0 || session.outcome().status != 0)
            expectTheProgramsOwn(session, "step " + std::to_string(step));
        else
            ASSERT_EQ(session.script(), runBatch({}, session.tableText()).out) << "step " << step;
    }
    while (session.undo()) { }
    // However many of the 300 edits took effect, undoing them all gives back the opened bytes.
    EXPECT_EQ(session.tableText(), "\xEF\xBB\xBF" + std::string(kMixedFleet));
    expectTheProgramsOwn(session, "all undone");
}

// While an error holds, the script shown is the last one written without it.
TEST(FleetSession, AnErrorKeepsTheLastGoodScriptShownUntilItIsMended)
{
    FleetSession session;
    session.open("sceneName,coordX\nTug1,10\n", "fleet.csv", {});
    const std::string good = session.script();
    // A line break in coordX is an error, and the next edit is made while that error holds.
    session.setCell(0, 1, "1\n0");
    session.setCell(0, 0, "Tug2");
    ASSERT_TRUE(session.scriptIsStale());
    EXPECT_EQ(session.script(), "");
    std::string shown;
    for (const std::string_view line : session.shownScriptLines(0, session.shownScriptLineCount()))
        (shown += line) += "\r\n";
    // The last good script is still shown while script() is empty.
    EXPECT_EQ(shown, good);
    session.undo();
    // Two undos take back both edits and the error with them.
    session.undo();
    EXPECT_FALSE(session.scriptIsStale());
    EXPECT_EQ(session.script(), good);
}

// A front end marks the header cell a column's message is about, though the line names no column.
TEST(FleetSession, AColumnsMessageNamesItsHeaderCell)
{
    FleetSession session;
    // coordQ is no known column and the second coordX repeats one; the first message is marked on
    // the header, row -1, column 1, and the second on column 3.
    session.open("sceneName,coordQ,coordX,coordX\nTug1,1,2,3\n", "fleet.csv", {});
    ASSERT_EQ(session.outcome().messages.size(), 2U);
    EXPECT_EQ(session.outcome().messages[0].column, 1);
    EXPECT_EQ(session.outcome().messages[0].row, -1);
    EXPECT_EQ(session.outcome().messages[1].column, 3);
    EXPECT_FALSE(session.scriptIsStale()); // no script was ever written
}

TEST(FleetSession, ADuplicatedRowGetsASceneNameNoShipHas)
{
    FleetSession session;
    session.open("sceneName,coordX\nTug1,10\nTug2,20\nPat,1\n", "fleet.csv", {});
    // Copies of rows 0 to 2 go in after them, each sceneName given the next number no row holds:
    // Tug1 becomes Tug3, as Tug2 is taken, Tug2 then becomes Tug4, and Pat becomes Pat2.
    session.duplicateRows(0, 3);
    EXPECT_EQ(session.tableText(), "\xEF\xBB\xBF"
                                   "sceneName,coordX\r\nTug1,10\r\nTug2,20\r\nPat,1\r\nTug3,10\r\nTug4,20\r\nPat2,1\r\n");
    // lastChange gives the first row inserted and how many were inserted.
    EXPECT_EQ(session.lastChange().at, 3U);
    EXPECT_EQ(session.lastChange().inserted, 3U);
}

// The page names its own chooser where the program names its option.
TEST(FleetSession, ThePagesMessagesNameItsEncodingChooser)
{
    struct Case {
        const char* encoding;
        const char* message;
    };
    const Case cases[] = {
        {"", "valdrek-batch: fleet.csv:2: sceneName: error: \"Caf\\xe9\": The cell is not UTF-8 text: pick the "
             "table's encoding under Encoding, e.g. windows-1252, or save it as \"CSV UTF-8\".\n"},
        {"ASCII", "valdrek-batch: fleet.csv:2: error: The table is not ASCII text from here on: pick its encoding "
                  "under Encoding, or save it as \"CSV UTF-8\".\n"},
    };
    for (const Case& c : cases) {
        FleetSession session(Audience::page);
        session.open("sceneName\r\nCaf\xe9\r\n", "fleet.csv", {c.encoding, std::nullopt});
        EXPECT_EQ(messageLines(session.outcome()), c.message);
        // Only the case with no encoding named reports a table opened as not UTF-8.
        EXPECT_EQ(session.openedNotUtf8(), !*c.encoding);
    }
}

// Nothing of a table is dropped for a fault the author can mend in the grid.
TEST(FleetSession, ATableThatDoesNotParseOpensAsRawRowsToMend)
{
    FleetSession session;
    session.open("sceneName,shipName\r\nA,x\"y\r\nB,ok\r\nC,\"open\r\nD,fine\r\n", "bad.csv", {});
    EXPECT_EQ(messageLines(session.outcome()),
        "valdrek-batch: bad.csv:2: error: Malformed CSV: a quote inside an unquoted cell, or text after a closing "
        "quote: a quote in a cell is written as two quotes, in a quoted cell.\n");
    EXPECT_EQ(session.outcome().messages.front().row, 0);
    // The rows stay as raw text to mend: four rows, C's cell with its quote kept, and D on a row
    // of its own.
    ASSERT_EQ(session.rowCount(), 4U);
    EXPECT_EQ(session.row(0), (TableRow{"A", "x\"y"}));
    EXPECT_EQ(session.row(2), (TableRow{"C", "\"open"}));
    session.setCell(2, 1, "open");
    EXPECT_EQ(session.outcome().status, 0);
    // Once C's quote is gone the table parses, and writing it quotes x"y with the quote doubled.
    EXPECT_EQ(session.tableText(), "\xEF\xBB\xBFsceneName,shipName\r\nA,\"x\"\"y\"\r\nB,ok\r\nC,open\r\nD,fine\r\n");
}

} // namespace
} // namespace valdrek::fleet::test
