/*
 * Runs the batch program on spreadsheet exports kept in the test data folder. It compares the
 * whole output with a stored script, or, for a refused table, the whole message. Some tables
 * appear twice, without and with --encoding, so a non-UTF-8 export is refused until its encoding
 * is named. The encoding name is taken in any letter case.
 */
#include "run_batch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace valdrek::batch::test {
namespace {

// Reads a data file as raw bytes so that its line ends and byte order marks reach the program as
// stored. A file that cannot be opened fails the test and yields empty text.
std::string dataFile(const std::string& name)
{
    std::ifstream file(std::string(VALDREK_BATCH_DATA) + '/' + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct ExportCase {
    const char* table; // in tests/batch/data, with a line on how it was made
    std::vector<std::string> args;
    const char* script; // the file of the expected script, or null when the table is refused
    const char* messages;
};

void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.table; }

const ExportCase kExportCases[] = {
    {"libreoffice-default.csv", {}, nullptr,
        "valdrek-batch: <stdin>:2: shipName: error: \"Se\\xf1ora Wavy\": The cell is not UTF-8 text: name the table's "
        "encoding, e.g. --encoding windows-1252, or save it as \"CSV UTF-8\".\n"},
    {"libreoffice-default.csv", {"--encoding", "windows-1252"}, "fleet.script", ""},
    {"libreoffice-utf8.csv", {}, "fleet.script", ""},
    {"libreoffice-semicolon.csv", {}, "fleet.script", ""},
    {"unicode-text-utf16le.txt", {}, "fleet.script", ""},
    {"windows-1252.csv", {}, nullptr,
        "valdrek-batch: <stdin>:2: shipName: error: \"Wavy\\x92s Tug\": The cell is not UTF-8 text: name the table's "
        "encoding, e.g. --encoding windows-1252, or save it as \"CSV UTF-8\".\n"},
    {"windows-1252.csv", {"--encoding", "WINDOWS-1252"}, "windows-1252.script", ""},
};

class Export : public testing::TestWithParam<ExportCase> { };

TEST_P(Export, GivesItsScriptOrItsMessage)
{
    const ExportCase& c = GetParam();
    const Outcome outcome = runBatch(c.args, dataFile(c.table));
    // A null script marks a refused table: status 2 and empty standard output.
    EXPECT_EQ(outcome.status, c.script ? 0 : 2);
    EXPECT_EQ(outcome.out, c.script ? dataFile(c.script) : "");
    EXPECT_EQ(outcome.err, c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Spreadsheets, Export, testing::ValuesIn(kExportCases), [](const testing::TestParamInfo<ExportCase>& info) {
        // A table can appear once without arguments and once with them, so the cases with
        // arguments get a suffix to keep the test names distinct.
        std::string name = std::string(info.param.table) + (info.param.args.empty() ? "" : "_encoding_given");
        return testName(name.c_str());
    });

} // namespace
} // namespace valdrek::batch::test
