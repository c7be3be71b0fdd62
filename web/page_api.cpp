// The form's events as the page raises them, run by the one FormState of the
// module. Texts cross as UTF-8 bytes in the module's memory: the page writes
// an input's text into the buffer it asks for, then raises the event. Each
// event answers with what it changed and the state needed to show it.

#include "field_table.h"
#include "form_state.h"
#include "json_text.h"
#include "module_text.h"
#include "ship_paste.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace valdrek::web {
namespace {

using ControlWords = std::uint32_t[2]; // bit i of the pair: ControlId i

static_assert(kFieldCount <= 32, "a field row is one bit of a word");
static_assert(kControlCount <= 64, "a control is one bit of two words");

// Read by the page as consecutive 32-bit words.
struct EventResult {
    std::uint32_t changedValues; // rows of kFieldTable whose value the rules wrote
    ControlWords changedEnabled;
    std::uint32_t changedFlags; // bits: kTargetCaption, kTexts, kMarks
    std::uint32_t ticked; // rows of kFieldTable: the box is ticked
    ControlWords enabled;
    Text targetCaption;
    Text regload;
    Text ship;
    Text problems; // JSON: [[control, message], ...]
    Text message; // for the author to read; empty but after a paste that has one
};
static_assert(sizeof(EventResult) == 17 * sizeof(std::uint32_t), "module.js reads 17 words");

enum ChangedFlag : std::uint32_t {
    kTargetCaption = 1,
    kTexts = 2,
    kMarks = 4,
};

FormState state;
std::string input; // the text of the event being raised
std::string problems = "[]";
std::string message;
EventResult result;
Text fieldText;

template <std::size_t Count> void putBits(const std::bitset<Count>& bits, ControlWords& words)
{
    const auto value = bits.to_ullong();
    words[0] = static_cast<std::uint32_t>(value);
    words[1] = static_cast<std::uint32_t>(value >> 32);
}

std::string problemsJson(const std::vector<FieldProblem>& found)
{
    JsonWriter json;
    json.open('[');
    for (const FieldProblem& problem : found) {
        json.open('[');
        json.string(formName(fieldOf(problem.field).control));
        json.string(problem.message);
        json.close(']');
    }
    json.close(']');
    return std::move(json.out());
}

const EventResult* answer(const FormChanges& changes, std::string note = {})
{
    message = std::move(note);
    if (changes.marks)
        problems = problemsJson(state.problems());
    std::uint32_t ticked = 0;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (const bool* box = boxOf(state.request(), kFieldTable[i]); box && *box)
            ticked |= 1U << i;
    }
    std::bitset<kControlCount> enabled;
    for (std::size_t i = 0; i < kControlCount; ++i)
        enabled[i] = state.isEnabled(static_cast<ControlId>(i));

    result.changedValues = static_cast<std::uint32_t>(changes.values.to_ulong());
    putBits(changes.enabled, result.changedEnabled);
    result.changedFlags
        = (changes.targetCaption ? kTargetCaption : 0) | (changes.texts ? kTexts : 0) | (changes.marks ? kMarks : 0);
    result.ticked = ticked;
    putBits(enabled, result.enabled);
    result.targetCaption = view(state.targetCaption());
    result.regload = view(state.texts().regload);
    result.ship = view(state.texts().ship);
    result.problems = view(problems);
    result.message = view(message);
    return &result;
}

bool isField(std::uint32_t field, FieldKind kind) { return field < kFieldCount && kFieldTable[field].kind == kind; }

} // namespace
} // namespace valdrek::web

using namespace valdrek;
using namespace valdrek::web;

extern "C" {

// Room for the UTF-8 bytes of the text the next event carries.
char* valdrek_text_buffer(std::uint32_t size)
{
    input.resize(size);
    return input.data();
}

// Fields are rows of the form JSON's "fields"; a row of another kind changes nothing.
const EventResult* valdrek_text_changed(std::uint32_t field)
{
    return answer(isField(field, FieldKind::Text) ? state.textChanged(field, input) : FormChanges{});
}

void valdrek_edit_text_typed(std::uint32_t field)
{
    if (isField(field, FieldKind::List))
        state.editTextTyped(field, input);
}

const EventResult* valdrek_entry_picked(std::uint32_t field)
{
    return answer(isField(field, FieldKind::List) ? state.entryPicked(field, input) : FormChanges{});
}

const EventResult* valdrek_box_clicked(std::uint32_t field, std::uint32_t ticked)
{
    return answer(isField(field, FieldKind::Box) ? state.boxClicked(field, ticked != 0) : FormChanges{});
}

const EventResult* valdrek_background_clicked() { return answer(state.backgroundClicked()); }

// The clipboard's text fills the whole form in one pass, or changes nothing.
const EventResult* valdrek_paste_ship()
{
    const ShipPaste paste = pasteShip(state.request(), input);
    const FormChanges changes = paste.wanted ? state.enter(*paste.wanted) : FormChanges{};
    return answer(changes, describePaste(paste));
}

// The text of a text or list field, for showing a value the rules wrote.
const Text* valdrek_field_text(std::uint32_t field)
{
    const std::string* text = field < kFieldCount ? textOf(state.request(), kFieldTable[field]) : nullptr;
    fieldText = text ? view(*text) : Text{"", 0};
    return &fieldText;
}

} // extern "C"
