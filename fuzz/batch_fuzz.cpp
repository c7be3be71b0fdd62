#include "batch_output_checks.h"
#include "batch_run.h"
#include "composer.h"
#include "fleet_session.h"
#include "fuzzed_request.h"
#include "fuzzed_table.h"
#include "require.h"
#include "resolver.h"
#include "scratch_folder.h"
#include "unicode_oracle.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace valdrek::fuzz {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

const std::string kTableFile = "table.csv";
const std::string kScriptFile = "script.txt";
const std::string kEarlierScript = "an earlier script\r\n";

// Names iconv knows, single-byte, multi-byte, stateful and wide, and names it does not.
constexpr const char* kEncodingNames[] = {"windows-1252", "WINDOWS-1252", "ISO-8859-1", "ISO-8859-15", "CP1255",
    "windows-1258", "TSCII", "UTF-16", "UTF-16LE", "UTF-16BE", "UTF-32", "UCS-2", "UTF-7", "ISO-2022-JP", "SHIFT_JIS",
    "GB18030", "BIG5", "EUC-KR", "KOI8-R", "IBM037", "CP437", "MACINTOSH", "UTF-8", "utf8", "ASCII", "klingon", "UTF-9",
    "windows-1252 ", "ISO-8859-99", "x-mac-roman"};

constexpr const char* kSeparatorNames[] = {"comma", "semicolon", "tab", ",", ";", "\t"};
constexpr char kSeparators[] = {',', ';', '\t', ',', ';', '\t'}; // in kSeparatorNames' order

enum class Output {
    standardOutput,
    dash, // -o -
    existingFile,
    newFile,
    theTable, // -o naming the table being read
};

// One run of the program: what it reads and how it is called.
struct Run {
    std::string table;
    std::vector<std::string> options; // before -o and the table's name
    Output output;
    bool tableFromFile;
};

struct Outcome {
    int status;
    std::string out;
    std::string err;
    std::optional<std::string> target; // the file -o names, after the run
    std::vector<std::string> folder; // the scratch folder's files, after the run
};

const ScratchFolder& scratch()
{
    static const ScratchFolder folder;
    return folder;
}

bool writesFile(Output output)
{
    return output == Output::existingFile || output == Output::newFile || output == Output::theTable;
}

std::string targetName(Output output) { return output == Output::theTable ? kTableFile : kScriptFile; }

// What the file -o names holds before the run.
std::optional<std::string> targetBefore(const Run& run)
{
    switch (run.output) {
    case Output::existingFile:
        return kEarlierScript;
    case Output::theTable:
        return run.table;
    default:
        return std::nullopt;
    }
}

Outcome execute(const Run& run)
{
    const ScratchFolder& folder = scratch();
    for (const std::string& name : folder.names())
        folder.remove(name);
    if (run.tableFromFile)
        folder.write(kTableFile, run.table);
    if (run.output == Output::existingFile)
        folder.write(kScriptFile, kEarlierScript);

    std::vector<std::string> args = run.options;
    if (run.output == Output::dash)
        args.insert(args.end(), {"-o", "-"});
    else if (writesFile(run.output))
        args.insert(args.end(), {"-o", folder.path(targetName(run.output))});
    args.push_back(run.tableFromFile ? folder.path(kTableFile) : "-");
    std::vector<const char*> argv{"valdrek-batch"};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());

    std::istringstream in(run.tableFromFile ? std::string() : run.table);
    std::ostringstream out;
    std::ostringstream err;
    const int status = batch::run(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {status, out.str(), err.str(), writesFile(run.output) ? folder.read(targetName(run.output)) : std::nullopt,
        folder.names()};
}

// Every byte, as a C string literal would hold it, so that a NUL or a CR
// neither cuts nor hides the rest. Octal escapes, which take three digits
// at most, cannot run on into a digit after them.
std::string escaped(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            text += '\\';
            text += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            text += c;
        } else {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned>(byte));
            text += octal;
        }
    }
    return text;
}

void describe(const Run& run, const Outcome& outcome)
{
    std::fprintf(stderr, "options:");
    for (const std::string& option : run.options)
        std::fprintf(stderr, " [%s]", option.c_str());
    std::fprintf(stderr, "\noutput %d, table from %s, %zu bytes: \"%s\"\nstatus %d\nmessages:\n%.2000s\n",
        static_cast<int>(run.output), run.tableFromFile ? "a file" : "standard input", run.table.size(),
        escaped(run.table).c_str(), outcome.status, outcome.err.c_str());
    std::fprintf(stderr, "folder after the run:");
    for (const std::string& name : outcome.folder)
        std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
}

