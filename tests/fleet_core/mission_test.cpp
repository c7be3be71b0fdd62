/*
 * Opens missions, scripts of ship lines among other commands and comments, into a FleetSession and
 * checks what missionText writes back after edits. Unedited, the text returns byte for byte. An
 * edited ship is rewritten, a deleted one removed and a new one inserted, while every other line
 * keeps its bytes, line breaks and encoding. Helpers find a column by header name and set a cell
 * through it. Fixed missions pin the exact output, and randomly built ones check that every
 * foreign line survives, in order, through random edits.
 */
#include "fleet_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace valdrek::fleet::test {
namespace {

// The header index of name, or the header's size when no column has it.
std::size_t column(const FleetSession& session, std::string_view name)
{
    const auto& header = session.header();
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
}

// Sets a cell by its column's header name.
void set(FleetSession& session, std::size_t row, std::string_view name, std::string text)
{
    session.setCell(row, column(session, name), std::move(text));
}

std::string messageLines(const std::vector<FleetMessage>& messages)
{
    std::string lines;
    for (const FleetMessage& message : messages)
        (lines += message.text) += '\n';
    return lines;
}

// Its lines before the ships: a comment, a tug's textures, two models.
const std::string kPatrolHead
    = "// Patrol: find the hulk\r\n"
      "LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\ptt_wavy.pix\"\r\n"
      "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\ptb_wavy.pix\"\r\n"
      "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM\r\n"
      "REGLOAD  CruiserMd,\"\\psg\\resource\\shapes\\Cruiser_RTO.lwo\",LWO2BRM\r\n";

// Comments and commands before, between, inside and after its ships; a tug
// with textures, a hulk.
const std::string kPatrol = kPatrolHead
    + "\r\n"
      "CREATE_SHIP  Tug1,TugMd,\"Wavy\",TUG,INDIE,1000,-2000,000,0,0,0\r\n"
      "#INCLUDE     puffin.shp\r\n"
      "WAIT  1\r\n"
      "\r\n"
      "// the hulk\r\n"
      "CREATE_SHIP  Hulk1,CruiserMd,\"Old Hulk\",HCORVETTE,NEUTRAL,000,50000,000,0,0,0\r\n"
      "\r\n"
      "OBJECTIVE  \"Find the hulk\"\r\n";

// LF line breaks, no final one, the player's ship, and a registration after the first ship.
const std::string kEscort = "CREATE_SHIP  Player,PatcomMd,\"Escort\",PATCOM,NAVY,000,000,000,0,0,0\n"
                            "#INCLUDE     patcom.shp\n"
                            "\n"
                            "REGLOAD  PatcomMd,\"\\psg\\resource\\shapes\\PatCom_RTO.lwo\",LWO2BRM\n"
                            "SAY  \"Stay close\"";

// A byte-order mark, and a ship with no line break after its last line.
const std::string kMarked = "\xEF\xBB\xBF// Marked\r\n"
                            "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM\r\n"
                            "CREATE_SHIP  Tug1,TugMd,\"Wavy\",TUG,INDIE,000,000,000,0,0,0\r\n"
                            "#INCLUDE     puffin.shp";

// mission refers to one of the strings above, which live as long as the cases do.
struct MissionCase {
    const char* name;
    const std::string& mission;
    std::function<void(FleetSession&)> edit;
    std::string expected;
};

// Rows count ships only: in kPatrol, row 0 is Tug1 and row 1 is Hulk1. Each expected text differs
// from the mission only where the edit shows. A coordX of 25 is written as 2500. A deleted Hulk1
// takes its line and the blank after it. An added ship goes after the last ship, its registration
// after the others. A retyped ship is given the model of its type.
const MissionCase kMissionCases[] = {
    {"patrol unedited", kPatrol, [](FleetSession&) {}, kPatrol},
    {"escort unedited", kEscort, [](FleetSession&) {}, kEscort},
    {"a field changed", kPatrol, [](FleetSession& s) { set(s, 1, "coordX", "25"); },
        kPatrolHead
            + "\r\n"
              "CREATE_SHIP  Tug1,TugMd,\"Wavy\",TUG,INDIE,1000,-2000,000,0,0,0\r\n"
              "#INCLUDE     puffin.shp\r\n"
              "WAIT  1\r\n"
              "\r\n"
              "// the hulk\r\n"
              "CREATE_SHIP  Hulk1,CruiserMd,\"Old Hulk\",HCORVETTE,NEUTRAL,2500,50000,000,0,0,0\r\n"
              "\r\n"
              "OBJECTIVE  \"Find the hulk\"\r\n"},
    {"a ship renamed", kPatrol, [](FleetSession& s) { set(s, 0, "sceneName", "Tug9"); },
        kPatrolHead
            + "\r\n"
              "CREATE_SHIP  Tug9,TugMd,\"Wavy\",TUG,INDIE,1000,-2000,000,0,0,0\r\n"
              "#INCLUDE     puffin.shp\r\n"
              "\r\n"
              "WAIT  1\r\n"
              "// the hulk\r\n"
              "CREATE_SHIP  Hulk1,CruiserMd,\"Old Hulk\",HCORVETTE,NEUTRAL,000,50000,000,0,0,0\r\n"
              "\r\n"
              "OBJECTIVE  \"Find the hulk\"\r\n"},
    {"a ship deleted", kPatrol, [](FleetSession& s) { s.deleteRows(1, 1); },
        kPatrolHead
            + "\r\n"
              "CREATE_SHIP  Tug1,TugMd,\"Wavy\",TUG,INDIE,1000,-2000,000,0,0,0\r\n"
              "#INCLUDE     puffin.shp\r\n"
              "WAIT  1\r\n"
              "\r\n"
              "// the hulk\r\n"
              "OBJECTIVE  \"Find the hulk\"\r\n"},
    {"a ship added", kPatrol,
        [](FleetSession& s) {
            s.addShip();
            set(s, 2, "sceneName", "Pat1");
        },
        kPatrolHead
            + "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"
              "\r\n"
              "CREATE_SHIP  Tug1,TugMd,\"Wavy\",TUG,INDIE,1000,-2000,000,0,0,0\r\n"
              "#INCLUDE     puffin.shp\r\n"
              "WAIT  1\r\n"
              "\r\n"
              "// the hulk\r\n"
              "CREATE_SHIP  Hulk1,CruiserMd,\"Old Hulk\",HCORVETTE,NEUTRAL,000,50000,000,0,0,0\r\n"
              "\r\n"
              "CREATE_SHIP  Pat1,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
              "#INCLUDE     corvette.shp\r\n"
              "\r\n"
              "OBJECTIVE  \"Find the hulk\"\r\n"},
    {"a type that needs a registration", kPatrol, [](FleetSession& s) { set(s, 1, "shipType", "patcom"); },
        kPatrolHead
            + "REGLOAD  PatcomMd,\"\\psg\\resource\\shapes\\PatCom_RTO.lwo\",LWO2BRM\r\n"
              "\r\n"
              "CREATE_SHIP  Tug1,TugMd,\"Wavy\",TUG,INDIE,1000,-2000,000,0,0,0\r\n"
              "#INCLUDE     puffin.shp\r\n"
              "WAIT  1\r\n"
              "\r\n"
              "// the hulk\r\n"
              "CREATE_SHIP  Hulk1,PatcomMd,\"Old Hulk\",HCORVETTE,NEUTRAL,000,50000,000,0,0,0\r\n"
              "\r\n"
              "OBJECTIVE  \"Find the hulk\"\r\n"},
    {"a byte-order mark kept", kMarked, [](FleetSession&) {}, kMarked},
    {"a byte-order mark kept by a ship changed", kMarked, [](FleetSession& s) { set(s, 0, "shipName", "Calm"); },
        "\xEF\xBB\xBF// Marked\r\n"
        "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM\r\n"
        "CREATE_SHIP  Tug1,TugMd,\"Calm\",TUG,INDIE,000,000,000,0,0,0\r\n"
        "#INCLUDE     puffin.shp\r\n"
        "\r\n"},
    {"an LF mission's ship changed", kEscort, [](FleetSession& s) { set(s, 0, "shipName", "Guard"); },
        "CREATE_SHIP  Player,PatcomMd,\"Guard\",PATCOM,NAVY,000,000,000,0,0,0\n"
        "#INCLUDE     patcom.shp\n"
        "\n"
        "REGLOAD  PatcomMd,\"\\psg\\resource\\shapes\\PatCom_RTO.lwo\",LWO2BRM\n"
        "SAY  \"Stay close\""},
    {"a ship added after a last line without a break", kEscort, [](FleetSession& s) { s.addShip(); },
        "CREATE_SHIP  Player,PatcomMd,\"Escort\",PATCOM,NAVY,000,000,000,0,0,0\n"
        "#INCLUDE     patcom.shp\n"
        "\n"
        "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\n"
        "#INCLUDE     corvette.shp\n"
        "\n"
        "REGLOAD  PatcomMd,\"\\psg\\resource\\shapes\\PatCom_RTO.lwo\",LWO2BRM\n"
        "REGLOAD  CorvetteMd,\"\\psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\n"
        "SAY  \"Stay close\""},
};

class MissionWrittenAgain : public testing::TestWithParam<MissionCase> { };

// holdsMission shows the open read the text as a mission, not a table.
TEST_P(MissionWrittenAgain, KeepsEveryLineButTheShipsChanged)
{
    const MissionCase& c = GetParam();
    FleetSession session;
    session.open(c.mission, "mission.txt", {});
    ASSERT_TRUE(session.holdsMission());
    c.edit(session);
    std::vector<FleetMessage> messages;
    // missionText returns nothing when the mission cannot be written, with the reasons added to
    // messages.
    const std::optional<std::string> written = session.missionText(messages);
    ASSERT_TRUE(written) << messageLines(messages);
    EXPECT_EQ(*written, c.expected) << messageLines(messages);
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionWrittenAgain, testing::ValuesIn(kMissionCases),
    [](const testing::TestParamInfo<MissionCase>& info) {
        // Spaces, hyphens and other non-alphanumeric characters become underscores, since test
        // names take only letters, digits and underscores.
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST(MissionWrittenAgain, SaysWhatItTakesOutAndWhatItKeeps)
{
    FleetSession session;
    session.open(kPatrol, "mission.txt", {});
    session.deleteRows(1, 1);
    std::vector<FleetMessage> messages;
    ASSERT_TRUE(session.missionText(messages));
    EXPECT_EQ(messageLines(messages),
        "valdrek-batch: mission.txt:12: warning: \"Hulk1\" is no row's ship: its lines 12 to 13 are taken out.\n"
        "valdrek-batch: mission.txt:12: warning: No ship of the table needs the registration this ship had: it "
        "stays, as other parts of the mission may use it.\n");
}

// The mission's own encoding, for the lines kept and the ships written anew.
TEST(MissionWrittenAgain, WritesInTheMissionsEncoding)
{
    // The comment's byte is not UTF-8, so the mission reads only under windows-1252.
    const std::string mission = "// Caf\xe9\r\n"
                                "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM\r\n"
                                "CREATE_SHIP  Tug1,TugMd,\"Wavy\",TUG,INDIE,000,000,000,0,0,0\r\n"
                                "#INCLUDE     puffin.shp\r\n";
    FleetSession session;
    session.open(mission, "mission.txt", {"windows-1252", std::nullopt});
    set(session, 0, "shipName", "Se\u00f1ora");
    ASSERT_EQ(session.outcome().status, 0) << messageLines(session.outcome().messages);
    std::vector<FleetMessage> messages;
    // The kept comment's byte passes through unchanged, the new name is written in windows-1252,
    // and the rewritten ship gains a blank line after it.
    EXPECT_EQ(session.missionText(messages),
        "// Caf\xe9\r\n"
        "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM\r\n"
        "CREATE_SHIP  Tug1,TugMd,\"Se\xf1ora\",TUG,INDIE,000,000,000,0,0,0\r\n"
        "#INCLUDE     puffin.shp\r\n"
        "\r\n");

    set(session, 0, "shipName", "\u65e5");
    messages.clear();
    // A character with no windows-1252 byte: nothing is written, and the error names it.
    EXPECT_EQ(session.missionText(messages), std::nullopt);
    EXPECT_EQ(messageLines(messages),
        "valdrek-batch: mission.csv:2: error: \"\u65e5\" has no bytes in windows-1252, the mission's encoding: the "
        "ship cannot be written into it.\n");
}

TEST(MissionWrittenAgain, AShipOfTheMissionIsOneRows)
{
    FleetSession session;
    session.open(kPatrol, "mission.txt", {});
    session.duplicateRows(0, 1);
    std::vector<FleetMessage> messages;
    // The copy of Tug1 writes with no error.
    ASSERT_TRUE(session.missionText(messages));
    set(session, 1, "missionLine", "7");
    set(session, 2, "missionLine", "8");
    messages.clear();
    EXPECT_EQ(session.missionText(messages), std::nullopt);
    EXPECT_EQ(messageLines(messages),
        "valdrek-batch: mission.csv:3: missionLine: error: Row 2 is the ship of line 7 already: a ship of the "
        "mission is one row's; leave missionLine empty for a new ship.\n"
        "valdrek-batch: mission.csv:4: missionLine: error: \"8\" is not the line of a ship of the mission: leave "
        "missionLine empty for a new ship.\n");
}

// Random missions of tagged foreign lines and ships, with random line breaks.
std::string randomMission(std::mt19937& random, std::vector<std::string>& foreign)
{
    // CRLF appears twice, so it is drawn half the time; LF and a lone CR a quarter each.
    const char* breaks[] = {"\r\n", "\n", "\r\n", "\r"};
    // Each % becomes the part number, so every scene name is distinct, and each | becomes a line
    // break.
    const char* ships[] = {
        "CREATE_SHIP  Tug%,TugMd,\"Wavy\",TUG,INDIE,1000,-2000,000,0,0,0|#INCLUDE     puffin.shp|",
        "CREATE_SHIP  Hulk%,CruiserMd,\"Old Hulk\",HCORVETTE,NEUTRAL,000,50000,000,0,0,0|",
        "CREATE_SHIP  Pat%,PatcomMd,\"Patrol\",PATCOM,NAVY,-10000,000,25050,0,0,0|#INCLUDE     patcom.shp|",
    };
    // One line break for the whole mission.
    const std::string lineBreak = breaks[random() % 4];
    std::string mission;
    if (random() % 2)
        mission += "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM" + lineBreak;
    // Up to 11 parts, each either a SAY line numbered by its part, kept in foreign in order, or a
    // ship.
    for (int part = 0, parts = static_cast<int>(random() % 12); part < parts; ++part) {
        if (random() % 2) {
            foreign.push_back("SAY  \"" + std::to_string(part) + "\"");
            mission += foreign.back() + lineBreak;
            continue;
        }
        std::string ship = ships[random() % 3];
        ship.replace(ship.find('%'), 1, std::to_string(part));
        for (std::size_t bar = ship.find('|'); bar != std::string::npos; bar = ship.find('|'))
            ship.replace(bar, 1, lineBreak);
        mission += ship;
    }
    // A quarter of non-empty missions lose their last line break.
    if (!mission.empty() && random() % 4 == 0)
        mission.resize(mission.size() - lineBreak.size());
    return mission;
}

TEST(MissionWrittenAgain, RandomMissionsKeepTheirOtherLines)
{
    // A fixed seed, so a failing round repeats.
    std::mt19937 random(29);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> foreign;
        const std::string mission = randomMission(random, foreign);
        FleetSession session;
        session.open(mission, "mission.txt", {});
        ASSERT_TRUE(session.holdsMission()) << mission;
        std::vector<FleetMessage> messages;
        // Unedited, the mission comes back byte for byte.
        ASSERT_EQ(session.missionText(messages), mission);

        // Up to three edits, stopping if the table runs out of rows.
        for (int edit = static_cast<int>(random() % 4); edit > 0 && session.rowCount() > 0; --edit) {
            const std::size_t row = random() % session.rowCount();
            switch (random() % 3) {
            case 0:
                set(session, row, "coordX", std::to_string(random() % 100));
                break;
            case 1:
                session.deleteRows(row, 1);
                break;
            default:
                session.addShip();
            }
        }
        const std::optional<std::string> written = session.missionText(messages);
        ASSERT_TRUE(written) << messageLines(messages);
        std::size_t at = 0;
        // Each search starts where the last line was found, so the lines must be there in their
        // order.
        for (const std::string& line : foreign) {
            at = written->find(line, at);
            ASSERT_NE(at, std::string::npos) << line << " of\n" << mission << "\nin\n" << *written;
        }
    }
}

} // namespace
} // namespace valdrek::fleet::test
