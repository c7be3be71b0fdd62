/*
 * Checks the batch program's --to-table mode, which reads a written script back into a table. One
 * test sends a table through script, table and script again and expects the second round to
 * reproduce the first. A parameterised suite feeds scripts with arguments to runBatch and compares
 * the Outcome's status, standard output and standard error exactly, covering line warnings,
 * --strict, encodings and the cap on shown messages. Helpers build the expected tables from the
 * header and rows, and scripts from repeated or numbered lines.
 */
#include "run_batch.h"
#include "test_data.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace valdrek::batch::test {
namespace {

namespace data = ::valdrek::test;

// Every table --to-table writes begins with this UTF-8 byte order mark, and so does each expected
// table here.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Appends lineEnd after every row, the last one included: rows {"a", "b"} with "\r\n" give
// "a\r\nb\r\n", and an empty array gives an empty string.
template <std::size_t N> std::string lines(const char* const (&rows)[N], std::string_view lineEnd)
{
    std::string text;
    for (const char* row : rows)
        (text += row) += lineEnd;
    return text;
}

// Every ship type kind the script tells apart: textures in the regload, the
// indie variants, a hulk, the player's ship, orders with and without targets.
const std::string kFleet = lines(data::kFleetRows, "\n");

// The table the script of kFleet reads back as: the same ships, the coordinates as the metres that write them,
// Neutral under the hulk, and no hulk tick on the player's ship, where the box does nothing.
const std::string kFleetReadBack = std::string(kByteOrderMark) + lines(data::kFleetReadBackRows, "\r\n");

// A row of the form's fields, and the line its ship stands on in the script.
struct ReadRow {
    // The row's cells up to, but not including, the mission-line cell, with no line end.
    std::string_view fields;
    // The script line of the ship's CREATE_SHIP, written as the row's last cell.
    int missionLine;
};

// A table of every column, as --to-table writes it, holding these rows.
std::string writtenTable(std::initializer_list<ReadRow> rows)
{
    // Header and rows end in CRLF, like the program's tables, so {kTugRow, 3} adds kTugRow +
    // ",3\r\n". With no rows the table is the mark and the header only, which is what the "no ship
    // at all" case expects.
    std::string table = std::string(kByteOrderMark) + data::kKnownHeaderRow + "\r\n";
    for (const ReadRow& row : rows)
        ((table += row.fields) += ',' + std::to_string(row.missionLine)) += "\r\n";
    return table;
}

TEST(ToTable, TableToScriptToTableToScriptGivesTheSameScript)
{
    // kFleet is the table with LF line ends and no mark. ASSERT stops the test here, since the
    // next steps read script.out.
    const Outcome script = runBatch({}, kFleet);
    ASSERT_EQ(script.status, 0) << script.err;
    ASSERT_EQ(script.err, "");

    // Reading back gives kFleetReadBack rather than kFleet: CRLF lines, the mark, and the changes
    // its comment lists.
    const Outcome table = runBatch({"--to-table"}, script.out);
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(table.err, "");
    EXPECT_EQ(table.out, kFleetReadBack);

    // Writing the read-back table must give the very same script bytes, and reading that script
    // again the same table, so one round trip reaches a fixed point.
    const Outcome again = runBatch({}, table.out);
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(again.out, script.out);
    EXPECT_EQ(runBatch({"--to-table"}, again.out).out, table.out);
}

struct MessageCase {
    const char* name;
    std::vector<std::string> args;
    std::string script;
    int status;
    std::string table; // nothing on any error
    std::string messages;
};

// Makes gtest name a failing case by its name instead of printing its fields.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

const std::string kCorvetteRegload = "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n";
const std::string kCorvetteA
    = "CREATE_SHIP  A,CorvetteMd,\"One\",CORVETTE,NAVY,000,000,000,0,0,0\r\n#INCLUDE     corvette.shp\r\n";
const std::string kMission = kCorvetteRegload + "\r\n" + kCorvetteA
    + "SETAI  LASTSHIP,3\r\n"
      "\r\n"
      "// more of the mission\r\n"
      "WAIT  5\r\n";
// The corvette's row with 3, its CREATE_SHIP line in kMission.
const std::string kOneCorvetteTable = writtenTable({{data::kCorvetteARow, 3}});

// Lines first to last, each `text` with its number put for #.
std::string numbered(std::string_view text, int first, int last)
{
    std::string lines;
    for (int line = first; line <= last; ++line) {
        const std::size_t at = text.find('#');
        lines.append(text.substr(0, at)).append(std::to_string(line)).append(text.substr(at + 1));
    }
    return lines;
}

// Gives times copies of text back to back; zero gives an empty string.
std::string repeated(std::string_view text, int times)
{
    std::string lines;
    for (int i = 0; i < times; ++i)
        lines += text;
    return lines;
}

const std::string kTugRegload = "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM\r\n";
const std::string kTug = "CREATE_SHIP  Tug1,TugMd,\"Wavy Tug\",TUG,INDIE,1000,-2000,000,0,0,0\r\n"
                         "#INCLUDE     puffin.shp\r\n\r\n";
// The tug as read back: the script's coordinates are the table's times 100, so 1000 and -2000
// appear as 10 and -20.
const char* const kTugRow = "tug,Indie,Tug1,Wavy Tug,10,-20,0,0,0,0,0,0,0,0,0,0,,,0,0";
// The README's example script without the tug's LOADMAP and REGLOAD lines.
const std::string kExampleWithoutTugRegistration
    = "REGLOAD  CruiserMd,\"\\psg\\resource\\shapes\\Cruiser_RTO.lwo\",LWO2BRM\r\n"
      "REGLOAD  PatcomMd,\"\\psg\\resource\\shapes\\PatCom_RTO.lwo\",LWO2BRM\r\n"
      "\r\n"
    + kTug
    + "CREATE_SHIP  Hulk1,CruiserMd,\"Old Hulk\",HCORVETTE,NEUTRAL,000,50000,000,0,0,0\r\n"
      "\r\n"
      "ORDER  1,0,LASTSHIP,\"NavyGunPlatform\",0,0,50,50,0\r\n"
      "CREATE_SHIP  Pat1,PatcomMd,\"Patrol One\",PATCOM,NAVY,-10000,000,25000,0,0,0\r\n"
      "#INCLUDE     patcom.shp\r\n"
      "\r\n"
      "ORDER  1,0,LASTSHIP,\"Aproach\",0,0,50,50,0\r\n"
      "NAVTARGET  LASTSHIP,Base1\r\n";
// Registers TugMd with a different file path than kTugRegload, which the program reports as lines
// other than its own.
const std::string kOtherTugRegload = "REGLOAD  TugMd,\"\\psg\\tug.lwo\",LWO2BRM\r\n";
// # stands for the line number, which numbered() fills in.
const std::string kOtherTugWarning
    = "valdrek-batch: <stdin>:#: warning: Valdrek registers TugMd with other lines: writing its ships again writes "
      "Valdrek's own.\n";

const MessageCase kMessageCases[] = {
    {"lines of the mission are summed up, a line inside a ship is named", {"--to-table"}, kMission, 0,
        kOneCorvetteTable,
        "valdrek-batch: <stdin>:5: warning: Valdrek writes no such line in a ship's text: a table cannot hold it, "
        "and writing the ship again loses it.\n"
        "valdrek-batch: <stdin>:7: warning: 2 lines belong to no ship, the first of them here: the table holds "
        "only the ships.\n"},
    {"strict makes them errors", {"--strict", "--to-table"}, kMission, 2, "",
        "valdrek-batch: <stdin>:5: error: Valdrek writes no such line in a ship's text: a table cannot hold it, "
        "and writing the ship again loses it.\n"
        "valdrek-batch: <stdin>:7: error: 2 lines belong to no ship, the first of them here: the table holds only "
        "the ships.\n"},
    {"a model Valdrek does not write", {"--to-table"},
        kCorvetteRegload + "CREATE_SHIP  B,StationMd,\"Base\",STATION,NAVY,000,000,000,0,0,0\r\n\r\n", 2, "",
        "valdrek-batch: <stdin>:2: shipType: error: Valdrek writes no model \"StationMd\".\n"
        "valdrek-batch: <stdin>:1: warning: 1 line belongs to no ship: the table holds only "
        "the ships.\n"},
    {"a text no table cell holds", {"--to-table"},
        "CREATE_SHIP  A,CorvetteMd,\"O\tne\",CORVETTE,NAVY,000,000,000,0,0,0\r\n#INCLUDE     corvette.shp\r\n\r\n"
            + kCorvetteRegload,
        2, "",
        "valdrek-batch: <stdin>:1: shipName: error: \"O\\tne\": a table cell holds one line of text with no control "
        "character.\n"},
    {"what the script holds is shown escaped", {"--to-table"},
        "CREATE_SHIP  A,CorvetteMd,\"One\",T\x1b[2J\x1b[31mUG,NAVY,000,000,000,0,0,0\r\n\r\n", 2, "",
        "valdrek-batch: <stdin>:1: shipType: error: Valdrek writes no class \"T\\x1b[2J\\x1b[31mUG\".\n"},
    {"a script in Windows-1252", {"--to-table", "--encoding", "windows-1252"},
        "CREATE_SHIP  A,CorvetteMd,\"Caf\xE9\",CORVETTE,NAVY,000,000,000,0,0,0\r\n#INCLUDE     corvette.shp\r\n\r\n"
            + kCorvetteRegload,
        0, writtenTable({{data::kCorvetteCafeRow, 1}}), ""},
    {"the same without the encoding", {"--to-table"},
        "CREATE_SHIP  A,CorvetteMd,\"Caf\xE9\",CORVETTE,NAVY,000,000,000,0,0,0\r\n#INCLUDE     corvette.shp\r\n", 2, "",
        "valdrek-batch: <stdin>:1: error: The line is not UTF-8 text: name the script's encoding, or save it as "
        "UTF-8.\n"
        "valdrek-batch: <stdin>:2: warning: 1 line belongs to no ship: the table holds only "
        "the ships.\n"
        "valdrek-batch: <stdin>: warning: The script holds no ship Valdrek wrote: the table is empty.\n"},
    {"an encoding the script is not in", {"--to-table", "--encoding", "UTF-32"}, kMission, 2, "",
        "valdrek-batch: <stdin>: error: The script is not UTF-32 text from here on: name its encoding with --encoding, "
        "or save it as UTF-8.\n"},
    {"no ship at all", {"--to-table"}, "WAIT  5\r\n", 0, writtenTable({}),
        "valdrek-batch: <stdin>:1: warning: 1 line belongs to no ship: the table holds only "
        "the ships.\n"
        "valdrek-batch: <stdin>: warning: The script holds no ship Valdrek wrote: the table is empty.\n"},
    {"a registration given twice", {"--to-table"}, repeated(kTugRegload, 2) + kTug, 0, writtenTable({{kTugRow, 3}}),
        "valdrek-batch: <stdin>:2: warning: TugMd is registered here again, as at line 1: writing its ships again "
        "registers it once.\n"},
    {"a model the script does not register", {"--to-table"}, kExampleWithoutTugRegistration, 0,
        writtenTable({{kTugRow, 4}, {"cruiser,Neutral,Hulk1,Old Hulk,0,500,0,0,0,0,0,0,0,0,0,1,Gun Platform,,1,0", 7},
            {"patcom,Navy,Pat1,Patrol One,-100,0,250,0,0,0,0,0,0,0,0,1,Approach target,Base1,0,0", 10}}),
        "valdrek-batch: <stdin>:4: indieTextures: warning: TugMd, this ship's model, is not registered in the script: "
        "the script written from the table registers it, and whether the ship has indie textures cannot be told, so "
        "indieTextures is 0.\n"},
    {"a model the script does not register, for many ships", {"--to-table"}, kCorvetteA + "\r\n" + kCorvetteA + "\r\n",
        0, writtenTable({{data::kCorvetteARow, 1}, {data::kCorvetteARow, 4}}),
        "valdrek-batch: <stdin>:1: warning: CorvetteMd, the model of this ship and 1 more, is not registered in the "
        "script: the script written from the table registers it.\n"},
    {"a summary is never one of the messages left out", {"--to-table"},
        "// the mission\r\nWAIT  5\r\nWAIT  6\r\n" + repeated(kOtherTugRegload, 21) + kCorvetteRegload + kCorvetteA
            + "\r\n",
        0, writtenTable({{data::kCorvetteARow, 26}}),
        numbered(kOtherTugWarning, 4, 23)
            + "valdrek-batch: <stdin>:1: warning: 3 lines belong to no ship, the first of them here: the table holds "
              "only the ships.\n"
              "valdrek-batch: <stdin>: warning: 1 more warning about the script's lines was not shown.\n"},
    {"errors and warnings left out are counted apart", {"--to-table"},
        repeated("caf\xE9\r\n", 21) + repeated(kOtherTugRegload, 2), 2, "",
        numbered("valdrek-batch: <stdin>:#: error: The line is not UTF-8 text: name the script's encoding, or save it "
                 "as UTF-8.\n",
            1, 20)
            + "valdrek-batch: <stdin>: warning: The script holds no ship Valdrek wrote: the table is empty.\n"
              "valdrek-batch: <stdin>: error: 1 more error about the script's lines was not shown.\n"
              "valdrek-batch: <stdin>: warning: 2 more warnings about the script's lines were not shown.\n"},
    {"the separator is the table's to read, not to write", {"--to-table", "--separator", "tab"}, kMission, 2, "",
        "valdrek-batch: error: --to-table excludes --separator\nRun with --help for more information.\n"},
};

// Empty: TestWithParam supplies GetParam for the cases below.
class ToTableMessages : public testing::TestWithParam<MessageCase> { };

TEST_P(ToTableMessages, AreInTheProgramsFormAndNameTheScriptsLines)
{
    const MessageCase& c = GetParam();
    const Outcome outcome = runBatch(c.args, c.script);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.table);
    EXPECT_EQ(outcome.err, c.messages);
}

// Each instance is named by testName from the case's name, so a failure reports which script it
// came from.
INSTANTIATE_TEST_SUITE_P(Scripts, ToTableMessages, testing::ValuesIn(kMessageCases),
    [](const testing::TestParamInfo<MessageCase>& info) { return testName(info.param.name); });

} // namespace
} // namespace valdrek::batch::test