void expect(bool holds, const std::string& what, const Run& run, const Outcome& outcome)
{
    if (holds)
        return;
    describe(run, outcome);
    require(false, what.c_str());
}

// What every run must give, whatever the table: status 0 or 2, messages in
// GNU form, and either a whole script of clean text or, on 2, no script at
// all and the output file as it was. No scratch file is left behind.
void checkOutcome(const Run& run, const Outcome& outcome)
{
    expect(outcome.status == 0 || outcome.status == 2, "the status is 0 or 2", run, outcome);
    const bool refused = outcome.status == 2;
    const ScratchFolder& folder = scratch();
    const std::vector<std::string> files{"<stdin>", folder.path(kTableFile), folder.path(kScriptFile)};
    const bool strict = std::find(run.options.begin(), run.options.end(), "--strict") != run.options.end();
    const std::optional<std::string> messages = messageFault(outcome.err, files, refused, strict);
    expect(!messages, messages.value_or(""), run, outcome);

    expect(run.output != Output::theTable || refused, "writing over the table being read is refused", run, outcome);
    std::vector<std::string> expectedFolder;
    if (run.tableFromFile)
        expectedFolder.push_back(kTableFile);
    if (writesFile(run.output) && run.output != Output::theTable && (!refused || targetBefore(run)))
        expectedFolder.push_back(kScriptFile);
    std::sort(expectedFolder.begin(), expectedFolder.end());
    expect(outcome.folder == expectedFolder, "the folder holds the table and the script, nothing else", run, outcome);

    if (refused) {
        expect(outcome.out.empty(), "nothing on standard output after an error", run, outcome);
        expect(!writesFile(run.output) || outcome.target == targetBefore(run), "the output file is left as it was", run,
            outcome);
        return;
    }
    expect(!writesFile(run.output) || outcome.out.empty(), "nothing on standard output with -o FILE", run, outcome);
    const std::string& script = writesFile(run.output) ? outcome.target.value_or("") : outcome.out;
    // Every script the program writes passes here, whatever checks it later.
    const std::optional<std::string> fault = scriptFault(script);
    expect(!fault, fault.value_or(""), run, outcome);
    const std::optional<std::string> readBack = readBackFault(script, rowsWarnedAbout(outcome.err, files));
    expect(!readBack, readBack.value_or(""), run, outcome);
}

// The fleet page opens the same bytes through the same code: the same status,
// script and messages (but for --strict, which the page does not offer).
void checkFleetPageAgrees(const Run& run, const Outcome& outcome)
{
    fleet::FleetSession::OpenOptions options;
    for (const std::string& option : run.options) {
        if (option == "--strict")
            return;
        if (option.starts_with("--encoding="))
            options.encoding = option.substr(std::string_view("--encoding=").size());
        for (std::size_t i = 0; i < std::size(kSeparatorNames); ++i) {
            if (option == "--separator="s + kSeparatorNames[i])
                options.separator = kSeparators[i];
        }
    }
    if (run.output == Output::theTable || !fleet::FleetSession::looksLikeTable(run.table, options))
        return;
    fleet::FleetSession session;
    session.open(run.table, run.tableFromFile ? scratch().path(kTableFile) : "<stdin>", options);
    std::string messages;
    for (const fleet::FleetMessage& message : session.outcome().messages)
        (messages += message.text) += '\n';
    const std::string& script = writesFile(run.output) ? outcome.target.value_or("") : outcome.out;
    const bool sameScript = outcome.status != 0 || session.script() == script;
    expect(session.outcome().status == outcome.status && sameScript && messages == outcome.err,
        "the fleet page gives the program's status, script and messages", run, outcome);
}

// The same text reaches the program whichever of these encodings it comes in.
std::vector<Run> reencoded(const Run& run, std::u32string_view text)
{
    std::vector<Run> runs;
    const auto add = [&](std::string table, std::vector<std::string> extraOptions) {
        Run variant = run;
        variant.table = std::move(table);
        variant.options.insert(variant.options.end(), extraOptions.begin(), extraOptions.end());
        runs.push_back(std::move(variant));
    };
    add("\xEF\xBB\xBF" + run.table, {});
    add("\xFF\xFE" + utf16(text, false), {});
    add("\xFE\xFF" + utf16(text, true), {});
    // --encoding is for a table without a byte-order mark: windows-1252
    // bytes that begin as a mark does are read as the mark says.
    const std::optional<std::string> windows = windows1252(text);
    if (windows && !windows->starts_with("\xEF\xBB\xBF") && !windows->starts_with("\xFF\xFE")
        && !windows->starts_with("\xFE\xFF"))
        add(*windows, {"--encoding=windows-1252"});
    // ASCII is itself in windows-1258, whose decoder holds each letter back
    // until it knows that no combining mark follows.
    if (std::all_of(text.begin(), text.end(), [](char32_t c) { return c < 0x80; }))
        add(run.table, {"--encoding=windows-1258"});
    return runs;
}

