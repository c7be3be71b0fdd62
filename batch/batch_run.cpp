/*
 * Runs the batch program: it parses the command line, opens the outputs, then the input and, with
 * --mission, the mission, and fills scratch files that replace the real files only once their
 * contents are complete. Control goes from run to runOptions. runOptions checks every output
 * before touching the input, and refuses an output that is the file being read or that shares a
 * file with the other output. It then takes writeTableOfScript for --to-table, or writeFleet
 * otherwise. writeFleet reads the table in a single pass that feeds a ScriptWriter, the map's
 * fleet and the mission's ships together. Every problem is reported through Messages, and its
 * hasErrors check ends the run with kExitError.
 */
#include "batch_run.h"

#include "command_line.h"
#include "descriptor_io.h"
#include "fleet.h"
#include "fleet_map.h"
#include "fleet_reading.h"
#include "messages.h"
#include "mission.h"
#include "output_file.h"
#include "script_table.h"
#include "script_writer.h"
#include "table_files.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace valdrek::batch {
namespace {

using fleet::Messages;
using fleet::TableInput;

constexpr const char* kStandardInputName = "<stdin>";

// A missing INPUT and an INPUT of "-" both mean standard input; the same test names the input
// "<stdin>" in messages.
bool readsStandardInput(const Options& options) { return !options.input || *options.input == "-"; }

// No input when it cannot be read or its encoding is unknown.
InputFile openInput(const Options& options, std::istream& in, Messages& messages)
{
    InputFile file;
    if (readsStandardInput(options)) {
        file = tableFromStandardInput(in);
    } else {
        std::string reason;
        file = openTableFile(*options.input, reason);
        if (!file.input) {
            messages.fileError(*options.input, "Cannot read it: " + reason + '.');
            return {};
        }
    }
    // The encoding check applies to both kinds of input; when it fails, the empty InputFile
    // returned has no input, which runOptions treats as an error already reported.
    return fleet::takeEncoding(*file.input, options.encoding, messages) ? std::move(file) : InputFile{};
}

// The script goes to -o FILE, or to standard output unless only a map is asked for.
bool writesScript(const Options& options) { return options.output || !options.map; }

// What the program reads, and what it writes from it, as its messages call them.
struct Contents {
    std::string_view input;
    std::string_view output;
};

// With --to-table a script is read and a table written; otherwise a table is read and the output
// is a mission when --mission is given, e.g. --mission m.txt gives {"table", "mission"}.
Contents contentsOf(const Options& options)
{
    if (options.toTable)
        return {"script", "table"};
    return options.mission ? Contents{"table", "mission"} : Contents{"table", "script"};
}

// The mission to be written again; nothing when it cannot be read, which is said.
std::optional<fleet::Mission> readMission(const Options& options, Messages& messages)
{
    std::string reason;
    std::optional<WholeFile> file = readWholeFile(*options.mission, reason);
    if (!file) {
        messages.fileError(*options.mission, "Cannot read it: " + reason + '.');
        return std::nullopt;
    }
    // The mission file is read whole before it is parsed, and its bytes are moved into the
    // Mission.
    return fleet::Mission::read(std::move(file->bytes), options.encoding, KeptLines::keptInMission, nullptr, messages);
}

// `option` names the file in messages: "output" (-o) or "map".
std::optional<OutputFile> openOutput(const std::optional<std::string>& name, std::string_view option,
    std::string_view contents, std::ostream& out, Messages& messages)
{
    // A name given but empty is refused before any file is chosen; a missing name falls back to
    // "-", standard output.
    if (name && name->empty()) {
        messages.fileError(
            {}, "The " + std::string(option) + " file name is empty: name a file, or - for standard output.");
        return std::nullopt;
    }
    std::string reason;
    std::optional<OutputFile> output = OutputFile::choose(name.value_or("-"), contents, out, reason);
    if (!output)
        messages.fileError(*name, "Cannot write to it: " + reason + '.');
    return output;
}

// Draws the map into its scratch file; whether that worked.
bool drawMap(const fleet_map::Fleet& fleet, const OutputFile& map, Messages& messages)
{
    int error = 0;
    // After the first failed write the remaining pieces are skipped, so error keeps the errno of
    // the first failure for the message.
    fleet_map::writeFleetMap(fleet, [&](std::string_view piece) {
        if (error == 0 && !writeAll(map.scratch(), piece))
            error = errno;
    });
    if (error != 0)
        messages.fileError(map.name(), "Cannot write the map: " + std::string(std::strerror(error)) + '.');
    return error == 0;
}

bool commit(OutputFile& output, std::string_view head, Messages& messages)
{
    // A returned string is the reason the commit failed, reported under the output's name.
    const std::optional<std::string> failure = output.write(head);
    if (failure)
        messages.fileError(output.name(), *failure);
    return !failure;
}

// Both are made whole in their scratch files before either replaces a file.
// With a mission, the script is the mission written again.
int writeFleet(TableInput& input, std::optional<OutputFile>& script, std::optional<OutputFile>& map,
    const fleet::Mission* mission, const Options& options, Messages& messages, Messages& missionMessages)
{
    // The writer exists only for a plain script: with a mission the script's scratch file is
    // filled by Mission::write instead.
    std::optional<fleet::ScriptWriter> writer;
    if (script && !mission)
        writer.emplace([file = script->scratch()](std::string_view ships) { return writeAll(file, ships); });
    fleet_map::Fleet fleet;
    fleet::MissionShips ships;
    // One pass over the table feeds every consumer; a null pointer turns that consumer off.
    fleet::readFleet(input, options.separator,
        {writer ? &*writer : nullptr, map ? &fleet : nullptr, mission ? &ships : nullptr}, messages);
    // Table errors stop the run here, before the mission is written or anything is committed.
    if (messages.hasErrors())
        return kExitError;
    if (mission) {
        // error stays 0 when Mission::write fails for a reason other than a file write, and then
        // no file error is added here.
        int error = 0;
        const bool written = mission->write(
            ships.ships(),
            [&error, file = script->scratch()](std::string_view bytes) {
                const bool all = writeAll(file, bytes);
                error = all ? 0 : errno;
                return all;
            },
            messages, missionMessages);
        if (!written) {
            if (error != 0)
                messages.fileError(
                    script->name(), "Cannot write the mission: " + std::string(std::strerror(error)) + '.');
            return kExitError;
        }
    }
    if (writer) {
        // The ship texts went into the scratch file while readFleet ran; finishing gives the errno
        // of a failed write, or 0.
        if (const int error = writer->finishShipsAndTakeWriteError()) {
            messages.fileError(script->name(), "Cannot write the script: " + std::string(std::strerror(error)) + '.');
            return kExitError;
        }
    }
    // Both scratch files are complete before the first commit; the script is committed before the
    // map.
    if (map && !drawMap(fleet, *map, messages))
        return kExitError;
    // With a mission there is no writer, so an empty head is passed.
    if (script && !commit(*script, writer ? writer->head() : std::string(), messages))
        return kExitError;
    if (map && !commit(*map, {}, messages))
        return kExitError;
    return 0;
}

int writeTableOfScript(TableInput& input, OutputFile& output, Messages& messages)
{
    // The rows are streamed into the scratch file and the errno of a failed write is returned, 0
    // otherwise; the table's head is supplied only at commit.
    const int error = fleet::readTableOfScript(
        input, [file = output.scratch()](std::string_view rows) { return writeAll(file, rows); }, messages);
    if (messages.hasErrors())
        return kExitError;
    if (error != 0) {
        messages.fileError(output.name(), "Cannot write the table: " + std::string(std::strerror(error)) + '.');
        return kExitError;
    }
    return commit(output, fleet::tableHead(), messages) ? 0 : kExitError;
}

// Two outputs into one file would leave neither whole.
bool outputsApart(const Options& options, const std::optional<OutputFile>& script, const std::optional<OutputFile>& map,
    Messages& messages)
{
    if (!script || !map)
        return true;
    // An absent -o counts as "-", since the script then goes to standard output; e.g. -o - with
    // --map - is refused.
    const bool bothStandard = options.output.value_or("-") == "-" && *options.map == "-";
    // Different names can still be one file, so the files' identities are compared as well, but
    // only when the script's output is a regular file.
    const bool sameFile
        = *options.output == *options.map || (script->regularFile() && script->regularFile() == map->regularFile());
    if (!bothStandard && !sameFile)
        return true;
    messages.fileError(map->name(),
        bothStandard ? "The script and the map cannot both go to standard output: name a file for one of them."
                     : "It is also the script's file: write the map to another file.");
    return false;
}

int runOptions(
    const Options& options, std::istream& in, std::ostream& out, const fleet::MessageOut& err, Messages& messages)
{
    const Contents contents = contentsOf(options);
    // Both outputs are opened before the input, so a bad output name ends the run without reading
    // standard input.
    std::optional<OutputFile> script
        = writesScript(options) ? openOutput(options.output, "output", contents.output, out, messages) : std::nullopt;
    std::optional<OutputFile> map = options.map ? openOutput(options.map, "map", "map", out, messages) : std::nullopt;
    if (messages.hasErrors() || !outputsApart(options, script, map, messages))
        return kExitError;
    const InputFile input = openInput(options, in, messages);
    if (!input.input)
        return kExitError;
    // Writing over the file being read would spoil it before it is read whole; files are compared
    // by identity, not by name.
    for (std::optional<OutputFile>* output : {&script, &map}) {
        if (*output && input.regularFile && input.regularFile == (*output)->regularFile()) {
            messages.fileError((*output)->name(),
                "It is the " + std::string(contents.input) + " being read: write the "
                    + std::string((*output)->contents()) + " to another file.");
            return kExitError;
        }
    }
    for (std::optional<OutputFile>* output : {&script, &map}) {
        if (!*output)
            continue;
        // Scratch files are opened only after every check above has passed.
        if (const std::optional<std::string> failure = (*output)->openScratch()) {
            messages.fileError((*output)->name(), *failure);
            return kExitError;
        }
    }
    if (options.toTable)
        return writeTableOfScript(*input.input, *script, messages);
    if (!options.mission)
        return writeFleet(*input.input, script, map, nullptr, options, messages, messages);
    // The mission's lines are kept, not faults of the table: --strict is about the table.
    Messages missionMessages(err, false, *options.mission);
    // missionMessages is built with strict false and named after the mission file, so its warnings
    // never turn into errors.
    const std::optional<fleet::Mission> mission = readMission(options, missionMessages);
    const int status
        = mission ? writeFleet(*input.input, script, map, &*mission, options, messages, missionMessages) : kExitError;
    // The mission's messages are finished here, before run finishes the table's.
    missionMessages.finish();
    return status;
}

} // namespace

int run(int argc, const char* const argv[], std::istream& in, std::ostream& out, std::ostream& err)
{
    const std::variant<Options, int> parsed = parseCommandLine(argc, argv, out, err);
    // An int means parsing ended the run: 0 after --help or --version, kExitError after a mistake.
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const Options& options = std::get<Options>(parsed);
    // Waiting for a table typed at the terminal helps nobody who ran the program bare.
    if (!options.input && ::isatty(STDIN_FILENO)) {
        // Only a missing INPUT leads here; an explicit "-" still reads the terminal.
        err << helpText();
        return kExitError;
    }
    // Each message line goes to err followed by a newline; the table's and the mission's Messages
    // share this sink.
    const fleet::MessageOut errorLines = [&err](const fleet::MessageLine& line) { err << line.text << '\n'; };
    Messages messages(errorLines, options.strict, readsStandardInput(options) ? kStandardInputName : *options.input);
    const int status = runOptions(options, in, out, errorLines, messages);
    messages.finish();
    return status;
}

} // namespace valdrek::batch
