/*
 * Checks that opensAsTable, given raw bytes and an encoding name, tells a table from a script.
 * Header rows of column names count as a table: cut at commas or semicolons, after blank lines, in
 * UTF-16 or holding an unknown column. Script lines, a windows-1252 script, a comment line and
 * empty input do not, even when a script line names a column as an argument. Each case's name
 * becomes its gtest parameter name through testName.
 */
#include "run_batch.h"
#include "table_or_script.h"

#include <gtest/gtest.h>

#include <string>

namespace valdrek::fleet::test {
namespace {

using batch::test::testName;

struct OpeningCase {
    const char* name;
    std::string bytes;
    const char* encoding;
    bool table;
};

void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

// The UTF-16 case is built with an explicit length of 22 because its bytes hold NULs, and a
// std::string made from a plain C string would stop at the first one.
const OpeningCase kCases[] = {
    {"a header of column names", "shipType,allegiance,sceneName\r\ntug,Indie,T1\r\n", "", true},
    {"a header cut at semicolons, after blank lines", "\r\n\nsceneName;shipName\nA;B\n", "", true},
    {"a header holding one unknown column, which the batch reports", "sceneName,colour\nA,red\n", "", true},
    {"a header in UTF-16", std::string("\xFF\xFEs\0c\0e\0n\0e\0N\0a\0m\0e\0\n\0", 22), "", true},
    {"a script as Valdrek writes it", "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM\r\n", "",
        false},
    {"a script whose first ship is named as a column",
        "CREATE_SHIP  Hulk1,CruiserMd,\"order\",HCORVETTE,NEUTRAL,000,50000,000,0,0,0\r\n\r\n", "", false},
    {"a script whose first line is a ship's option named as a column", "PLAYER   LASTSHIP,order\r\n", "", false},
    {"a script in windows-1252 behind texture lines",
        "LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\ptt_wavy.pix\"\r\nCaf\xE9\r\n",
        "windows-1252", false},
    {"the rest of a mission", "// the mission begins\r\nWAIT  5\r\n", "", false},
    {"nothing", "", "", false},
};

class Opening : public testing::TestWithParam<OpeningCase> { };

TEST_P(Opening, TellsATableFromAScriptAsTheBatchReadsThem)
{
    const OpeningCase& c = GetParam();
    EXPECT_EQ(opensAsTable(c.bytes, c.encoding), c.table);
}

INSTANTIATE_TEST_SUITE_P(Bytes, Opening, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<OpeningCase>& info) { return testName(info.param.name); });

} // namespace
} // namespace valdrek::fleet::test
