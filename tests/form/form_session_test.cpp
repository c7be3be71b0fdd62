// Long random sessions of the author's events, played on the form's rules and
// on the reference model, which was written apart from them: after every
// event both must show the same texts, ticks, enabled states, caption and
// output. A failure prints the seed and the events that led to it.

#include "form_state.h"
#include "test_data.h"
#include "window_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace valdrek {
namespace {

using model::Input;
using model::WindowModel;
using model::WindowState;

// kLongText caps random typing: once a text is longer than this, an append clears it instead, so
// texts stay short over kEvents events.
constexpr int kEvents = 100'000;
constexpr std::size_t kLongText = 24;

// The model names its inputs and boxes by position and by the form's names
// for them; the form's state takes field rows.
constexpr ControlId controlNamed(std::string_view formName)
{
    // A ControlId is the position of its row in kControls. In constant evaluation, a name that is
    // not found reaches the throw and fails the build instead of yielding an id.
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kControls[i].formName == formName)
            return static_cast<ControlId>(i);
    }
    throw std::invalid_argument("the form has no control of this name");
}

// Keeps the names' order, so entry i matches the model's input or box number i.
template <std::size_t Count> constexpr std::array<ControlId, Count> controlsNamed(const char* const (&names)[Count])
{
    std::array<ControlId, Count> controls{};
    for (std::size_t i = 0; i < Count; ++i)
        controls[i] = controlNamed(names[i]);
    return controls;
}

constexpr auto kInputControls = controlsNamed(model::kInputNames);
constexpr auto kBoxControls = controlsNamed(model::kBoxNames);

// The row index is the distance from the table's start; fieldOf must not be null, so only controls
// that have a field are passed.
std::size_t fieldRow(ControlId control) { return static_cast<std::size_t>(fieldOf(control) - kFieldTable.data()); }

// Drives the reference model and the FormState with the same event at each step; a seed fixes the
// whole sequence.
class Session {
public:
    explicit Session(std::uint32_t seed)
        : random_(seed)
    {
    }

    std::string step()
    {
        // Weights out of 100: box click 35, text edit 25, typing into a drop-down 15, picking an
        // entry 20, background click 5.
        const int roll = below(100);
        if (roll < 35)
            return clickBox();
        if (roll < 60)
            return editText();
        if (roll < 75)
            return typeIntoDropDown();
        if (roll < 95)
            return pickEntry();
        model_.clickBackground();
        form_.backgroundClicked();
        return "click the background";
    }

    // Every difference between the model and the form.
    std::vector<std::string> differences() const
    {
        std::vector<std::string> found;
        // Records a description of each value where the two sides differ, instead of stopping at
        // the first.
        const auto check = [&](bool same, const std::string& what) {
            if (!same)
                found.push_back(what);
        };
        const WindowState& expected = model_.state();
        const ShipRequest& request = form_.request();
        // Each model input is read from the request through the field of the matching control.
        for (std::size_t i = 0; i < model::kInputCount; ++i) {
            const std::string& text = *textOf(request, *fieldOf(kInputControls[i]));
            check(text == expected.texts[i], std::string(formName(kInputControls[i])) + " holds \"" + text + '"');
        }
        for (std::size_t i = 0; i < model::kBoxCount; ++i) {
            check(*boxOf(request, *fieldOf(kBoxControls[i])) == expected.ticked[i],
                std::string(formName(kBoxControls[i])) + " tick");
            check(form_.isEnabled(kBoxControls[i]) == model_.isBoxEnabled(i),
                std::string(formName(kBoxControls[i])) + " enabled");
        }
        // The model keeps one enabled flag for all the order controls, so each of them is compared
        // with it.
        for (const ControlId control : kOrderControls)
            check(
                form_.isEnabled(control) == expected.orderControlsEnabled, std::string(formName(control)) + " enabled");
        check(form_.targetCaption() == expected.targetCaption, "caption \"" + form_.targetCaption() + '"');
        check(form_.texts().regload == expected.regload, "regload text:\n" + form_.texts().regload);
        check(form_.texts().ship == expected.ship, "ship text:\n" + form_.texts().ship);
        return found;
    }

private:
    // Uniform over 0 to bound - 1.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    template <std::size_t N> const char* oneOf(const char* const (&words)[N]) { return words[below(int(N))]; }

    std::string clickBox()
    {
        // Only boxes the model has enabled are clicked.
        std::vector<std::size_t> enabled;
        for (std::size_t box = 0; box < model::kBoxCount; ++box) {
            if (model_.isBoxEnabled(box))
                enabled.push_back(box);
        }
        const std::size_t box = enabled[std::size_t(below(int(enabled.size())))];
        // The new tick is read before the model takes the click, because afterwards the model
        // already holds it.
        const bool ticked = !model_.state().ticked[box];
        model_.clickBox(box);
        form_.boxClicked(fieldRow(kBoxControls[box]), ticked);
        return "click " + std::string(formName(kBoxControls[box]));
    }