void checkEncodingsAgree(const Run& run, const Outcome& outcome, std::u32string_view text)
{
    for (const Run& variant : reencoded(run, text)) {
        const Outcome again = execute(variant);
        checkOutcome(variant, again);
        // Written over, the table would differ as its encoding does; checkOutcome sees that it is not.
        const bool sameTarget = run.output == Output::theTable || again.target == outcome.target;
        expect(again.status == outcome.status && again.out == outcome.out && again.err == outcome.err && sameTarget,
            "the table re-encoded gives the same status, script and messages", variant, again);
    }
}

// What a hostile hand puts into a script: escape sequences and other control
// characters, bytes that are not UTF-8, lines Valdrek does not write, a
// registration of a model in other words.
constexpr std::string_view kScriptDamage[]
    = {"\x1b[2J\x1b[31m"sv, "\a"sv, "\x7f"sv, "\xc2\x9b"sv, "\xff"sv, "\t"sv, "\r"sv, "\0"sv, "\x1b"sv, "WAIT  1\r\n"sv,
        "REGLOAD  TugMd,\"\x1b]0;x\x07\",LWO2BRM\r\n"sv, "\r\n"sv, "\""sv, ","sv};

// A place in the script: anywhere, or in a field of a CREATE_SHIP line (after one of its commas).
std::size_t placeIn(const std::string& script, FuzzedDataProvider& in)
{
    const std::size_t anywhere = in.ConsumeIntegralInRange<std::size_t>(0, script.size() - 1);
    const std::size_t line = script.find("CREATE_SHIP  ", anywhere);
    if (in.ConsumeBool() || line == std::string::npos)
        return anywhere;
    std::size_t at = line + 13;
    for (int commas = in.ConsumeIntegralInRange(0, 10); commas > 0; --commas) {
        const std::size_t comma = script.find(',', at);
        if (comma == std::string::npos || script.find('\n', at) < comma)
            break;
        at = comma + 1;
    }
    return at;
}

// The script read back, opened in the page's session as a mission: written
// again with no edit it is the same bytes; after a few edits it is written,
// or refused with a message, and keeps its byte-order mark.
void checkMissionWrittenAgain(const Run& run, const Outcome& outcome, FuzzedDataProvider& in)
{
    // Damage may make its first line read as a table's header.
    if (fleet::FleetSession::looksLikeTable(run.table, {}))
        return;
    fleet::FleetSession session;
    session.open(run.table, "mission.txt", {});
    expect(session.holdsMission(), "a script --to-table reads opens as a mission", run, outcome);
    std::vector<fleet::FleetMessage> messages;
    expect(session.outcome().status != 0 || session.missionText(messages) == run.table,
        "a mission written again unedited is the same bytes", run, outcome);
    for (int edits = in.ConsumeIntegralInRange(0, 4); edits > 0; --edits) {
        const std::size_t rows = session.rowCount();
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            if (rows > 0)
                session.setCell(in.ConsumeIntegralInRange<std::size_t>(0, rows - 1),
                    in.ConsumeIntegralInRange<std::size_t>(0, session.header().size() - 1),
                    in.ConsumeRandomLengthString(40));
            break;
        case 1:
            if (rows > 0)
                session.deleteRows(in.ConsumeIntegralInRange<std::size_t>(0, rows - 1), 1);
            break;
        case 2:
            session.addShip();
            break;
        default:
            if (rows > 0)
                session.duplicateRows(in.ConsumeIntegralInRange<std::size_t>(0, rows - 1), 1);
        }
    }
    messages.clear();
    const std::optional<std::string> written = session.missionText(messages);
    const bool refused = session.outcome().status != 0 || !written;
    expect(!refused || session.outcome().status != 0 || !messages.empty(), "a mission refused says why", run, outcome);
    expect(refused || !run.table.starts_with("\xEF\xBB\xBF") || written->starts_with("\xEF\xBB\xBF"),
        "the mission keeps its byte-order mark", run, outcome);
}

