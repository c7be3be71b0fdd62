/*
 * Tests readScript and the incremental ScriptReader, which parse ship scripts back into
 * ShipRequest forms. Each ReaderCase gives a script and, per ship, an edit applied to
 * readDefaults, the members the script does not tell, the line numbers of its text, REGLOAD and
 * texture lines, its messages and kept foreign line ranges. Stray lines and messages outside any
 * ship are checked too. The ReadingInPieces tests feed text in small pieces and check that ships
 * are handed out once known complete, that tugs wait for their registration, and that the
 * held-back count is bounded.
 */
#include "script_reader.h"
#include "tug_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace valdrek {
namespace {

using R = ShipRequest;
using enum ReadSeverity;

struct ExpectedShip {
    std::function<void(ShipRequest&)> edit; // of a request with every untold text cleared (below)
    // Members the script leaves open; only count and membership are checked, so their order is
    // free.
    std::vector<RequestMember> untold;
    ShipLines lines;
    // Compared as rendered text by describe, and the field of each message separately.
    std::vector<ReadMessage> messages;
    std::vector<LineRange> kept = {}; // the lines it holds that Valdrek does not write
};

// Name for the test name, the script, the ships expected in order, stray lines outside any ship as
// {count, first line}, and messages tied to no ship.
struct ReaderCase {
    const char* name;
    std::string script;
    std::vector<ExpectedShip> ships;
    StrayLines stray;
    std::vector<ReadMessage> looseMessages;
};

// googletest prints a failing parameter with this, so it shows the case name rather than the raw
// script bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

// The defaults a read ship starts from: no order, so its texts are empty.
ShipRequest readDefaults()
{
    ShipRequest request;
    request.order.clear();
    return request;
}

// Renders messages as one text, so a mismatch shows every message at once; the field appears only
// as present or absent.
std::string describe(const std::vector<ReadMessage>& messages)
{
    std::string text;
    for (const ReadMessage& m : messages)
        text += std::string(m.severity == error ? "error" : "warning") + " at line " + std::to_string(m.line)
            + (m.field ? " about a field" : "") + ": " + m.text + '\n';
    return text;
}

// No line break at its end: callers append "\r\n".
constexpr const char* kCorvetteRegload = "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM";
// Three lines, the last one empty, with no REGLOAD before it.
constexpr const char* kDefaultShip = "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,"
                                     "000,0,0,0\r\n#INCLUDE     corvette.shp\r\n\r\n";
constexpr const char* kTugWithTextures
    = "LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\ptt_wavy.pix\"\r\n"
      "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\ptb_wavy.pix\"\r\n"
      "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM\r\n";
// Without a REGLOAD of TugMd, this text alone cannot tell whether the tug has indie textures.
constexpr const char* kTugShip = "CREATE_SHIP  Tug1,TugMd,\"Wavy Tug\",TUG,INDIE,1000,-2000,350,90,0,45\r\n"
                                 "#INCLUDE     puffin.shp\r\n\r\n";

using test::toTug;

// What a ship with no ORDER line leaves open: its order and its target name.
const std::vector<RequestMember> kNoOrder{&R::order, &R::targetName};

const ReaderCase kCases[] = {
    {"the default ship with CR LF", kDefaultShip, {{[](R&) {}, kNoOrder, {1, 3, 0, 0}, {}}}, {}, {}},
    {"LF line breaks and a byte-order mark",
        "\xEF\xBB\xBF"
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\n"
        "#INCLUDE     corvette.shp\n\n",
        {{[](R&) {}, kNoOrder, {1, 3, 0, 0}, {}}}, {}, {}},
    {"no final line break after the option lines",
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp",
        {{[](R&) {}, kNoOrder, {1, 2, 0, 0}, {}}}, {}, {}},
    {"both texts of the patcom approaching a base, the ship text first and without its final break",
        "CREATE_SHIP  Dreadnt,IPatcomMd,\"Dreadnaught CNV-301\",PATCOM,ALLIANCE,000,000,000,0,0,0\r\n"
        "#INCLUDE     patcom.shp\r\n"
        "\r\n"
        "ORDER  1,0,LASTSHIP,\"Aproach\",0,0,50,50,0\r\n"
        "NAVTARGET  LASTSHIP,Base1\r\n"
        "LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\PCT_Skul.pix\"\r\n"
        "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\PCB_Skul.pix\"\r\n"
        "REGLOAD  IPatcomMd,\"\\psg\\resource\\shapes\\patcomI_rto.lwo\",LWO2BRM",
        {{[](R& r) {
              // The IPatcomMd model with its texture lines tells indieTextures, and "Aproach"
              // followed by NAVTARGET reads back as the list's "Approach target", so nothing is
              // left open.
              r.shipType = "patcom";
              r.allegiance = "Alliance";
              r.indieTextures = r.insertOrder = true;
              r.order = "Approach target";
              r.targetName = "Base1";
          },
            {}, {1, 5, 8, 2}, {}}},
        {}, {}},
    {"an indie tug with its regload: coordinates back in metres", std::string(kTugWithTextures) + kTugShip,
        {{[](R& r) {
              // The REGLOAD with texture lines before the ship tells indieTextures; lines {4, 6,
              // 3, 2} place the ship after the three registration lines.
              toTug(r);
              r.indieTextures = true;
          },
            kNoOrder, {4, 6, 3, 2}, {}}},
        {}, {}},
    {"the tug's ship text alone does not tell its textures, and says nothing", kTugShip,
        {{toTug, {&R::indieTextures, &R::order, &R::targetName}, {1, 3, 0, 0}, {}}}, {}, {}},
    {"a tug registered with and without textures",
        std::string(kTugWithTextures) + "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM\r\n"
            + kTugShip,
        {{toTug, {&R::indieTextures, &R::order, &R::targetName}, {5, 7, 0, 0},
            {{warning, 5, &R::indieTextures,
                "TugMd is registered with texture lines at line 3 and without at line 4: whether this ship has "
                "indie textures cannot be told."}}}},
        {}, {}},
    {"a hulk: its allegiance is not told",
        "CREATE_SHIP  Dreadnt,CruiserMd,\"Dreadnaught CNV-301\",HCORVETTE,NEUTRAL,000,000,000,0,0,0\r\n"
        "\r\n"
        "ORDER  1,0,LASTSHIP,\"NavyGunPlatform\",0,0,50,50,0\r\n",
        {{[](R& r) {
              // HCORVETTE with NEUTRAL reads as the hulk ticked and NavyGunPlatform as "Gun
              // Platform"; allegiance stays open because the hulk hides it.
              r.shipType = "cruiser";
              r.allegiance = "Neutral";
              r.hulk = r.insertOrder = true;
              r.order = "Gun Platform";
          },
            {&R::indieTextures, &R::allegiance}, {1, 3, 0, 0}, {}}},
        {}, {}},
    {"the player's ship: its hulk box is not told",
        "CREATE_SHIP  P1,CFightMd,\"Me, myself\",CFIGHTER,BLACK,-2000,abc00,3.500,0,0,0\r\n"
        "#INCLUDE     Fighter.shp\r\n"
        "PLAYER   LASTSHIP\r\n"
        "\r\n",
        {{[](R& r) {
              // CFightMd reads as C-fighter and BLACK as COSA; coordinates lose their two trailing
              // zeros or the factor of 100, e.g. -2000 gives -20, abc00 gives abc, 3.500 gives
              // 0.035 with a warning; PLAYER disables the hulk box.
              r.shipType = "C-fighter";
              r.allegiance = "COSA";
              r.sceneName = "P1";
              r.shipName = "Me, myself";
              r.coordX = "-20";
              r.coordY = "abc";
              r.coordZ = "0.035";
              r.playerShip = true;
              r.hulkEnabled = false;
          },
            {&R::indieTextures, &R::hulk, &R::order, &R::targetName}, {1, 4, 0, 0},
            {{warning, 1, &R::coordZ, "The coordinate \"3.500\" comes back as 0.035 metres, which is written 3.5."}}}},
        {}, {}},
    {"a foreign line inside a ship's text, and one between ships",
        std::string(kCorvetteRegload) + "\r\n"
            + "CREATE_SHIP  A,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
              "#INCLUDE     corvette.shp\r\n"
              "SETAI  LASTSHIP,3\r\n"
              "\r\n"
              "// the second ship\r\n"
              "CREATE_SHIP  B,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
              "#INCLUDE     corvette.shp\r\n"
              "\r\n",
        {{[](R& r) { r.sceneName = "A"; }, kNoOrder, {2, 5, 1, 0},
             {{warning, 4, std::nullopt,
                 "Valdrek writes no such line in a ship's text: a table cannot hold it, and writing the ship again "
                 "loses it."}},
             {{4, 4}}},
            {[](R& r) { r.sceneName = "B"; }, kNoOrder, {7, 9, 1, 0}, {}}},
        {1, 6}, {}},
    {"lines inside a ship that Valdrek does not write are one message, with how many",
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "WAIT  1\r\nWAIT  1\r\nSETAI  LASTSHIP,3\r\n"
        "\r\n",
        {{[](R&) {}, kNoOrder, {1, 6, 0, 0},
            {{warning, 3, std::nullopt,
                "3 lines of the ship's text are none Valdrek writes, the first of them here: a table cannot hold "
                "them, and writing the ship again loses them."}},
            {{3, 5}}}},
        {}, {}},
    {"repeated option lines and lines that are not UTF-8 are counted in the same way",
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "INDESTRUCT   LASTSHIP,ON\r\nINDESTRUCT   LASTSHIP,ON\r\nINDESTRUCT   LASTSHIP,ON\r\n"
        "NOCONTACT    LASTSHIP,ON\r\nNOCONTACT    LASTSHIP,ON\r\n"
        "INDESTRUCT   LASTSHIP,OFF\r\ncaf\xE9\r\nINDESTRUCT   LASTSHIP\r\ncaf\xE9\r\nINDESTRUCT   ON\r\n"
        "\r\n",
        {{[](R&) {}, {}, {1, 13, 0, 0},
            {{warning, 4, &R::indestructible,
                 "The option line comes 3 times, again here: writing the ship again writes it once."},
                {warning, 7, &R::undetectable, "The option line comes twice: writing the ship again writes it once."},
                {error, 8, &R::indestructible,
                    "3 lines give this option otherwise, the first of them here: Valdrek writes it only as "
                    "\"INDESTRUCT   LASTSHIP,ON\"."},
                {error, 9, std::nullopt,
                    "2 lines of the ship's text are not UTF-8 text, the first of them here: name the script's "
                    "encoding, or save it as UTF-8."}}}},
        {}, {}},
    {"an ORDER line Valdrek does not write and its target are kept, apart from the ship's other foreign line",
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "WAIT  1\r\n"
        "\r\n"
        "ORDER  2,0,LASTSHIP,\"Patrol\"\r\n"
        "NAVTARGET  LASTSHIP,Base1\r\n",
        {{[](R&) {}, kNoOrder, {1, 6, 0, 0},
            {{warning, 3, std::nullopt,
                 "Valdrek writes no such line in a ship's text: a table cannot hold it, and writing the ship again "
                 "loses it."},
                {warning, 5, &R::order,
                    "Valdrek writes an ORDER line only as \"ORDER  1,0,LASTSHIP,\\\"...\\\",0,0,50,50,0\": a table cannot "
                    "hold it, and writing the ship again loses it."},
                {warning, 6, &R::targetName,
                    "A target line after an ORDER line Valdrek does not write: a table cannot hold it, and writing "
                    "the ship again loses it."}},
            {{3, 3}, {5, 6}}}},
        {}, {}},
    {"an unknown model",
        "CREATE_SHIP  S1,StationMd,\"Base\",STATION,NAVY,000,000,000,0,0,0\r\n#INCLUDE     station.shp\r\n\r\n",
        {{[](R&) {}, {}, {1, 3, 0, 0}, {{error, 1, &R::shipType, "Valdrek writes no model \"StationMd\"."}}}}, {}, {}},
    {"control characters from the script are shown escaped",
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",T\x1b[2J\x1b[31mUG,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n\r\n"
        "CREATE_SHIP  A,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,1\x1b[2J0,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n\r\n",
        {{[](R&) {}, {}, {1, 3, 0, 0}, {{error, 1, &R::shipType, "Valdrek writes no class \"T\\x1b[2J\\x1b[31mUG\"."}}},
            {[](R&) {}, {}, {4, 6, 0, 0},
                {{error, 4, &R::coordX,
                    "The coordinate \"1\\x1b[2J0\" is no number and does not end in 00: Valdrek does not write "
                    "it."}}}},
        {}, {}},
    {"an option Valdrek does not write",
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "INDESTRUCT   LASTSHIP,OFF\r\n"
        "\r\n",
        {{[](R&) {}, {}, {1, 4, 0, 0},
            {{error, 3, &R::indestructible, "Valdrek writes this option only as \"INDESTRUCT   LASTSHIP,ON\"."}}}},
        {}, {}},
    {"the player's ship under an order, which the window never writes",
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "PLAYER   LASTSHIP\r\n"
        "\r\n"
        "ORDER  1,0,LASTSHIP,\"Drift\",0,0,50,50,0\r\n",
        {{[](R&) {}, {&R::hulk}, {1, 5, 0, 0},
            {{error, 5, &R::insertOrder,
                "The player's ship takes no order: Valdrek does not write an ORDER line after PLAYER."}}}},
        {}, {}},
    {"a target with no order",
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n"
        "TARGET  LASTSHIP,Base1\r\n",
        {{[](R&) {}, kNoOrder, {1, 4, 0, 0},
            {{warning, 4, &R::targetName,
                "A target line without an ORDER line, which Valdrek never writes: a table cannot hold it, and "
                "writing the ship again loses it."}},
            {{4, 4}}}},
        {}, {}},
    {"a typed order with a target, whose keyword tells it from the list's",
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n"
        "\r\n"
        "ORDER  1,0,LASTSHIP,\"Aproach\",0,0,50,50,0\r\n"
        "TARGET  LASTSHIP,Base, \"One\"",
        {{[](R& r) {
              // "Aproach" with TARGET rather than NAVTARGET cannot be the list's approach order,
              // so it stays typed; the target name is the rest of the line, quotes and commas
              // included.
              r.insertOrder = true;
              r.order = "Aproach";
              r.targetName = "Base, \"One\"";
          },
            {}, {1, 5, 0, 0}, {}}},
        {}, {}},
    {"a ship name with quotes and commas reads whole from between its quotes",
        "CREATE_SHIP  Q1,CorvetteMd,\"Dreadnaught \"Q\", the 2nd\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n\r\n",
        {{[](R& r) {
              // The name runs from the first quote to the quote before ",CORVETTE,NAVY", keeping
              // its inner quotes and commas.
              r.sceneName = "Q1";
              r.shipName = "Dreadnaught \"Q\", the 2nd";
          },
            kNoOrder, {1, 3, 0, 0}, {}}},
        {}, {}},
    {"a ship name whose end cannot be told",
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"A\",CORVETTE,NAVY,\"B\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
        "#INCLUDE     corvette.shp\r\n\r\n",
        {{[](R&) {}, {}, {1, 3, 0, 0},
            {{error, 1, &R::shipName,
                "The ship name holds a double quote, a comma, a class and a faction: where it ends cannot be "
                "told."}}}},
        {}, {}},
    {"a line that is not UTF-8 text, between ships", std::string(kDefaultShip) + "caf\xE9\r\n",
        {{[](R&) {}, kNoOrder, {1, 3, 0, 0}, {}}}, {},
        {{error, 4, std::nullopt, "The line is not UTF-8 text: name the script's encoding, or save it as UTF-8."}}},
    {"a registration given twice", std::string(kCorvetteRegload) + "\r\n" + kCorvetteRegload + "\r\n" + kDefaultShip,
        {{[](R&) {}, kNoOrder, {3, 5, 1, 0}, {}}}, {},
        {{warning, 2, std::nullopt,
            "CorvetteMd is registered here again, as at line 1: writing its ships again registers it once."}}},
    {"a registration no ship uses is stray, someone else's too",
        std::string(kCorvetteRegload) + "\r\nREGLOAD  StationMd,\"\\psg\\resource\\shapes\\station.lwo\",LWO2BRM\r\n",
        {}, {2, 1}, {}},
};

class Reading : public ::testing::TestWithParam<ReaderCase> { };

// Reads the whole script at once and compares every part of each ship with its ExpectedShip.
TEST_P(Reading, GivesTheFormsAndMessagesExpected)
{
    const ReaderCase& c = GetParam();
    const ScriptRead read = readScript(c.script);
    ASSERT_EQ(read.ships.size(), c.ships.size());
    for (std::size_t i = 0; i < c.ships.size(); ++i) {
        const ShipRead& ship = read.ships[i];
        const ExpectedShip& expected = c.ships[i];
        ShipRequest request = readDefaults();
        expected.edit(request);
        // A ship with errors has its form left uncompared, which is why error rows give a no-op
        // edit.
        if (!ship.hasErrors()) {
            EXPECT_EQ(ship.request, request) << "ship " << i;
        }
        // Untold members are checked by count, then by membership.
        EXPECT_EQ(ship.untold.members().size(), expected.untold.size()) << "ship " << i;
        for (const RequestMember& member : expected.untold)
            EXPECT_TRUE(ship.untold.contains(member)) << "ship " << i;
        EXPECT_EQ(ship.lines.first, expected.lines.first);
        EXPECT_EQ(ship.lines.last, expected.lines.last);
        EXPECT_EQ(ship.lines.regload, expected.lines.regload);
        EXPECT_EQ(ship.lines.textureLines, expected.lines.textureLines);
        EXPECT_EQ(describe(ship.messages), describe(expected.messages));
        EXPECT_EQ(ship.keptLines, expected.kept) << "ship " << i;
        // Fields are compared only over the shorter list, so unequal counts cannot index past
        // either; describe already reports the count mismatch.
        for (std::size_t m = 0; m < std::min(ship.messages.size(), expected.messages.size()); ++m)
            EXPECT_EQ(ship.messages[m].field, expected.messages[m].field) << "message " << m;
    }
    EXPECT_EQ(describe(read.messages), describe(c.looseMessages));
    EXPECT_EQ(read.stray.count, c.stray.count);
    EXPECT_EQ(read.stray.first, c.stray.first);
}

// googletest names may hold only letters, digits and underscores, so each other character becomes
// '_': "the default ship with CR LF" gives "the_default_ship_with_CR_LF".
INSTANTIATE_TEST_SUITE_P(
    Scripts, Reading, ::testing::ValuesIn(kCases), [](const ::testing::TestParamInfo<ReaderCase>& info) {
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// Pieces of any size give what the whole text gives, and a tug waits for its registration.
TEST(ReadingInPieces, HandsOutShipsAsTheyCompleteAndHoldsATugUntilItsRegistration)
{
    const std::string script = std::string(kDefaultShip) + kTugShip + kDefaultShip + kTugWithTextures;
    ScriptReader reader;
    std::vector<ShipRead> ships;
    std::vector<std::size_t> shipsWhenFed;
    // One byte per feed, draining the reader after each; shipsWhenFed[k] is how many ships are out
    // after byte k.
    for (const char byte : script) {
        reader.feed(std::string_view(&byte, 1));
        while (std::optional<ShipRead> ship = reader.nextShip())
            ships.push_back(std::move(*ship));
        shipsWhenFed.push_back(ships.size());
    }
    // The first ship is out once the next line shows its text has ended; the tug and all after it wait
    // for TugMd's REGLOAD.
    const std::size_t nextLineEnd = script.find('\r', std::string(kDefaultShip).size());
    EXPECT_EQ(shipsWhenFed[nextLineEnd - 1], 0u);
    EXPECT_EQ(shipsWhenFed[nextLineEnd], 1u);
    // Up to the last letter of the REGLOAD line only the first ship is out: the second default
    // ship stays held behind the tug, so ships keep their order.
    EXPECT_EQ(shipsWhenFed[script.size() - 3], 1u);
    EXPECT_EQ(shipsWhenFed.back(), 3u);
    // finish ends the input; no ship is left to hand out, since all three came out with the
    // REGLOAD line.
    reader.finish();
    EXPECT_FALSE(reader.nextShip());
    ASSERT_EQ(ships.size(), 3u);
    // The held tug took indieTextures from the REGLOAD that came after it.
    EXPECT_TRUE(ships[1].request.indieTextures);
    EXPECT_FALSE(ships[1].untold.contains(&R::indieTextures));

    // The byte-by-byte read must give the same forms as reading the whole text at once.
    const ScriptRead whole = readScript(script);
    ASSERT_EQ(whole.ships.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(whole.ships[i].request, ships[i].request);
}

// Held ships are bounded: past 4,096 the first goes out with its textures untold, and the late registration says so.
TEST(ReadingInPieces, HoldsBackBoundedlyAndSaysWhenARegistrationComesTooLate)
{
    constexpr std::size_t kTugs = 5000;
    ScriptReader reader;
    std::size_t handedOut = 0;
    for (std::size_t i = 0; i < kTugs; ++i) {
        reader.feed(kTugShip);
        while (std::optional<ShipRead> ship = reader.nextShip()) {
            EXPECT_TRUE(ship->untold.contains(&R::indieTextures));
            ++handedOut;
        }
    }
    // 5000 - 1 - 4096 = 903: 4096 tugs are held, the last one is not yet known complete, and each
    // one beyond the bound went out with its textures open.
    EXPECT_EQ(handedOut, kTugs - 1 - 4096) << "the last tug's text is not known to be complete yet";
    // Texture lines on 15001 and 15002, REGLOAD on 15003, the line the warning names.
    reader.feed(kTugWithTextures);
    std::size_t told = 0;
    while (std::optional<ShipRead> ship = reader.nextShip())
        told += !ship->untold.contains(&R::indieTextures) && ship->request.indieTextures;
    // 4096 held tugs plus the last one, now complete: 4097 are told; the 903 already out stay
    // open, which the warning reports.
    EXPECT_EQ(told, 4097u);
    EXPECT_EQ(describe(reader.takeMessages()),
        "warning at line 15003 about a field: TugMd is registered only here, after thousands of its ships: their "
        "indie textures were left open.\n");
}

} // namespace
} // namespace valdrek