    Input enabledInput(bool dropDown)
    {
        std::vector<Input> candidates;
        for (std::size_t i = 0; i < model::kInputCount; ++i) {
            const auto input = static_cast<Input>(i);
            if (model::isDropDown(input) == dropDown && model_.isInputEnabled(input))
                candidates.push_back(input);
        }
        return candidates[std::size_t(below(int(candidates.size())))];
    }

    // The text after a keystroke, a deletion or a paste over everything.
    std::string changedText(const std::string& old)
    {
        // Case 0 removes 1 to 3 characters, never more than the text has ("12" with 3 removed
        // gives ""). Case 1 replaces the text with a coordinate word. Cases 2 and 3 append 1 to 3
        // typed characters, or clear the text once it is longer than kLongText.
        switch (below(4)) {
        case 0:
            return old.substr(0, old.size() - std::min<std::size_t>(old.size(), 1 + below(3)));
        case 1:
            return oneOf(test::kCoordinateWords);
        default: {
            if (old.size() > kLongText)
                return {};
            std::string text = old;
            for (int length = 1 + below(3); length > 0; --length)
                text += oneOf(test::kTypedCharacters);
            return text;
        }
        }
    }

    std::string editText()
    {
        const Input input = enabledInput(false);
        const std::size_t i = static_cast<std::size_t>(input);
        const std::string text = changedText(model_.state().texts[i]);
        // When the edit leaves the text as it was, neither side is sent an event.
        if (text == model_.state().texts[i])
            return "no change in " + std::string(formName(kInputControls[i]));
        model_.editText(input, text);
        form_.textChanged(fieldRow(kInputControls[i]), text);
        return "type \"" + text + "\" into " + std::string(formName(kInputControls[i]));
    }

    std::string typeIntoDropDown()
    {
        const Input input = enabledInput(true);
        const std::size_t i = static_cast<std::size_t>(input);
        // Half the time a known drop-down word is typed; otherwise the current text is edited at
        // random.
        const std::string text = below(2) == 0 ? oneOf(test::kDropDownWords) : changedText(model_.state().texts[i]);
        model_.typeIntoDropDown(input, text);
        form_.editTextTyped(fieldRow(kInputControls[i]), text);
        return "type \"" + text + "\" into " + std::string(formName(kInputControls[i]));
    }

    std::string pickEntry()
    {
        const Input input = enabledInput(true);
        const std::size_t i = static_cast<std::size_t>(input);
        // The entry is drawn from the control's own list in the control table, so only real
        // entries are picked.
        const auto entries = listEntries(controlTable()[indexOf(kInputControls[i])]);
        const std::string entry(entries[std::size_t(below(int(entries.size())))]);
        model_.pickEntry(input, entry);
        form_.entryPicked(fieldRow(kInputControls[i]), entry);
        return "pick \"" + entry + "\" in " + std::string(formName(kInputControls[i]));
    }

    std::mt19937 random_;
    WindowModel model_;
    FormState form_;
};

// A field added to the form and not to the model would otherwise never be
// played or compared, and the session below would still pass.
TEST(FormSession, TheModelKnowsEveryFieldOfTheForm)
{
    for (const FieldDefinition& field : kFieldTable) {
        // A field is known when its control is among the model's inputs or boxes.
        const bool known = std::ranges::find(kInputControls, field.control) != std::end(kInputControls)
            || std::ranges::find(kBoxControls, field.control) != std::end(kBoxControls);
        EXPECT_TRUE(known) << formName(field.control) << " (" << field.column
                           << ") is unknown to the reference model in tests/model: teach it the field's rules";
    }
}

TEST(FormSession, RandomEventsLeaveTheFormAsTheModelHasIt)
{
    // A fixed seed replays the same session on every run. The test stops at the first event with
    // differences, because FAIL() returns from the test.
    constexpr std::uint32_t kSeed = 20261213;
    Session session(kSeed);
    std::vector<std::string> recent;
    for (int event = 0; event < kEvents; ++event) {
        recent.push_back(session.step());
        // Only the last 12 events are kept for the report.
        if (recent.size() > 12)
            recent.erase(recent.begin());
        const std::vector<std::string> differences = session.differences();
        if (!differences.empty()) {
            std::string report
                = "seed " + std::to_string(kSeed) + ", event " + std::to_string(event) + "; last events:\n";
            for (const std::string& line : recent)
                report += "  " + line + '\n';
            for (const std::string& line : differences)
                report += "differs: " + line + '\n';
            FAIL() << report;
        }
    }
}

} // namespace
} // namespace valdrek
