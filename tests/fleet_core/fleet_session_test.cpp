#include "fleet_session.h"
#include "run_batch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace valdrek::fleet::test {
namespace {

// The program is the oracle: the session must say what it says.
using batch::test::Outcome;
using batch::test::runBatch;
using batch::test::testName;

std::string dataPath(const std::string& name) { return std::string(VALDREK_BATCH_DATA) + '/' + name; }

std::string fileBytes(const std::string& name)
{
    std::ifstream file(dataPath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string messageLines(const FleetOutcome& outcome)
{
    std::string lines;
    for (const FleetMessage& message : outcome.messages)
        (lines += message.text) += '\n';
    return lines;
}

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
    session.open(fileBytes(c.file), dataPath(c.file), {c.encoding, std::nullopt});
    std::vector<std::string> args{dataPath(c.file)};
    if (*c.encoding)
        args.insert(args.begin(), {"--encoding", c.encoding});
    const Outcome program = runBatch(args, {});
    EXPECT_EQ(session.outcome().script, program.out);
    EXPECT_EQ(messageLines(session.outcome()), program.err);
    EXPECT_EQ(session.outcome().status, program.status);
    ASSERT_EQ(session.rows().size(), 3U);
    EXPECT_EQ(session.header().front(), "shipType");
    EXPECT_EQ(session.rows()[1][2], "Hulk1");
    EXPECT_EQ(session.outcome().rowNumbers, (std::vector<std::size_t>{2, 3, 4}));
    EXPECT_EQ(session.map().starts_with("<svg"), program.status == 0);
}

INSTANTIATE_TEST_SUITE_P(Exports, OpenedExport,
    testing::Values(ExportCase{"libreoffice-utf8.csv", ""}, ExportCase{"libreoffice-semicolon.csv", ""},
        ExportCase{"libreoffice-default.csv", "latin1"}, ExportCase{"windows-1252.csv", "windows-1252"},
        ExportCase{"libreoffice-default.csv", ""}, ExportCase{"unicode-text-utf16le.txt", ""}),
    [](const testing::TestParamInfo<ExportCase>& info) {
        return testName(info.param.file) + (*info.param.encoding ? "_as_" + testName(info.param.encoding) : "");
    });

TEST(FleetSession, OpensAMissionScriptAsTheTableItReadsBackTo)
{
    FleetSession session;
    const std::string script = fileBytes("fleet.script");
    session.open(script, "fleet.script", {});
    EXPECT_EQ(session.outcome().status, 0);
    EXPECT_EQ(session.outcome().script, script);
    EXPECT_EQ(session.tableText(), runBatch({"--to-table"}, script).out);
    EXPECT_EQ(session.rows()[0][2], "Tug1");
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

    session.setCell(0, 0, "Tug\n1");
    ASSERT_EQ(session.outcome().status, 2);
    EXPECT_EQ(session.outcome().script, "");
    EXPECT_EQ(session.map(), "");
}

TEST(FleetSession, AddShipStartsAFleetWithEveryColumnAndTheFormsInitialValues)
{
    FleetSession session;
    session.addShip();
    EXPECT_EQ(session.tableText(),
        "\xEF\xBB\xBF"
        "shipType,allegiance,sceneName,shipName,coordX,coordY,coordZ,angleX,angleY,angleZ,jumpIn,indestructible,"
        "venting,playerShip,indieTextures,insertOrder,order,targetName,hulk,undetectable\r\n"
        "corvette,Navy,Dreadnt,Dreadnaught CNV-301,0,0,0,0,0,0,0,0,0,0,0,0,Attack target,,0,0\r\n");
    EXPECT_EQ(session.outcome().script, runBatch({}, session.tableText()).out);
}

TEST(FleetSession, SavedTableNumbersRowsAsTheBatchReadsIt)
{
    FleetSession session;
    session.open("sceneName,shipName\nA,\"two\nlines\"\nB,x\n", "fleet.csv", {});
    EXPECT_EQ(session.outcome().rowNumbers, (std::vector<std::size_t>{2, 4}));
    session.setCell(1, 1, "y");
    EXPECT_EQ(session.outcome().rowNumbers, (std::vector<std::size_t>{2, 4}));
    ASSERT_FALSE(session.outcome().messages.empty());
    EXPECT_EQ(session.outcome().messages[0].row, 0);
    EXPECT_EQ(session.outcome().messages[0].column, 1);
}

} // namespace
} // namespace valdrek::fleet::test
