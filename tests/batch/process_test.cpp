// The built program as a shell runs it, on files of a folder of each test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// A table the program accepts with no message.
constexpr const char* kGoodTable = "sceneName,shipType\nT1,tug\n";
// The exact script kGoodTable gives, with CR LF line ends: the REGLOAD line, a blank line, the
// CREATE_SHIP line, the shape include and a closing blank line. The ship name, allegiance and
// coordinates come from values the table leaves out. The --to-table tests also read this script
// back as a mission.
constexpr const char* kGoodScript = "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM\r\n"
                                    "\r\n"
                                    "CREATE_SHIP  T1,TugMd,\"Dreadnaught CNV-301\",TUG,NAVY,000,000,000,0,0,0\r\n"
                                    "#INCLUDE     puffin.shp\r\n"
                                    "\r\n";
// Accepted with one warning for the space in sceneName, and refused under --strict.
constexpr const char* kWarningTable = "sceneName\nRed Five\n";
// Refused in any mode, since 2 is no box value for hulk.
constexpr const char* kBadTable = "sceneName,hulk\nA,2\n";
// Written into the output file before a run, so the test can tell whether that run replaced the
// file or left it as it was.
constexpr const char* kEarlierScript = "the script of an earlier run\r\n";

// Gives each test a fresh folder made by mkdtemp under the system's temporary folder and removed
// with all its contents afterwards. Every file name the tests use is relative to that folder.
class Process : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "valdrek-batch-test.XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so pattern then holds the name of the folder it
        // made.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path path(const std::string& name) const { return folder_ / name; }

    void write(const std::string& name, const std::string& text)
    {
        // Binary mode keeps the text's bytes and line ends exactly as given.
        std::ofstream(path(name), std::ios::binary) << text;
    }

    std::string read(const std::string& name)
    {
        std::ifstream file(path(name), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // A shell command line run in the folder; the program is $B. Returns the
    // exit status; standard output and error go to files "stdout" and "stderr".
    int shell(const std::string& commands)
    {
        // The folder and executable paths go inside single quotes, so neither may hold one. The
        // braces group all the commands, so the one redirection catches the output of each of
        // them.
        const std::string command = "cd '" + folder_.string() + "' && B='" VALDREK_BATCH_EXECUTABLE "' && { " + commands
            + "; } >stdout 2>stderr";
        const int status = std::system(command.c_str());
        // A shell ended by a signal gives -1, which no expected status equals.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int run(const std::string& arguments) { return shell("\"$B\" " + arguments); }

    // Starts the program in the folder, standard input from `input`
    // (a descriptor, or -1 for /dev/null), standard output and error to files.
    pid_t spawn(const Names& arguments, int input = -1)
    {
        // In the child, a failure of chdir or execv exits with 127. The parent only gets the pid
        // back and must wait for it itself.
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(folder_.c_str()) != 0)
                _exit(127);
            // Without a given input, /dev/null gives the program an immediate end of file instead
            // of the test's own standard input.
            if (input < 0)
                input = open("/dev/null", O_RDONLY);
            dup2(input, STDIN_FILENO);
            dup2(open("stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
            dup2(open("stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
            // argv[0] is the executable's path, and execv also uses it as the file to run.
            std::vector<char*> argv{const_cast<char*>(VALDREK_BATCH_EXECUTABLE)};
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        return pid;
    }

    // The wait status, or nothing when the program is still running after some seconds (it is then killed).
    static std::optional<int> waitFor(pid_t pid)
    {
        // Polls every 5 ms without blocking, for up to 60 seconds. After that the child is killed
        // with SIGKILL and reaped, so no process outlives the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return status;
    }

    // Names come back sorted, so a comparison does not depend on the directory's order. The tests
    // use this to show that no temporary file was left behind.
    Names folderContents(const fs::path& folder) const
    {
        Names names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    Names folderContents() const { return folderContents(folder_); }

    fs::path folder_;
};

TEST_F(Process, ReadsAFileAndWritesTheScriptToStandardOutput)
{
    write("fleet.csv", kGoodTable);
    EXPECT_EQ(run("fleet.csv"), 0);
    EXPECT_EQ(read("stdout"), kGoodScript);
    EXPECT_EQ(read("stderr"), "");
}

// The table comes in on standard input. The earlier content of fleet.txt must be replaced whole,
// and the folder must gain no other file.
TEST_F(Process, WritesOutputFileWholeAndNothingToStandardOutput)
{
    write("fleet.csv", kWarningTable);
    write("fleet.txt", kEarlierScript);
    EXPECT_EQ(run("-o fleet.txt < fleet.csv"), 0);
    EXPECT_EQ(read("stdout"), "");
    // The warning leaves the sceneName as typed, space included, in the written script.
    EXPECT_NE(read("fleet.txt").find("CREATE_SHIP  Red Five,"), std::string::npos);
    EXPECT_EQ(read("stderr"),
        "valdrek-batch: <stdin>:2: sceneName: warning: The sceneitem name holds a space, which ends it in the script: "
        "use _ instead.\n");
    EXPECT_EQ(folderContents(), (Names{"fleet.csv", "fleet.txt", "stderr", "stdout"}));
}

TEST_F(Process, ErrorLeavesOutputFileUntouched)
{
    // Both a refused table and a warning under --strict must leave the earlier script byte for
    // byte, with no temporary file beside it.
    for (const char* table : {kBadTable, kWarningTable}) {
        write("fleet.csv", table);
        write("fleet.txt", kEarlierScript);
        EXPECT_EQ(run("--strict fleet.csv -o fleet.txt"), 2) << table;
        EXPECT_EQ(read("fleet.txt"), kEarlierScript) << table;
        EXPECT_EQ(read("stdout"), "") << table;
        EXPECT_NE(read("stderr"), "") << table;
        EXPECT_EQ(folderContents(), (Names{"fleet.csv", "fleet.txt", "stderr", "stdout"}))
            << "no temporary file is left behind";
    }
}

TEST_F(Process, ScriptToTableReplacesTheTableWholeOrLeavesItUntouched)
{
    write("fleet.csv", "the table of an earlier run\r\n");
    write("mission.txt", kGoodScript);
    EXPECT_EQ(run("--to-table mission.txt -o fleet.csv"), 0);
    // The 12 bytes are the 3-byte UTF-8 byte order mark followed by the 9 of "shipType,". The new
    // table replaces the earlier one whole.
    EXPECT_EQ(read("fleet.csv").substr(0, 12), "\xEF\xBB\xBFshipType,");
    EXPECT_NE(read("fleet.csv").find("\r\ntug,Navy,T1,"), std::string::npos);

    write("fleet.csv", "the table of an earlier run\r\n");
    write("mission.txt", std::string(kGoodScript) + "CREATE_SHIP  T2,StationMd,\"S\",STATION,NAVY,0,0,0,0,0,0\r\n");
    EXPECT_EQ(run("--to-table mission.txt -o fleet.csv"), 2);
    EXPECT_EQ(read("fleet.csv"), "the table of an earlier run\r\n");
    EXPECT_EQ(
        read("stderr"), "valdrek-batch: mission.txt:6: shipType: error: Valdrek writes no model \"StationMd\".\n");
    EXPECT_EQ(folderContents(), (Names{"fleet.csv", "mission.txt", "stderr", "stdout"}))
        << "no temporary file is left behind";
}

TEST_F(Process, ErrorWritesNothingToStandardOutput)
{
    write("fleet.csv", kBadTable);
    EXPECT_EQ(run("< fleet.csv"), 2);
    EXPECT_EQ(read("stdout"), "");
    EXPECT_EQ(read("stderr"),
        "valdrek-batch: <stdin>:2: hulk: error: \"2\" is no box value: use 1 or TRUE for ticked, 0, FALSE or nothing "
        "for unticked.\n");
}

TEST_F(Process, KeepsTheReplacedFilesPermissions)
{
    write("fleet.csv", kGoodTable);
    write("fleet.txt", kEarlierScript);
    // Owner read-write and group read. The file put in place of fleet.txt must carry the same
    // mode.
    fs::permissions(path("fleet.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(run("fleet.csv -o fleet.txt"), 0);
    EXPECT_EQ(read("fleet.txt"), kGoodScript);
    EXPECT_EQ(fs::status(path("fleet.txt")).permissions(),
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

struct FileArgumentCase {
    const char* name;
    const char* commands; // run in the folder, which holds fleet.csv (kGoodTable)
    int status;
    const char* out;
    const char* err;
    // The entries need not be sorted, since the test adds the three usual names and sorts them
    // all.
    Names contents; // of the folder afterwards, besides fleet.csv, stdout and stderr
};

void PrintTo(const FileArgumentCase& c, std::ostream* os) { *os << c.name; }

// The pipe case sends a semicolon header in two pieces 0.2 seconds apart, so reading must wait for
// the whole header; /dev/stdin names that pipe. Writing onto the table being read is refused
// however the path reaches it: the same name, a ./ prefix, a symbolic link, a hard link, or the
// table given on standard input. /dev/full makes every write fail.
const FileArgumentCase kFileArgumentCases[] = {
    {"- is standard input", "\"$B\" - < fleet.csv", 0, kGoodScript, "", {}},
    {"-o - is standard output", "\"$B\" -o - fleet.csv", 0, kGoodScript, "", {}},
    {"a header arriving in pieces through a pipe",
        "{ printf 'sceneName;sh'; sleep 0.2; printf 'ipType\\nT1;tug\\n'; } | \"$B\" /dev/stdin", 0, kGoodScript, "",
        {}},
    {"output onto the input", "\"$B\" -o fleet.csv fleet.csv", 2, "",
        "valdrek-batch: fleet.csv: error: It is the "
        "table being read: write the script to "
        "another file.\n",
        {}},
    {"output onto the input by another path", "\"$B\" -o ./fleet.csv fleet.csv", 2, "",
        "valdrek-batch: ./fleet.csv: error: It is the table being read: write the script to another file.\n", {}},
    {"output onto the input through a symbolic link", "ln -s fleet.csv link.csv && \"$B\" -o link.csv fleet.csv", 2, "",
        "valdrek-batch: link.csv: error: It is the table being read: write the script to another file.\n",
        {"link.csv"}},
    {"output onto the input through a hard link", "ln fleet.csv hard.csv && \"$B\" -o hard.csv fleet.csv", 2, "",
        "valdrek-batch: hard.csv: error: It is the table being read: write the script to another file.\n",
        {"hard.csv"}},
    {"output onto the table on standard input", "\"$B\" -o fleet.csv < fleet.csv", 2, "",
        "valdrek-batch: fleet.csv: error: It is the table being read: write the script to another file.\n", {}},
    {"a folder as input", "mkdir tables && \"$B\" tables", 2, "",
        "valdrek-batch: tables: error: Cannot read it: Is a directory.\n", {"tables"}},
    {"a folder as output", "mkdir scripts && \"$B\" -o scripts fleet.csv", 2, "",
        "valdrek-batch: scripts: error: Cannot write to it: Is a directory.\n", {"scripts"}},
    {"standard output that cannot be written", "\"$B\" fleet.csv > /dev/full", 2, "",
        "valdrek-batch: error: Cannot write the script to standard output.\n", {}},
    {"an empty output name", "\"$B\" -o '' fleet.csv", 2, "",
        "valdrek-batch: error: The output file name is empty: name a file, or - for standard output.\n", {}},
};

class FileArgument : public Process, public testing::WithParamInterface<FileArgumentCase> { };

TEST_P(FileArgument, IsTakenAsMeant)
{
    const FileArgumentCase& c = GetParam();
    // Each case starts with the good table, which must still hold kGoodTable at the end whatever
    // the command did.
    write("fleet.csv", kGoodTable);
    EXPECT_EQ(shell(c.commands), c.status);
    EXPECT_EQ(read("stdout"), c.out);
    EXPECT_EQ(read("stderr"), c.err);
    EXPECT_EQ(read("fleet.csv"), kGoodTable);
    Names expected = c.contents;
    expected.insert(expected.end(), {"fleet.csv", "stderr", "stdout"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderContents(), expected);
}

std::string caseName(const testing::TestParamInfo<FileArgumentCase>& info)
{
    std::string name = info.param.name;
    // googletest takes only letters, digits and _ in test names, so any other character becomes _.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Tables, FileArgument, testing::ValuesIn(kFileArgumentCases), caseName);

// The same faults with --to-table name the script being read and the table written.
const FileArgumentCase kScriptArgumentCases[] = {
    {"output onto the script", "\"$B\" --to-table -o mission.txt mission.txt", 2, "",
        "valdrek-batch: mission.txt: error: It is the script being read: write the table to another file.\n", {}},
    {"standard output that cannot be written", "\"$B\" --to-table mission.txt > /dev/full", 2, "",
        "valdrek-batch: error: Cannot write the table to standard output.\n", {}},
};

class ScriptArgument : public Process, public testing::WithParamInterface<FileArgumentCase> { };

// The same checks as for FileArgument, but the folder starts with mission.txt holding kGoodScript,
// which must stay unchanged.
TEST_P(ScriptArgument, IsTakenAsMeant)
{
    const FileArgumentCase& c = GetParam();
    write("mission.txt", kGoodScript);
    EXPECT_EQ(shell(c.commands), c.status);
    EXPECT_EQ(read("stdout"), c.out);
    EXPECT_EQ(read("stderr"), c.err);
    EXPECT_EQ(read("mission.txt"), kGoodScript);
    Names expected = c.contents;
    expected.insert(expected.end(), {"mission.txt", "stderr", "stdout"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderContents(), expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptArgument, testing::ValuesIn(kScriptArgumentCases), caseName);

TEST_F(Process, SymbolicLinkIsFollowedAndItsTargetReplacedInItsOwnFolder)
{
    write("fleet.csv", kGoodTable);
    fs::create_directory(path("scripts"));
    write("scripts/fleet.txt", kEarlierScript);
    // fleet.txt points at an existing file in scripts and new.txt at one not yet made. Both links
    // must stay links, with the written files appearing in scripts, the folder of their targets.
    fs::create_symlink("scripts/fleet.txt", path("fleet.txt"));
    fs::create_symlink("scripts/new.txt", path("new.txt")); // dangling: its target is made

    EXPECT_EQ(run("fleet.csv -o fleet.txt && \"$B\" fleet.csv -o new.txt"), 0);
    EXPECT_EQ(read("stderr"), "");
    EXPECT_TRUE(fs::is_symlink(path("fleet.txt")));
    EXPECT_TRUE(fs::is_symlink(path("new.txt")));
    EXPECT_EQ(read("scripts/fleet.txt"), kGoodScript);
    EXPECT_EQ(read("scripts/new.txt"), kGoodScript);
    EXPECT_EQ(folderContents(path("scripts")), (Names{"fleet.txt", "new.txt"}));
    EXPECT_EQ(folderContents(), (Names{"fleet.csv", "fleet.txt", "new.txt", "scripts", "stderr", "stdout"}));
}

TEST_F(Process, FifoIsWrittenInPlaceForItsReader)
{
    write("fleet.csv", kGoodTable);
    // The FIFO must be opened and written as it is, not replaced by a new file.
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    // The reader is a child process of the shell, as in a pipeline.
    EXPECT_EQ(shell("cat pipe > got & \"$B\" fleet.csv -o pipe; status=$?; wait; exit $status"), 0);
    EXPECT_EQ(read("stderr"), "");
    EXPECT_EQ(read("got"), kGoodScript);
    EXPECT_TRUE(fs::is_fifo(path("pipe")));
    EXPECT_EQ(folderContents(), (Names{"fleet.csv", "got", "pipe", "stderr", "stdout"}));
}

TEST_F(Process, DeviceNodeIsWrittenInPlaceAndKeepsItsMode)
{
    write("fleet.csv", kGoodTable);
    // A node of our own with the numbers of the null device, never the system's.
    if (mknod(path("null").c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make a device node here: " << std::strerror(errno);
    // The mode is set after mknod because the process's umask may clear bits of the mode mknod was
    // given.
    ASSERT_EQ(chmod(path("null").c_str(), 0620), 0);
    EXPECT_EQ(run("fleet.csv -o null"), 0);
    EXPECT_EQ(read("stderr"), "");
    struct stat status;
    ASSERT_EQ(stat(path("null").c_str(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    // Only the permission bits are compared; S_ISCHR above checks the type bits.
    EXPECT_EQ(status.st_mode & 07777, 0620u);
    EXPECT_EQ(status.st_rdev, makedev(1, 3));
    EXPECT_EQ(folderContents(), (Names{"fleet.csv", "null", "stderr", "stdout"}));
}

TEST_F(Process, DevStdoutIsWrittenInPlace)
{
    write("fleet.csv", kGoodTable);
    // /dev/stdout names whatever standard output is: a pipe here and the stdout file in the next
    // run. It is written as it is and never replaced, so the folder gains only piped.
    EXPECT_EQ(shell("\"$B\" fleet.csv -o /dev/stdout | cat > piped"), 0);
    EXPECT_EQ(read("piped"), kGoodScript);
    EXPECT_EQ(run("fleet.csv -o /dev/stdout"), 0);
    EXPECT_EQ(read("stdout"), kGoodScript);
    EXPECT_EQ(folderContents(), (Names{"fleet.csv", "piped", "stderr", "stdout"}));
}

TEST_F(Process, TerminalOnStandardInputGetsTheUsageInsteadOfAWait)
{
    // Opens a pseudo-terminal. Its other side, opened through ptsname, becomes the program's
    // standard input, where a read would wait for typing.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const int side = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    ASSERT_GE(side, 0);
    const pid_t pid = spawn({}, side);
    // The child holds its own copy of the terminal side, so the parent closes its copy at once.
    close(side);
    const std::optional<int> status = waitFor(pid);
    // The master is closed only after the wait, so the terminal stays open the whole time the
    // program runs.
    close(terminal);
    ASSERT_TRUE(status) << "the program waited for the terminal";
    // A timeout from waitFor means the program sat waiting for input instead of printing the usage
    // and exiting with 2.
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 2);
    EXPECT_EQ(read("stdout"), "");
    EXPECT_NE(read("stderr").find("Usage: valdrek-batch [OPTIONS] [INPUT]"), std::string::npos);
}

// Large enough that reading it and writing its script each take a while.
void writeLargeTable(const fs::path& file)
{
    std::ofstream table(file, std::ios::binary);
    table << "sceneName,shipName,shipType\n";
    // 500,000 rows, each with its own sceneName and a shipType of cruiser.
    for (int row = 0; row < 500'000; ++row)
        table << 'S' << row << ",Ship of the line " << row << ",cruiser\n";
}

// The point in a run at which the signal is sent.
enum class Moment { whileReading, whileReplacing };

struct InterruptionCase {
    int signal;
    Moment moment;
};

class Interruption : public Process, public testing::WithParamInterface<InterruptionCase> {
protected:
    // Looks for a file named ".fleet.txt." followed by anything, the form the temporary file
    // beside fleet.txt takes here.
    bool temporaryFileExists()
    {
        const Names names = folderContents();
        return std::any_of(
            names.begin(), names.end(), [](const std::string& n) { return n.starts_with(".fleet.txt."); });
    }
};

TEST_P(Interruption, RemovesTheTemporaryFileAndEndsByTheSignal)
{
    const InterruptionCase& c = GetParam();
    writeLargeTable(path("fleet.csv"));
    write("fleet.txt", kEarlierScript);

    const pid_t pid = spawn({"fleet.csv", "-o", "fleet.txt"});
    if (c.moment == Moment::whileReading) {
        // The signal is sent 100 ms into the run, taken as falling within the read of the large
        // table.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } else {
        int status = 0;
        // Polls every 200 µs until the temporary file appears or the program has ended.
        while (!temporaryFileExists() && waitpid(pid, &status, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        // If the run finished before its temporary file was seen, the case cannot be tried, and
        // the test fails here.
        ASSERT_TRUE(temporaryFileExists()) << "the run ended before its temporary file was seen";
    }
    kill(pid, c.signal);
    const std::optional<int> status = waitFor(pid);

    ASSERT_TRUE(status);
    // The program must end by the same signal rather than with an exit status. It must also leave
    // fleet.txt as it was and no temporary file behind.
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.signal) << "wait status " << *status;
    EXPECT_EQ(read("fleet.txt"), kEarlierScript);
    EXPECT_EQ(folderContents(), (Names{"fleet.csv", "fleet.txt", "stderr", "stdout"}));
}

INSTANTIATE_TEST_SUITE_P(Signals, Interruption,
    testing::Values(InterruptionCase{SIGINT, Moment::whileReading}, InterruptionCase{SIGINT, Moment::whileReplacing},
        InterruptionCase{SIGTERM, Moment::whileReplacing}, InterruptionCase{SIGHUP, Moment::whileReplacing}),
    [](const testing::TestParamInfo<InterruptionCase>& info) {
        // Builds names such as SIGTERM_whileReplacing. Any signal other than SIGINT or SIGTERM is
        // named SIGHUP, which holds for the four cases given.
        const char* signal = info.param.signal == SIGINT ? "SIGINT"
            : info.param.signal == SIGTERM               ? "SIGTERM"
                                                         : "SIGHUP";
        return std::string(signal) + (info.param.moment == Moment::whileReading ? "_whileReading" : "_whileReplacing");
    });

// A mission with a comment, and two lines inside its first ship.
constexpr const char* kMission = "// Patrol\r\n"
                                 "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM\r\n"
                                 "CREATE_SHIP  T1,TugMd,\"Wavy\",TUG,INDIE,000,000,000,0,0,0\r\n"
                                 "#INCLUDE     puffin.shp\r\n"
                                 "WAIT  1\r\n"
                                 "SAY  \"Go\"\r\n"
                                 "CREATE_SHIP  T2,TugMd,\"Calm\",TUG,INDIE,000,000,000,0,0,0\r\n"
                                 "#INCLUDE     puffin.shp\r\n";

TEST_F(Process, MissionIsWrittenAgainWithTheTablesShipsInPlace)
{
    write("mission.txt", kMission);
    // The mission becomes a table, the ship name Calm is changed to Still, and the table is
    // written back into the same mission.
    ASSERT_EQ(run("--to-table mission.txt -o fleet.csv"), 0);
    std::string table = read("fleet.csv");
    table.replace(table.find("Calm"), 4, "Still");
    write("fleet.csv", table);
    // The mission is read through --mission and is also the output file. stderr is shown if the
    // run fails.
    ASSERT_EQ(run("fleet.csv --mission mission.txt -o mission.txt"), 0) << read("stderr");
    EXPECT_EQ(read("mission.txt"),
        "// Patrol\r\n"
        "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM\r\n"
        "CREATE_SHIP  T1,TugMd,\"Wavy\",TUG,INDIE,000,000,000,0,0,0\r\n"
        "#INCLUDE     puffin.shp\r\n"
        "WAIT  1\r\n"
        "SAY  \"Go\"\r\n"
        "CREATE_SHIP  T2,TugMd,\"Still\",TUG,INDIE,000,000,000,0,0,0\r\n"
        "#INCLUDE     puffin.shp\r\n"
        "\r\n");
    EXPECT_EQ(read("stderr"),
        "valdrek-batch: mission.txt:5: warning: 2 lines of the ship's text are none Valdrek writes, the first of "
        "them here: a table cannot hold them; the mission written again keeps them after the ship's text.\n"
        "valdrek-batch: mission.txt:6: warning: No empty line ends the ship's option lines: writing the ship again "
        "adds one.\n"
        "valdrek-batch: mission.txt:1: warning: 1 line belongs to no ship: the mission written again keeps it as "
        "it is.\n");
}

struct MissionFaultCase {
    const char* table;
    const char* message;
};

class MissionFault : public Process, public testing::WithParamInterface<MissionFaultCase> { };

// The mission is left as it was.
TEST_P(MissionFault, WritesNothing)
{
    write("mission.txt", kMission);
    write("fleet.csv", GetParam().table);
    EXPECT_EQ(run("fleet.csv --mission mission.txt -o mission.txt"), 2);
    EXPECT_EQ(read("mission.txt"), kMission);
    // Compares stderr from the first message about fleet.csv onward, so the warnings about the
    // mission that come before it are not compared.
    EXPECT_EQ(read("stderr").substr(read("stderr").find("valdrek-batch: fleet.csv")), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Tables, MissionFault,
    testing::Values(MissionFaultCase{"sceneName,shipType\nT1,tug\n",
                        "valdrek-batch: fleet.csv:1: error: The table has no missionLine column, which names the "
                        "mission's ship each row is: make the table with --to-table from the mission, or add the "
                        "column.\n"},
        MissionFaultCase{"sceneName,shipType,missionLine\nT1,tug,3\nT3,tug,4\n",
            "valdrek-batch: fleet.csv:3: missionLine: error: \"4\" is not the line of a ship of the mission: leave "
            "missionLine empty for a new ship.\n"}));

} // namespace
