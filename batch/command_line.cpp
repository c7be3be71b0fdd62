/*
 * Builds the command-line interface with CLI11 and turns argv into Options, or into an exit status
 * when parsing ends the run. makeApp binds each option straight to a field of the Options it is
 * given, so parsing fills that struct in place. helpText builds a second app on a throwaway
 * Options only to render the help. The help footer is assembled from the column lists and from the
 * catalogue's ship types, allegiances and orders, with the long lists wrapped to about 96
 * characters.
 */
#include "command_line.h"

#include "catalogue.h"
#include "columns.h"
#include "joined_list.h"
#include "project_version.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <memory>

namespace valdrek::batch {
namespace {

using fleet::boxColumnNameList;
using fleet::joined;
using fleet::textColumnNameList;

// Breaks a long line at spaces, continuing indented.
std::string wrapped(const std::string& line)
{
    // A line is broken only once it runs past kWidth characters and has a space after the start of
    // the current line; a word longer than the width stays whole.
    constexpr std::size_t kWidth = 96;
    std::string text;
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string::npos;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // lastSpace indexes the output text, which grows by two characters at each break, so it is
        // taken from text rather than line.
        if (line[i] == ' ')
            lastSpace = text.size();
        text += line[i];
        if (text.size() - lineStart > kWidth && lastSpace != std::string::npos && lastSpace > lineStart) {
            // The space becomes a newline plus a two-space indent, and lineStart moves to just
            // after the newline, so the indent counts towards the next line's width.
            text.replace(lastSpace, 1, "\n  ");
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    // Each wrapped piece ends with one newline, so the pieces can simply be concatenated.
    return text + '\n';
}

std::string footer()
{
    return "The table is CSV with a header row naming its columns, any of them in any order; a missing\n"
           "column keeps the window's initial value. Cells are separated by commas, semicolons or tabs,\n"
           "whichever the header row shows. The text is UTF-8, or UTF-16 with a byte-order mark; for\n"
           "any other encoding, name it with --encoding.\n"
        + wrapped("Text columns: " + textColumnNameList() + '.')
        + wrapped(
            "Box columns, holding 1 or TRUE for ticked, 0, FALSE or nothing for unticked: " + boxColumnNameList() + '.')
        + wrapped("Ship types: " + joined(catalogue::shipTypes(), [](const auto& t) { return std::string(t.listText); })
            + '.')
        + wrapped("Allegiances: "
            + joined(catalogue::allegiances(), [](const auto& a) { return std::string(a.listText); }) + '.')
        + wrapped("Orders: " + joined(catalogue::orderList(), [](std::string_view o) { return std::string(o); }) + '.')
        + "\n"
          "Example: fleet.csv holds\n"
          "  shipType,allegiance,sceneName,shipName,coordX,coordY,coordZ,insertOrder,order,targetName\n"
          "  tug,Indie,Tug1,Wavy Tug,10,-20,0,0,,\n"
          "  patcom,Navy,Pat1,Patrol One,-100,0,250,1,Approach target,Base1\n"
          "and\n"
          "  valdrek-batch fleet.csv -o fleet.txt\n"
          "writes to fleet.txt the regloads of both ships, an empty line, then each ship as the window\n"
          "writes it, the patcom with its order and target;\n"
          "  valdrek-batch fleet.csv --map fleet.svg\n"
          "draws both ships in x-y, x-z and y-z views, the patcom's order as an arrow towards Base1;\n"
          "a ship with a coordinate that is not a number is listed under the views. Without -o only\n"
          "the picture is written.\n\n"
          "Messages name rows by their line in the file: the header is row 1, the first ship row 2.\n\n"
          "With --to-table it goes the other way: INPUT is a mission script, and the output is the table\n"
          "of every ship Valdrek wrote in it, one row per ship in script order, every column above, as\n"
          "CSV in UTF-8 with a byte-order mark. Fed back, the table writes the same regloads and ship\n"
          "texts. A field the script does not tell (a hulk's allegiance, the order of a ship without\n"
          "one) gets a value the table takes without a warning. Messages name the script's lines; the\n"
          "lines that belong to no ship are counted in one warning.\n"
          "  valdrek-batch --to-table mission.txt -o fleet.csv\n"
          "Its last column, missionLine, names each ship's line in the mission: with --mission the\n"
          "table's ships go back into the mission in place of its own. A row's ship keeps its place,\n"
          "renamed or not, and its bytes when its cells write the same ship; a row with no missionLine\n"
          "is a new ship, written after the mission's last; a ship of no row is taken out. Every other\n"
          "line (comments, other commands, lines inside a ship that Valdrek does not write) stays as it\n"
          "was, in the mission's encoding and line breaks; a model a ship needs is registered after the\n"
          "mission's last registration. --encoding names the mission's encoding too.\n"
          "  valdrek-batch fleet.csv --mission mission.txt -o mission.txt\n\n"
          "Exit status: 0 when the script, the table or the map was written (warnings may have been\n"
          "given), 2 on any error; then nothing is written to standard output and the files are left as\n"
          "they were.";
}

struct SeparatorName {
    std::string_view name;
    char separator;
};

// Both the word and the character itself are accepted, e.g. --separator ';' or --separator
// semicolon.
constexpr std::array kSeparatorNames{SeparatorName{"comma", ','}, SeparatorName{",", ','},
    SeparatorName{"semicolon", ';'}, SeparatorName{";", ';'}, SeparatorName{"tab", '\t'}, SeparatorName{"\t", '\t'}};

// Turns the name into the character itself, which is what the option holds.
std::string separatorFromName(std::string& value)
{
    const auto* found = std::find_if(
        kSeparatorNames.begin(), kSeparatorNames.end(), [&value](const SeparatorName& s) { return s.name == value; });
    // A non-empty returned string is the validation error that CLI11 reports.
    if (found == kSeparatorNames.end())
        return "the separator is comma, semicolon or tab, not " + value;
    // The option holds a char, so the text is replaced by the single character for CLI11 to
    // convert.
    value = std::string(1, found->separator);
    return {};
}

std::unique_ptr<CLI::App> makeApp(Options& options)
{
    auto app = std::make_unique<CLI::App>(
        "Writes the mission script of a whole fleet: one table row per ship, each as the Valdrek window\n"
        "would write it, the regloads first; with --to-table, the table of a script's ships.",
        "valdrek-batch");
    app->add_flag("--strict", options.strict, "Treat every warning as an error");
    // The flag is kept so that --map, --mission and --separator can exclude it.
    CLI::Option* toTable = app->add_flag(
        "--to-table", options.toTable, "Read a mission script and write the table of its ships instead");
    app->add_option("-o,--output", options.output,
           "Write the script (the table, with --to-table) to FILE, whole or not at all; - is standard output")
        ->option_text("FILE");
    app->add_option(
           "--map", options.map, "Draw the fleet as an SVG picture in FILE, whole or not at all; - is standard output")
        ->option_text("FILE")
        ->excludes(toTable);
    app->add_option("--mission", options.mission,
           "Write the mission script in FILE again with the table's ships, every other line as it was, "
           "to -o (which may name FILE)")
        ->option_text("FILE")
        ->excludes(toTable);
    app->add_option("--separator", options.separator, "comma, semicolon or tab, instead of the header's")
        ->transform(CLI::Validator(separatorFromName, "SEP"))
        ->option_text("SEP")
        ->excludes(toTable);
    app->add_option(
           "--encoding", options.encoding, "The encoding of an input without a byte-order mark, e.g. windows-1252")
        ->option_text("NAME");
    // An empty type name keeps the help from printing a type after INPUT.
    app->add_option("INPUT", options.input, "The CSV table (the script, with --to-table); - or none is standard input")
        ->type_name("");
    app->set_version_flag("--version", "valdrek-batch " VALDREK_VERSION);
    app->footer(footer());
    // Every parse error is printed in this form; --help and --version do not pass through it.
    app->failure_message([](const CLI::App*, const CLI::Error& e) {
        return "valdrek-batch: error: " + std::string(e.what()) + "\nRun with --help for more information.\n";
    });
    return app;
}

} // namespace

std::variant<Options, int> parseCommandLine(int argc, const char* const argv[], std::ostream& out, std::ostream& err)
{
    Options options;
    const auto app = makeApp(options);
    try {
        app->parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11's exit prints the help, the version or the error and returns 0 for help and
        // version; any other status becomes kExitError.
        return app->exit(e, out, err) == 0 ? 0 : kExitError;
    }
    return options;
}

std::string helpText()
{
    // The options bound to this app are never read.
    Options unused;
    return makeApp(unused)->help();
}

} // namespace valdrek::batch