// The script written, and a few ships of the form's free texts (bytes that are
// not UTF-8 and control characters among them), read back by --to-table,
// damaged now and then. Its messages keep the program's form and reach the
// terminal as plain text.
void checkScriptReadBack(std::string script, FuzzedDataProvider& in)
{
    for (int ships = in.ConsumeIntegralInRange(0, 3); ships > 0; --ships) {
        const std::vector<std::uint8_t> bytes = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(0, 400));
        const ShipRequest request = makeRequest(bytes);
        const ScriptTexts texts = compose(request, resolve(request));
        (script += texts.regload) += "\r\n";
        script += texts.ship;
    }
    for (int n = in.ConsumeIntegralInRange(0, 6); n > 0 && !script.empty(); --n) {
        const std::size_t at = placeIn(script, in);
        if (in.ConsumeBool()) {
            script.insert(at, in.PickValueInArray(kScriptDamage));
        } else {
            // A line given again, many times over.
            const std::size_t begin = script.rfind('\n', at) == std::string::npos ? 0 : script.rfind('\n', at) + 1;
            const std::size_t end = std::min(script.find('\n', at), script.size() - 1) + 1;
            const std::string line = script.substr(begin, end - begin);
            for (int times = in.ConsumeIntegralInRange(1, 50); times > 0; --times)
                script.insert(begin, line);
        }
    }
    Run run{script, {"--to-table"}, Output::standardOutput, false};
    const bool strict = in.ConsumeIntegralInRange(0, 7) == 7;
    if (strict)
        run.options.emplace_back("--strict");
    const Outcome outcome = execute(run);
    expect(outcome.status == 0 || outcome.status == 2, "the status is 0 or 2", run, outcome);
    const bool refused = outcome.status == 2;
    const std::vector<std::string> files{"<stdin>"};
    const std::optional<std::string> messages = messageFault(outcome.err, files, refused, strict);
    expect(!messages, messages.value_or(""), run, outcome);
    expect(refused ? outcome.out.empty() : outcome.out.starts_with("\xEF\xBB\xBFshipType,"),
        "a table after a script read whole, nothing after an error", run, outcome);
    if (!refused)
        checkMissionWrittenAgain(run, outcome, in);
}

Run makeRun(const std::string& table, FuzzedDataProvider& in)
{
    Run run{table, {}, Output::standardOutput, false};
    if (in.ConsumeIntegralInRange(0, 7) == 7)
        run.options.emplace_back("--strict");
    if (in.ConsumeIntegralInRange(0, 7) == 7)
        run.options.push_back("--separator="s + in.PickValueInArray(kSeparatorNames));
    run.output = in.PickValueInArray(
        {Output::standardOutput, Output::dash, Output::existingFile, Output::newFile, Output::theTable});
    run.tableFromFile = run.output == Output::theTable || in.ConsumeBool();
    return run;
}

// How the table's bytes reach the program: as written (UTF-8, unless a cell
// put other bytes in), behind a byte-order mark, as UTF-16 (an odd byte at
// the end now and then; bytes that are not UTF-8 go as they are), or with
// --encoding naming any encoding. Returns whether they go as written.
bool present(Run& run, const std::optional<std::u32string>& text, FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 4:
        run.table = "\xEF\xBB\xBF" + run.table;
        return false;
    case 5:
    case 6: {
        const bool bigEndian = in.ConsumeBool();
        run.table = (bigEndian ? "\xFE\xFF" : "\xFF\xFE") + (text ? utf16(*text, bigEndian) : run.table);
        if (in.ConsumeBool())
            run.table += static_cast<char>(in.ConsumeIntegral<std::uint8_t>());
        return false;
    }
    case 7:
        run.options.push_back("--encoding="s + in.PickValueInArray(kEncodingNames));
        return false;
    default:
        return true;
    }
}

} // namespace
} // namespace valdrek::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace valdrek::fuzz;

    FuzzedDataProvider in(data, size);
    const std::string written = makeTable(in);
    const std::optional<std::u32string> text = decodeUtf8(written);
    Run run = makeRun(written, in);
    const bool asWritten = present(run, text, in);

    const Outcome outcome = execute(run);
    checkOutcome(run, outcome);
    checkFleetPageAgrees(run, outcome);
    // The program takes a leading U+FEFF for a mark and drops it; behind a second mark it would stay.
    if (asWritten && text && !written.starts_with("\xEF\xBB\xBF"))
        checkEncodingsAgree(run, outcome, *text);
    checkScriptReadBack(outcome.status != 0 ? ""
            : writesFile(run.output)        ? outcome.target.value_or("")
                                            : outcome.out,
        in);
    return 0;
}
