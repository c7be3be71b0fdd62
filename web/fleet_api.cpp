// The fleet page's calls into the batch: one FleetSession, opened from the
// bytes of a dropped, picked or pasted file, then edited cell by cell. Texts
// cross as UTF-8 in the module's memory; each call answers with what the
// batch made of the table, as JSON, and the script and the map as they are.

#include "field_table.h"
#include "fleet_session.h"
#include "json_text.h"
#include "module_text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace valdrek::web {
namespace {

// Read by the page as consecutive 32-bit words.
struct FleetAnswer {
    Text json; // {"header", "rows" (when they changed), "messages", "rowNumbers", "status"}
    Text script;
};
static_assert(sizeof(FleetAnswer) == 4 * sizeof(std::uint32_t), "fleet_module.js reads 4 words");

fleet::FleetSession session;
std::string input;
std::string json;
std::string tableText;
std::string map;
FleetAnswer answer;
Text textAnswer;

void writeCells(JsonWriter& out, const std::vector<std::string>& cells)
{
    out.open('[');
    for (const std::string& cell : cells)
        out.string(cell);
    out.close(']');
}

enum class Rows { none, all, last };

const FleetAnswer* answerWith(Rows rows)
{
    const fleet::FleetOutcome& outcome = session.outcome();
    JsonWriter out;
    out.open('{');
    if (rows != Rows::none) {
        out.key("header");
        writeCells(out, session.header());
    }
    if (rows == Rows::all) {
        out.key("rows");
        out.open('[');
        for (const std::vector<std::string>& row : session.rows())
            writeCells(out, row);
        out.close(']');
    } else if (rows == Rows::last) {
        out.key("row");
        writeCells(out, session.rows().back());
    }
    out.key("messages");
    out.open('[');
    for (const fleet::FleetMessage& message : outcome.messages) {
        out.open('[');
        out.string(message.text);
        out.number(static_cast<int>(message.row));
        out.number(static_cast<int>(message.column));
        out.boolean(message.isError);
        out.close(']');
    }
    out.close(']');
    out.key("rowNumbers");
    out.open('[');
    for (const std::size_t row : outcome.rowNumbers)
        out.number(static_cast<int>(row));
    out.close(']');
    out.key("status");
    out.number(outcome.status);
    out.close('}');
    json = std::move(out.out());
    answer = {view(json), view(outcome.script)};
    return &answer;
}

} // namespace
} // namespace valdrek::web

using namespace valdrek;
using namespace valdrek::web;

extern "C" {

// Room for the UTF-8 bytes (or, to open, the file's bytes) the next call carries.
char* valdrek_fleet_buffer(std::uint32_t size)
{
    input.resize(size);
    return input.data();
}

// The buffer holds the file's bytes, its name, then the encoding's name.
// A separator of 0 leaves it to the header row.
const FleetAnswer* valdrek_fleet_open(
    std::uint32_t bytesSize, std::uint32_t nameSize, std::uint32_t encodingSize, std::uint32_t separator)
{
    const std::string_view all(input);
    fleet::FleetSession::OpenOptions options{std::string(all.substr(bytesSize + nameSize, encodingSize)),
        separator == 0 ? std::nullopt : std::optional<char>(static_cast<char>(separator))};
    session.open(all.substr(0, bytesSize), std::string(all.substr(bytesSize, nameSize)), options);
    input = std::string();
    return answerWith(Rows::all);
}

const FleetAnswer* valdrek_fleet_set_cell(std::uint32_t row, std::uint32_t column)
{
    session.setCell(row, column, input);
    return answerWith(Rows::none);
}

const FleetAnswer* valdrek_fleet_add_ship()
{
    session.addShip();
    return answerWith(Rows::last);
}

const Text* valdrek_fleet_table_text()
{
    tableText = session.tableText();
    textAnswer = view(tableText);
    return &textAnswer;
}

// Drawn when the page asks: a large fleet's map costs more than the rest.
const Text* valdrek_fleet_map()
{
    map = session.map();
    textAnswer = view(map);
    return &textAnswer;
}

} // extern "C"
