#include "script_table.h"

#include "cell_text.h"
#include "csv_writer.h"
#include "field_table.h"
#include "quoted_text.h"
#include "script_reader.h"

#include <algorithm>
#include <cerrno>
#include <string>

namespace valdrek::fleet {
namespace {

constexpr std::size_t kWriteSize = std::size_t{1} << 18;

std::string_view columnOf(const std::optional<RequestMember>& field)
{
    if (!field)
        return {};
    const auto found = std::find_if(
        kFieldTable.begin(), kFieldTable.end(), [&](const FieldDefinition& f) { return f.member == *field; });
    return found == kFieldTable.end() ? std::string_view{} : found->column;
}

struct FaultReport {
    CellFault fault;
    MessageKind kind;
};

constexpr FaultReport kFaultKinds[] = {
    {CellFault::notUtf8, MessageKind::notUtf8},
    {CellFault::lineBreak, MessageKind::lineBreak},
    {CellFault::controlCharacter, MessageKind::controlCharacter},
};

// The rows go on to the sink as they come.
class TableRows {
public:
    explicit TableRows(const TextSink& sink)
        : sink_(sink)
    {
        rows_.reserve(kWriteSize * 2);
    }

    // Whether every text of the form can stand in a cell the batch reads back; each that cannot is reported.
    bool fits(const ShipRead& ship, Messages& messages) const
    {
        bool fits = true;
        for (const FieldDefinition& column : kFieldTable) {
            const std::string* text = textOf(ship.request, column);
            if (!text)
                continue;
            const std::string& cell = *text;
            const CellFault fault = cellFault(cell);
            if (fault == CellFault::none)
                continue;
            fits = false;
            const auto* report = std::find_if(std::begin(kFaultKinds), std::end(kFaultKinds),
                [fault](const FaultReport& r) { return r.fault == fault; });
            messages.error(report->kind, {ship.lines.first, column.column},
                [&] { return quoted(cell) + ": a table cell holds one line of text with no control character."; });
        }
        return fits;
    }

    void add(const ShipRequest& request)
    {
        bool first = true;
        for (const FieldDefinition& column : kFieldTable) {
            if (!first)
                rows_ += ',';
            first = false;
            if (const std::string* text = textOf(request, column))
                appendCsvCell(rows_, *text);
            else
                rows_ += *boxOf(request, column) ? '1' : '0';
        }
        rows_ += kTableRowEnd;
        if (rows_.size() >= kWriteSize)
            writeOut();
    }

    // Returns the errno of a failed write, or 0.
    int finish()
    {
        writeOut();
        return error_;
    }

private:
    void writeOut()
    {
        if (error_ == 0 && !sink_(rows_))
            error_ = errno;
        rows_.clear();
    }

    const TextSink& sink_;
    int error_ = 0;
    std::string rows_;
};

// Said at the model's first ship: the table cannot say that its registration was missing.
void reportUnregistered(const UnregisteredModel& model, Messages& messages)
{
    const Place place{model.firstShip, model.texturesUntold ? columnOf(&ShipRequest::indieTextures) : ""};
    messages.warning(MessageKind::scriptShip, place, [&] {
        std::string text(model.model);
        text += model.ships == 1 ? ", this ship's model,"
                                 : ", the model of this ship and " + std::to_string(model.ships - 1) + " more,";
        text += " is not registered in the script: the script written from the table registers it";
        if (model.texturesUntold)
            text += model.ships == 1 ? ", and whether the ship has indie textures cannot be told, so indieTextures is 0"
                                     : ", and whether they have indie textures cannot be told, so indieTextures is 0";
        return text + '.';
    });
}

void report(const ReadMessage& message, MessageKind kind, Messages& messages)
{
    const Place place{message.line, columnOf(message.field)};
    if (message.severity == ReadSeverity::error)
        messages.error(kind, place, message.text);
    else
        messages.warning(kind, place, message.text);
}

} // namespace

std::string tableHead()
{
    std::string head(kTableByteOrderMark);
    bool first = true;
    for (const FieldDefinition& column : kFieldTable) {
        if (!first)
            head += ',';
        first = false;
        head += column.column;
    }
    return head += kTableRowEnd;
}

int readTableOfScript(TableInput& input, const TextSink& sink, Messages& messages)
{
    input.holdsScript();
    ScriptReader reader;
    TableRows rows(sink);
    std::size_t ships = 0;
    const auto takeReadings = [&] {
        while (std::optional<ShipRead> ship = reader.nextShip()) {
            ++ships;
            for (const ReadMessage& message : ship->messages)
                report(message, MessageKind::scriptShip, messages);
            if (!ship->hasErrors() && rows.fits(*ship, messages) && !messages.hasErrors())
                rows.add(ship->request);
        }
        for (const ReadMessage& message : reader.takeMessages())
            report(message, MessageKind::scriptLine, messages);
    };
    for (std::string_view piece = input.read(); !piece.empty(); piece = input.read()) {
        reader.feed(piece);
        takeReadings();
    }
    if (input.failure()) {
        messages.error(MessageKind::file, {}, *input.failure());
        return 0;
    }
    reader.finish();
    takeReadings();
    for (const UnregisteredModel& model : reader.unregisteredModels())
        reportUnregistered(model, messages);

    if (const StrayLines stray = reader.strayLines(); stray.count > 0)
        messages.summary(MessageKind::scriptLine, {stray.first, {}},
            std::to_string(stray.count) + (stray.count == 1 ? " line belongs" : " lines belong")
                + " to no ship, the first of them here: the table holds only the ships.");
    if (ships == 0)
        messages.summary(MessageKind::scriptLine, {}, "The script holds no ship Valdrek wrote: the table is empty.");
    return messages.hasErrors() ? 0 : rows.finish();
}

} // namespace valdrek::fleet
