#include "batch_run.h"

#include "command_line.h"
#include "csv_reader.h"
#include "fleet_checks.h"
#include "fleet_form.h"
#include "messages.h"
#include "output_file.h"
#include "resolver.h"
#include "script_table.h"
#include "script_writer.h"
#include "table_input.h"

#include <cstring>
#include <memory>
#include <unistd.h>

namespace valdrek::batch {
namespace {

constexpr const char* kStandardInputName = "<stdin>";

bool readsStandardInput(const Options& options) { return !options.input || *options.input == "-"; }

std::unique_ptr<TableInput> openInput(const Options& options, std::istream& in, Messages& messages)
{
    std::unique_ptr<TableInput> input;
    if (readsStandardInput(options)) {
        input = std::make_unique<TableInput>(in);
    } else {
        std::string reason;
        const int fd = openTableFile(*options.input, reason);
        if (fd < 0) {
            messages.fileError(*options.input, "Cannot read it: " + reason + '.');
            return nullptr;
        }
        input = std::make_unique<TableInput>(fd);
    }
    if (!options.encoding.empty()) {
        if (const std::optional<std::string> wrong = input->decodeFrom(options.encoding)) {
            messages.fileError({}, *wrong);
            return nullptr;
        }
    }
    return input;
}

std::optional<OutputFile> openOutput(const Options& options, std::ostream& out, Messages& messages)
{
    if (options.output && options.output->empty()) {
        messages.fileError({}, "The output file name is empty: name a file, or - for standard output.");
        return std::nullopt;
    }
    std::string reason;
    std::optional<OutputFile> output = OutputFile::choose(options.output.value_or("-"), out, reason);
    if (!output)
        messages.fileError(*options.output, "Cannot write to it: " + reason + '.');
    return output;
}

// Blank rows are reported once a ship row follows them: at the end of the
// table they are only the spreadsheet's padding. A blank row holds no line
// break, so the rows of a run are consecutive lines.
class BlankRows {
public:
    void add(std::size_t row)
    {
        if (count_ == 0)
            first_ = row;
        ++count_;
    }

    void reportBeforeShip(Messages& messages)
    {
        for (std::size_t i = 0; i < count_; ++i)
            messages.warning(MessageKind::blankRow, {first_ + i, {}}, "Blank row: no ship is written for it.");
        count_ = 0;
    }

private:
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

// Reads the whole table, reporting every fault, and hands the ships to the
// writer for as long as there is no error.
void readFleet(CsvReader& reader, ScriptWriter& writer, Messages& messages)
{
    std::optional<FleetForm> form;
    bool hasHeader = false;
    std::size_t shipRows = 0;
    BlankRows blankRows;
    FleetChecks checks;
    while (const std::optional<CsvRecord> record = reader.next()) {
        if (!hasHeader) {
            if (record->cells.empty())
                continue;
            hasHeader = true;
            form = FleetForm::fromHeader(*record, messages);
            if (!form)
                return;
            continue;
        }
        if (record->blank()) {
            blankRows.add(record->row);
            continue;
        }
        blankRows.reportBeforeShip(messages);
        ++shipRows;
        const ShipRequest* ship = form->read(*record, messages);
        if (!ship)
            continue; // go on, to report the other rows' faults too
        checks.prepare(*ship);
        std::optional<ScriptTexts> texts;
        if (!messages.hasErrors())
            texts = compose(*ship, resolve(*ship));
        checks.check(*ship, record->row, messages);
        if (texts && !messages.hasErrors())
            writer.add(*texts);
    }
    if (reader.failure())
        messages.error(MessageKind::table, {reader.failure()->row, {}}, reader.failure()->message);
    else if (!hasHeader)
        messages.error(MessageKind::table, {1, {}}, "The table is empty: it needs at least its header row.");
    else if (shipRows == 0)
        messages.warning(MessageKind::table, {}, "The table has no ship row: the script is empty.");
}

int writeFleet(TableInput& input, OutputFile& output, const Options& options, Messages& messages)
{
    ScriptWriter writer(output.scratch());
    CsvReader reader(input,
        [&options](std::string_view start) { return options.separator ? *options.separator : detectSeparator(start); });
    readFleet(reader, writer, messages);
    if (messages.hasErrors())
        return kExitError;
    if (const int error = writer.finishShips()) {
        messages.fileError(output.name(), "Cannot write the script: " + std::string(std::strerror(error)) + '.');
        return kExitError;
    }
    if (const std::optional<std::string> failure = output.write(writer.head())) {
        messages.fileError(output.name(), *failure);
        return kExitError;
    }
    return 0;
}

int runOptions(const Options& options, std::istream& in, std::ostream& out, Messages& messages)
{
    std::optional<OutputFile> output = openOutput(options, out, messages);
    if (messages.hasErrors())
        return kExitError;
    const std::unique_ptr<TableInput> input = openInput(options, in, messages);
    if (!input)
        return kExitError;
    if (input->regularFile() && input->regularFile() == output->regularFile()) {
        messages.fileError(output->name(), "It is the table being read: write the script to another file.");
        return kExitError;
    }
    if (const std::optional<std::string> failure = output->openScratch()) {
        messages.fileError(output->name(), *failure);
        return kExitError;
    }
    if (options.toTable)
        return writeTableOfScript(*input, *output, messages);
    return writeFleet(*input, *output, options, messages);
}

} // namespace

int run(int argc, const char* const argv[], std::istream& in, std::ostream& out, std::ostream& err)
{
    const std::variant<Options, int> parsed = parseCommandLine(argc, argv, out, err);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const Options& options = std::get<Options>(parsed);
    // Waiting for a table typed at the terminal helps nobody who ran the program bare.
    if (!options.input && ::isatty(STDIN_FILENO)) {
        err << helpText();
        return kExitError;
    }
    Messages messages(err, options.strict, readsStandardInput(options) ? kStandardInputName : *options.input);
    const int status = runOptions(options, in, out, messages);
    messages.finish();
    return status;
}

} // namespace valdrek::batch
