#include "batch_run.h"

#include "columns.h"
#include "csv_reader.h"
#include "diagnostics.h"
#include "fleet_job.h"
#include "output_file.h"
#include "project_version.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace valdrek::batch {
namespace {

struct Options {
    bool strict = false;
    std::string outputPath;
    std::string inputPath;
};

std::string helpFooter()
{
    return "The table is CSV with a header row naming its columns, any of them in any order; a missing\n"
           "column keeps the window's initial value.\n"
           "Text columns: "
        + textColumnNameList()
        + ".\n"
          "Box columns, holding 0, 1 or nothing (0): "
        + boxColumnNameList()
        + ".\n"
          "Messages name rows by their line in the file: the header is row 1, the first ship row 2.\n"
          "Exit status: 0 when the script was written (warnings may have been given), 2 on any error;\n"
          "then nothing is written to standard output and FILE is left as it was.";
}

// The exit status when the options end the run (help, version, a bad option); nothing to go on.
std::optional<int> parseOptions(
    int argc, const char* const argv[], Options& options, std::ostream& out, std::ostream& err)
{
    CLI::App app("Writes the mission script of a whole fleet: one table row per ship, each as the Valdrek window\n"
                 "would write it, the regloads first.",
        "valdrek-batch");
    app.add_flag("--strict", options.strict, "Treat every warning as an error");
    app.add_option("-o,--output", options.outputPath, "Write the script to FILE, whole or not at all")
        ->option_text("FILE");
    app.add_option("INPUT", options.inputPath, "The CSV table (default: standard input)")->type_name("");
    app.set_version_flag("--version", "valdrek-batch " VALDREK_VERSION);
    app.footer(helpFooter());
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e, out, err) == 0 ? 0 : kExitError;
    }
    return std::nullopt;
}

std::optional<CsvFailure> readTable(const Options& options, std::istream& in, FleetJob& job, Diagnostics& diagnostics)
{
    const CsvRecordHandler take = [&job](const CsvRecord& record) { return job.take(record); };
    if (options.inputPath.empty())
        return readCsv(in, take);
    std::ifstream file(options.inputPath, std::ios::binary);
    if (!file) {
        diagnostics.error(0, {}, "cannot read \"" + options.inputPath + "\": " + std::strerror(errno));
        return std::nullopt;
    }
    return readCsv(file, take);
}

bool writeScript(const Options& options, const FleetScript& script, std::ostream& out, Diagnostics& diagnostics)
{
    const auto pieces = script.pieces();
    if (!options.outputPath.empty()) {
        const std::optional<std::string> failure = writeFileWhole(options.outputPath, pieces);
        if (failure)
            diagnostics.error(0, {}, *failure);
        return !failure;
    }
    for (std::string_view piece : pieces)
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    out.flush();
    if (!out)
        diagnostics.error(0, {}, "cannot write the script to standard output");
    return static_cast<bool>(out);
}

} // namespace

int run(int argc, const char* const argv[], std::istream& in, std::ostream& out, std::ostream& err)
{
    Options options;
    if (const std::optional<int> status = parseOptions(argc, argv, options, out, err))
        return *status;

    Diagnostics diagnostics(err, options.strict);
    FleetJob job(diagnostics);
    if (const std::optional<CsvFailure> failure = readTable(options, in, job, diagnostics))
        diagnostics.error(failure->row, {}, failure->message);
    if (!diagnostics.hasErrors() && !job.hasHeader())
        diagnostics.error(1, {}, "the table is empty; it needs at least its header row");
    if (diagnostics.hasErrors())
        return kExitError;
    return writeScript(options, job.script(), out, diagnostics) ? 0 : kExitError;
}

} // namespace valdrek::batch
