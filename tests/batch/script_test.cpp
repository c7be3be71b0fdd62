/*
 * Checks, table by table, that one batch run turns a CSV fleet into exactly the expected script on
 * standard output and exactly the expected warnings on standard error. In every case the exit
 * status must be 0. Each ScriptCase pairs command-line options and input CSV with both expected
 * texts. A value-parameterized suite runs one test per entry of kScriptCases and names each test
 * from its description through testName. PrintTo makes gtest show that description in failure
 * reports.
 */
#include "run_batch.h"

#include <gtest/gtest.h>

namespace valdrek::batch::test {
namespace {

// One run of the program: csv goes in as standard input, args follow the program name, and both
// outputs are compared character for character.
struct ScriptCase {
    // Human description; testName maps every character outside letters and digits to '_'. So "a b"
    // and "a-b" would both become "a_b" and give two tests the same name.
    const char* name;
    // Options after the program name, e.g. {"--separator", "semicolon"}; empty in most cases,
    // which leaves the separator to be found from the header.
    std::vector<std::string> args;
    // Input bytes, passed unchanged; they may start with a byte-order mark, use CR LF or bare LF
    // line ends, lack a final line break, or be in the encoding named by --encoding.
    const char* csv;
    // Exact expected standard output; each script line ends in CR LF, and a table with a header
    // but no ship row still expects a lone CR LF.
    const char* script;
    const char* warnings;
};

// gtest finds this overload when it prints a ScriptCase parameter, so a failing case is reported
// by its description rather than by a dump of the struct's bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

// Two default corvettes named A and B, and one named A at X 700, as several tables give them.
constexpr const char* kCorvettesAAndB
    = "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"
      "\r\n"
      "CREATE_SHIP  A,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
      "#INCLUDE     corvette.shp\r\n"
      "\r\n"
      "CREATE_SHIP  B,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
      "#INCLUDE     corvette.shp\r\n"
      "\r\n";
// Expected script shared by the semicolon, tab and leading-blank-line cases, whose single row
// reads sceneName A and coordX 7, written here as 700. Every other column keeps the defaults seen
// across the other cases.
constexpr const char* kCorvetteAAt700
    = "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"
      "\r\n"
      "CREATE_SHIP  A,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,700,000,000,0,0,0\r\n"
      "#INCLUDE     corvette.shp\r\n"
      "\r\n";

// Each entry is one run. The expected scripts list every model's REGLOAD, with any indie LOADMAP
// pair, once, in order of first use, then a blank line, then the ships in row order. In the
// registration case, indieTextures 0, 1, empty and 1 for C1 to C4 give one CorvetteMd and one
// ICorvetteMd line, the empty cell acting as 0. A hulk row becomes HCORVETTE and NEUTRAL and loses
// its #INCLUDE line, as Hulk1 and H1 show.
const ScriptCase kScriptCases[] = {
    {"the README fleet: an indie tug, a hulk and a patcom under orders", {},
        "shipType,allegiance,sceneName,shipName,coordX,coordY,coordZ,indieTextures,hulk,insertOrder,order,targetName\n"
        "tug,Indie,Tug1,Wavy Tug,10,-20,0,1,0,0,,\n"
        "cruiser,Neutral,Hulk1,Old Hulk,0,500,0,0,1,1,Gun Platform,\n"
        "patcom,Navy,Pat1,Patrol One,-100,0,250,0,0,1,Approach target,Base1\n",
        "LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\ptt_wavy.pix\"\r\n"
        "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\ptb_wavy.pix\"\r\n"
        "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM\r\n"
        "REGLOAD  CruiserMd,\"\\psg\\resource\\shapes\\Cruiser_RTO.lwo\",LWO2BRM\r\n"
        "REGLOAD  PatcomMd,\"\\psg\\resource\\shapes\\PatCom_RTO.lwo\",LWO2BRM\r\n"
        "\r\n"
        "CREATE_SHIP  Tug1,TugMd,\"Wavy Tug\",TUG,INDIE,1000,-2000,000,0,0,0\r\n"
        "#INCLUDE     puffin.shp\r\n"
        "\r\n"
        "CREATE_SHIP  Hulk1,CruiserMd,\"Old Hulk\",HCORVETTE,NEUTRAL,000,50000,000,0,0,0\r\n"
        "\r\n"
        "ORDER  1,0,LASTSHIP,\"NavyGunPlatform\",0,0,50,50,0\r\n"
        "CREATE_SHIP  Pat1,PatcomMd,\"Patrol One\",PATCOM,NAVY,-10000,000,25000,0,0,0\r\n"
        "#INCLUDE     patcom.shp\r\n"
        "\r\n"
        "ORDER  1,0,LASTSHIP,\"Aproach\",0,0,50,50,0\r\n"
        "NAVTARGET  LASTSHIP,Base1\r\n",
        ""},
    {"missing columns keep the form's initial values", {}, "sceneName,coordX\nAlpha,7\n",
        "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"
        "\r\n"
        "CREATE_SHIP  Alpha,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,700,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n",
        ""},
    {"a header alone is an empty fleet", {}, "shipType,sceneName\n", "\r\n",
        "valdrek-batch: <stdin>: warning: The table has no ship row: the script is empty.\n"},
    {"quoted cells keep commas and quotes, unquoted cells keep their spaces", {},
        "sceneName,shipName,targetName,insertOrder\n"
        "Q1,\"Dreadnaught \"\"Q\"\", the 2nd\",\"Base, \"\"One\"\"\",1\n"
        "Q2, Spaced Out ,,0\n",
        "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"
        "\r\n"
        "CREATE_SHIP  Q1,CorvetteMd,\"Dreadnaught \"Q\", the 2nd\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n"
        "ORDER  1,0,LASTSHIP,\"FixedAttack\",0,0,50,50,0\r\n"
        "TARGET  LASTSHIP,Base, \"One\"\r\n"
        "CREATE_SHIP  Q2,CorvetteMd,\" Spaced Out \",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n",
        "valdrek-batch: <stdin>:2: shipName: warning: The ship name holds a double quote, which ends the name early: "
        "use ' instead.\n"
        "valdrek-batch: <stdin>:2: targetName: warning: The target sceneitem holds a space, which ends it in the "
        "script: use _ instead.\n"},
    {"byte-order mark, CR LF rows and a blank line", {},
        "\xEF\xBB\xBF\"shipType\",sceneName\r\ndestroyer,D1\r\n\r\ntug,T1\r\n",
        "REGLOAD  DestroyerMd,\"\\psg\\resource\\shapes\\destroyer_rto.lwo\",LWO2BRM\r\n"
        "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM\r\n"
        "\r\n"
        "CREATE_SHIP  D1,DestroyerMd,\"Dreadnaught CNV-301\",DESTROYER,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     destroyer.shp\r\n"
        "\r\n"
        "CREATE_SHIP  T1,TugMd,\"Dreadnaught CNV-301\",TUG,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     puffin.shp\r\n"
        "\r\n",
        "valdrek-batch: <stdin>:3: warning: Blank row: no ship is written for it.\n"},
    {"byte-order mark before an unquoted header, last row without a line break", {}, "\xEF\xBB\xBFsceneName\nB1",
        "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"
        "\r\n"
        "CREATE_SHIP  B1,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n",
        ""},
    {"a model is registered once", {}, "sceneName,indieTextures\nC1,0\nC2,1\nC3,\nC4,1\n",
        "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"
        "LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\CT_Fast.pix\"\r\n"
        "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\CB_Fast.pix\"\r\n"
        "REGLOAD  ICorvetteMd,\"\\psg\\resource\\shapes\\corvasmI_RTO.lwo\",LWO2BRM\r\n"
        "\r\n"
        "CREATE_SHIP  C1,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n"
        "CREATE_SHIP  C2,ICorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n"
        "CREATE_SHIP  C3,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n"
        "CREATE_SHIP  C4,ICorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n",
        ""},
    {"the player's ship is no hulk and takes no order", {},
        "sceneName,playerShip,hulk,insertOrder,targetName\nP1,1,1,1,Base1\nH1,0,1,0,\n",
        "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"
        "\r\n"
        "CREATE_SHIP  P1,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "PLAYER   LASTSHIP\r\n"
        "\r\n"
        "CREATE_SHIP  H1,CorvetteMd,\"Dreadnaught CNV-301\",HCORVETTE,NEUTRAL,000,000,000,0,0,0\r\n"
        "\r\n",
        "valdrek-batch: <stdin>:2: insertOrder: warning: insertOrder 1 with playerShip 1: the player's ship takes no "
        "order, none is written.\n"},
    {"the indie box follows the ship type", {}, "sceneName,shipType,indieTextures\nR1,cruiser,1\nF1,frigate,1\n",
        "REGLOAD  CruiserMd,\"\\psg\\resource\\shapes\\Cruiser_RTO.lwo\",LWO2BRM\r\n"
        "LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\\"\r\n"
        "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\\"\r\n"
        "REGLOAD  ,\"\\psg\\resource\\shapes\\\",LWO2BRM\r\n"
        "\r\n"
        "CREATE_SHIP  R1,CruiserMd,\"Dreadnaught CNV-301\",CRUISER,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     cruiser.shp\r\n"
        "\r\n"
        "CREATE_SHIP  F1,,\"Dreadnaught CNV-301\",,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     \r\n"
        "\r\n",
        "valdrek-batch: <stdin>:3: shipType: warning: Not a ship type the game knows: pick one from the list.\n"},
    {"options in their fixed order, angles and a typed order as written", {},
        "sceneName,undetectable,playerShip,venting,indestructible,jumpIn,angleX,angleY,angleZ\nX1,1,1,1,1,1,90,,-45\n"
        "X2,0,0,0,0,0,0,0,0\n",
        "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"
        "\r\n"
        "CREATE_SHIP  X1,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,90,,-45\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "ANNOUNCE   LASTSHIP\r\n"
        "INDESTRUCT   LASTSHIP,ON\r\n"
        "VENT   LASTSHIP,14,2,0,0,0\r\n"
        "PLAYER   LASTSHIP\r\n"
        "NOCONTACT    LASTSHIP,ON\r\n"
        "\r\n"
        "CREATE_SHIP  X2,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n",
        "valdrek-batch: <stdin>:2: angleY: warning: The angle is empty: type an angle, e.g. 0.\n"},
    {"box columns take TRUE and FALSE in any case", {}, "sceneName,hulk\nH1,TRUE\nC1,false\nH2,True\nC2,FALSE\n",
        "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"
        "\r\n"
        "CREATE_SHIP  H1,CorvetteMd,\"Dreadnaught CNV-301\",HCORVETTE,NEUTRAL,000,000,000,0,0,0\r\n"
        "\r\n"
        "CREATE_SHIP  C1,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n"
        "CREATE_SHIP  H2,CorvetteMd,\"Dreadnaught CNV-301\",HCORVETTE,NEUTRAL,000,000,000,0,0,0\r\n"
        "\r\n"
        "CREATE_SHIP  C2,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n",
        ""},
    {"semicolon-separated, as found from the header", {}, "sceneName;coordX\nA;7\n", kCorvetteAAt700, ""},
    {"tab-separated, as found from the header", {}, "coordX\tsceneName\n7\tA\n", kCorvetteAAt700, ""},
    {"a separator given overrides the header's", {"--separator", "semicolon"}, "sceneName\nA,B\n",
        "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"
        "\r\n"
        "CREATE_SHIP  A,B,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n",
        "valdrek-batch: <stdin>:2: sceneName: warning: The sceneitem name holds a comma, which splits the script line: "
        "leave it out.\n"},
    {"blank rows in the middle are named, those at the end are padding", {}, "sceneName,hulk\nA,0\n,\n\nB,0\n,\n\n",
        kCorvettesAAndB,
        "valdrek-batch: <stdin>:3: warning: Blank row: no ship is written for it.\n"
        "valdrek-batch: <stdin>:4: warning: Blank row: no ship is written for it.\n"},
    {"a blank row in a one-column table", {}, "sceneName\nA\n\nB\n", kCorvettesAAndB,
        "valdrek-batch: <stdin>:3: warning: Blank row: no ship is written for it.\n"},
    {"a blank line before a semicolon header", {}, "\r\nsceneName;coordX\r\nA;7\r\n", kCorvetteAAt700, ""},
    {"a last character the decoder holds back until the end, with no final line break", {"--encoding", "CP1255"},
        "sceneName,shipName\r\nA,Tug\xE0",
        "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"
        "\r\n"
        "CREATE_SHIP  A,CorvetteMd,\"Tug\xD7\x90\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n",
        ""},
    {"bytes that each decode to four characters", {"--encoding", "TSCII"},
        "sceneName,shipName\r\nA,\x82\x82\x82\x82\x82\x82\x82\x82\x82\x82\x82\x82\x82\x82\x82\x82\x82\x82\x82\x82\r\n",
        "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"
        "\r\n"
        "CREATE_SHIP  A,CorvetteMd,\""
        "\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80"
        "\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80"
        "\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80"
        "\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80"
        "\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80"
        "\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80"
        "\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80"
        "\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80"
        "\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80"
        "\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80\xE0\xAE\xB8\xE0\xAF\x8D\xE0\xAE\xB0\xE0\xAF\x80"
        "\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n",
        ""},
    {"a coordinate with a decimal comma in a semicolon table", {}, "sceneName;coordX\nA;1,5\n",
        "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"
        "\r\n"
        "CREATE_SHIP  A,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,1,500,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n",
        "valdrek-batch: <stdin>:2: coordX: warning: A comma splits the script line: use a point: 1.5.\n"},
};

// Fixture with no members of its own; each test gets its ScriptCase through GetParam.
class Script : public testing::TestWithParam<ScriptCase> { };

// One test per table; status, script and warnings are checked on every run, including runs that
// print warnings.
TEST_P(Script, IsTheWindowsOutputRowByRow)
{
    const ScriptCase& c = GetParam();
    // csv becomes a std::string, so the input stops at its first NUL byte; none of the inputs
    // contain one.
    const Outcome outcome = runBatch(c.args, c.csv);
    // EXPECT rather than ASSERT lets mismatches in status, script and warnings all be reported
    // from a single run.
    EXPECT_EQ(outcome.status, 0);
    // The script must match byte for byte, CR LF included. The expectations show each coordinate
    // times 100, e.g. coordX 10 and coordY -20 give 1000,-2000, and zero reads 000. Angles are
    // copied as typed, so an empty angleY stays empty between the commas.
    EXPECT_EQ(outcome.out, c.script);
    EXPECT_EQ(outcome.err, c.warnings);
}

// ValuesIn takes the array entries in order; gtest names each test
// Tables/Script.IsTheWindowsOutputRowByRow/ followed by the description as testName maps it.
INSTANTIATE_TEST_SUITE_P(Tables, Script, testing::ValuesIn(kScriptCases),
    [](const testing::TestParamInfo<ScriptCase>& info) { return testName(info.param.name); });

} // namespace
} // namespace valdrek::batch::test
