#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kGoodTable = "sceneName,shipType\nT1,tug\n";
constexpr const char* kGoodScript = "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM\r\n"
                                    "\r\n"
                                    "CREATE_SHIP  T1,TugMd,\"Dreadnaught CNV-301\",TUG,NAVY,000,000,000,0,0,0\r\n"
                                    "#INCLUDE     puffin.shp\r\n"
                                    "\r\n";
constexpr const char* kWarningTable = "sceneName\nRed Five\n";
constexpr const char* kBadTable = "sceneName,hulk\nA,2\n";
constexpr const char* kEarlierScript = "the script of an earlier run\r\n";

// Runs the built executable in a folder of its own, as a shell would.
class Process : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "valdrek-batch-test.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }

    std::string read(const std::string& name)
    {
        std::ifstream file(folder_ / name, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Returns the exit status; standard output and error go to files "stdout" and "stderr".
    int run(const std::string& arguments)
    {
        const std::string command
            = "cd '" + folder_.string() + "' && '" VALDREK_BATCH_EXECUTABLE "' " + arguments + " >stdout 2>stderr";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::string> folderContents()
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

TEST_F(Process, ReadsAFileAndWritesTheScriptToStandardOutput)
{
    write("fleet.csv", kGoodTable);
    EXPECT_EQ(run("fleet.csv"), 0);
    EXPECT_EQ(read("stdout"), kGoodScript);
    EXPECT_EQ(read("stderr"), "");
}

TEST_F(Process, WritesOutputFileWholeAndNothingToStandardOutput)
{
    write("fleet.csv", kWarningTable);
    write("fleet.txt", kEarlierScript);
    EXPECT_EQ(run("-o fleet.txt < fleet.csv"), 0);
    EXPECT_EQ(read("stdout"), "");
    EXPECT_NE(read("fleet.txt").find("CREATE_SHIP  Red Five,"), std::string::npos);
    EXPECT_EQ(read("stderr"), "row 2, column sceneName: warning: \"Red Five\" holds a space: NO SPACES ALLOWED!\n");
    EXPECT_EQ(folderContents(), (std::vector<std::string>{"fleet.csv", "fleet.txt", "stderr", "stdout"}));
}

TEST_F(Process, ErrorLeavesOutputFileUntouched)
{
    for (const char* table : {kBadTable, kWarningTable}) {
        write("fleet.csv", table);
        write("fleet.txt", kEarlierScript);
        EXPECT_EQ(run("--strict fleet.csv -o fleet.txt"), 2) << table;
        EXPECT_EQ(read("fleet.txt"), kEarlierScript) << table;
        EXPECT_EQ(read("stdout"), "") << table;
        EXPECT_NE(read("stderr"), "") << table;
        EXPECT_EQ(folderContents(), (std::vector<std::string>{"fleet.csv", "fleet.txt", "stderr", "stdout"}))
            << "no temporary file is left behind";
    }
}

TEST_F(Process, ErrorWritesNothingToStandardOutput)
{
    write("fleet.csv", kBadTable);
    EXPECT_EQ(run("< fleet.csv"), 2);
    EXPECT_EQ(read("stdout"), "");
    EXPECT_EQ(read("stderr"), "row 2, column hulk: error: \"2\" is no box value (0, 1 or empty)\n");
}

} // namespace
