// Random sessions of user actions on the real window, checked after every
// action against the reference model. A failure prints the seed of its session;
// VALDREK_MODEL_SEED=<seed> replays it as the first session.

#include "check_box.h"
#include "drop_down.h"
#include "form_reading.h"
#include "script_box.h"
#include "single_line_edit.h"
#include "test_data.h"
#include "window_driver.h"
#include "window_model.h"

#include <QLabel>

#include <QComboBox>
#include <QLocale>
#include <QTest>

#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace valdrek::model {
namespace {

// Each session runs 400 steps on a fresh window and model, with seeds that follow one another.
constexpr int kSessions = 25;
constexpr int kStepsPerSession = 400;
// Example: typing into a 41-character text becomes three backspaces instead, so texts stay near
// this length.
constexpr int kLongText = 40; // beyond this, sessions shorten texts rather than grow them
// Expected entry counts of Combo1, Combo2 and Combo3. They are checked after every step, so
// typing, Enter or Escape must never add or drop an entry.
constexpr std::array<int, 3> kListSizes = {11, 5, 6};

using test::kCoordinateWords;
using test::kDropDownWords;

// Decoded from UTF-8 so the multi-byte letter is one QChar and randomText never picks half of it.
const QString kAlphabet = QString::fromUtf8(test::kTypedAlphabet);

// Makes line breaks visible in failure reports, where the script texts end lines with CR LF.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string utf8(const QString& text) { return text.toStdString(); }
QString qt(const std::string& text) { return QString::fromStdString(text); }

// Holds one random generator, the window driver and the model. Each step applies the same action
// to both driver and model, and differences compares them afterwards. The model decides which
// inputs and boxes are enabled and what their text should be before each action.
class Session {
public:
    explicit Session(quint32 seed)
        : random_(seed)
    {
    }

    // Runs one random action on window and model; returns what it did.
    std::string step()
    {
        // The weights sum to 99, so pick falls in 0..98. Example: pick 40 passes clickBox (40 - 30
        // = 10), and 10 < 14 selects typeText.
        struct Choice {
            int weight;
            std::function<std::string()> run;
        };
        const Choice choices[] = {
            {30, [&] { return clickBox(); }},
            {14, [&] { return typeText(); }},
            {6, [&] { return backspace(); }},
            {5, [&] { return replaceText(); }},
            {3, [&] { return clearText(); }},
            {5, [&] { return paste(); }},
            {10, [&] { return typeIntoDropDown(); }},
            {5, [&] { return replaceDropDownText(); }},
            {2, [&] { return pressEnterInDropDown(); }},
            {7, [&] { return pickWithArrow(); }},
            {6, [&] { return pickFromOpenList(); }},
            {4, [&] { return clickBackground(); }},
            {2, [&] { return editOutputByHand(); }},
        };
        int total = 0;
        for (const Choice& choice : choices)
            total += choice.weight;
        int pick = below(total);
        for (const Choice& choice : choices) {
            if (pick < choice.weight)
                return choice.run();
            pick -= choice.weight;
        }
        return {};
    }

    // Every difference between what the model expects and the window shows.
    std::vector<std::string> differences() const
    {
        std::vector<std::string> found;
        auto check = [&](bool same, const std::string& what, const std::string& expected, const std::string& actual) {
            if (!same)
                found.push_back(
                    what + ": expected \"" + escaped(expected) + "\", window has \"" + escaped(actual) + "\"");
        };
        auto flag = [](bool value) { return std::string(value ? "true" : "false"); };

        const WindowState& expected = model_.state();
        // The window's state is read through the same WindowState shape, so one loop compares
        // every text and tick.
        const WindowState actual = observe();
        for (std::size_t i = 0; i < kInputCount; ++i)
            check(expected.texts[i] == actual.texts[i], std::string("text of ") + kInputNames[i], expected.texts[i],
                actual.texts[i]);
        for (std::size_t i = 0; i < kBoxCount; ++i) {
            const std::string box = kBoxNames[i];
            check(expected.ticked[i] == actual.ticked[i], box + " ticked", flag(expected.ticked[i]),
                flag(actual.ticked[i]));
            // The enabled state is read from the widget itself, because WindowState only carries
            // the two box flags that can change.
            const bool enabled = checkBox(i).isEnabled();
            check(model_.isBoxEnabled(i) == enabled, box + " enabled", flag(model_.isBoxEnabled(i)), flag(enabled));
        }
        for (const ControlId control : kOrderControls) {
            const bool enabled = controls()[control]->isEnabled();
            check(expected.orderControlsEnabled == enabled, std::string(formName(control)) + " enabled",
                flag(expected.orderControlsEnabled), flag(enabled));
        }
        check(expected.targetCaption == actual.targetCaption, "Label4 caption", expected.targetCaption,
            actual.targetCaption);
        // After a hand edit, the model cannot know the output text, so the outputs are compared
        // again only after the next pass.
        if (!expected.outputsEditedByHand) {
            check(expected.regload == actual.regload, "regline", expected.regload, actual.regload);
            check(expected.ship == actual.ship, "Text1", expected.ship, actual.ship);
        }
        for (std::size_t i = 0; i < kListSizes.size(); ++i) {
            // The drop-downs follow one another in Input, so Combo1 + i walks Combo1, Combo2 and
            // Combo3.
            const auto input = static_cast<Input>(static_cast<std::size_t>(Input::Combo1) + i);
            const int size = dropDown(input).count();
            check(size == kListSizes[i], "entries in " + name(input), std::to_string(kListSizes[i]),
                std::to_string(size));
        }
        return found;
    }

private:
    const FormControls& controls() const { return driver_.controls(); }

    // The model's inputs and boxes, found in the window by the form's names for them.
    QWidget& inputWidget(Input input) const { return testing::controlNamed(controls(), name(input)); }
    QComboBox& dropDown(Input input) const { return testing::controlNamed<QComboBox>(controls(), name(input)); }
    QLineEdit& textBox(Input input) const { return testing::controlNamed<QLineEdit>(controls(), name(input)); }
    CheckBox& checkBox(std::size_t box) const { return testing::controlNamed<CheckBox>(controls(), kBoxNames[box]); }

    // What the window shows now, in the model's terms.
    WindowState observe() const
    {
        WindowState state;
        for (std::size_t i = 0; i < kInputCount; ++i) {
            const auto input = static_cast<Input>(i);
            // Drop-downs are read through currentText, which gives the edit field's text even when
            // it matches no entry.
            state.texts[i] = utf8(isDropDown(input) ? dropDown(input).currentText() : textBox(input).text());
        }
        for (std::size_t i = 0; i < kBoxCount; ++i)
            state.ticked[i] = checkBox(i).isChecked();
        state.indieBoxEnabled = controls().indieTextures->isEnabled();
        state.hulkBoxEnabled = controls().hulk->isEnabled();
        state.orderControlsEnabled = controls().order->isEnabled();
        state.targetCaption = utf8(controls().targetCaption->text());
        state.regload = utf8(controls().regloadText->scriptText());
        state.ship = utf8(controls().shipText->scriptText());
        return state;
    }

    // Uniform in 0..bound-1, so bound must be at least 1. The enabled lists are never empty
    // because most boxes and inputs cannot be disabled.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    // Example: chance(30) is true for 30 of the 100 values 0..99.
    bool chance(int percent) { return below(100) < percent; }
    template <std::size_t N> const char* oneOf(const char* const (&words)[N]) { return words[below(int(N))]; }

    QString randomText(int minLength, int maxLength)
    {
        QString text;
        // Example: randomText(1, 4) gives 1 + below(4), a length from 1 to 4.
        const int length = minLength + below(maxLength - minLength + 1);
        for (int i = 0; i < length; ++i)
            text += kAlphabet.at(below(int(kAlphabet.size())));
        return text;
    }

    // Reads the model's text, not the window's, so a drifting window shows up as a difference
    // instead of steering the next action.
    QString currentText(Input input) const { return qt(model_.state().texts[static_cast<std::size_t>(input)]); }

    // Only enabled inputs are chosen, since keys sent to a disabled widget would change nothing
    // while the model would still record the edit.
    Input enabledInput(bool dropDown)
    {
        std::vector<Input> candidates;
        for (std::size_t i = 0; i < kInputCount; ++i) {
            const auto input = static_cast<Input>(i);
            if (isDropDown(input) == dropDown && model_.isInputEnabled(input))
                candidates.push_back(input);
        }
        return candidates[std::size_t(below(int(candidates.size())))];
    }

    static std::string name(Input input) { return kInputNames[static_cast<std::size_t>(input)]; }

    // A text change in a text box or an edit field; only text boxes run a pass.
    void textChanged(Input input, const QString& text)
    {
        if (isDropDown(input))
            model_.typeIntoDropDown(input, utf8(text));
        else
            model_.editText(input, utf8(text));
    }

    // Only enabled boxes are clicked: a disabled box ignores the click, but model_.clickBox would
    // still flip it.
    std::string clickBox()
    {
        std::vector<std::size_t> enabled;
        for (std::size_t box = 0; box < kBoxCount; ++box)
            if (model_.isBoxEnabled(box))
                enabled.push_back(box);
        const std::size_t box = enabled[std::size_t(below(int(enabled.size())))];
        driver_.click(checkBox(box));
        model_.clickBox(box);
        return std::string("click ") + kBoxNames[box];
    }

    std::string typeText()
    {
        const Input input = enabledInput(false);
        const QString old = currentText(input);
        if (old.size() > kLongText)
            return backspaceIn(input, 3);
        // Relies on coordx, coordy and coordz being adjacent in Input.
        const bool coordinate = input >= Input::coordx && input <= Input::coordz;
        const QString typed
            = coordinate && chance(30) ? QString::fromLatin1(oneOf(kCoordinateWords)) : randomText(1, 4);
        // A typed text of zero length would change nothing, so a backspace is done instead.
        if (typed.isEmpty())
            return backspaceIn(input, 1);
        driver_.typeAtEnd(inputWidget(input), typed);
        model_.editText(input, utf8(old + typed));
        return "type \"" + utf8(typed) + "\" at the end of " + name(input);
    }

    std::string backspace() { return backspaceIn(enabledInput(chance(30)), 1 + below(3)); }

    // Example: "abc" with five backspaces gives left(max(0, -2)), which is "". When the text was
    // already empty, nothing changes and the model is not told, so no pass runs.
    std::string backspaceIn(Input input, int count)
    {
        const QString old = currentText(input);
        driver_.backspaceAtEnd(inputWidget(input), count);
        if (!old.isEmpty())
            textChanged(input, old.left(std::max<qsizetype>(0, old.size() - count)));
        return std::to_string(count) + " backspace(s) at the end of " + name(input);
    }

    std::string replaceText()
    {
        const Input input = enabledInput(false);
        // Coordinate words go into any text box here, including the name fields, to test the rules
        // with number-like text everywhere.
        const QString typed = chance(40) ? QString::fromLatin1(oneOf(kCoordinateWords)) : randomText(1, 6);
        driver_.typeOver(inputWidget(input), typed);
        model_.editText(input, utf8(typed));
        return "select all of " + name(input) + " and type \"" + utf8(typed) + "\"";
    }

    std::string clearText()
    {
        const Input input = enabledInput(chance(30));
        // Deleting an already empty text is no change, so the model is told only when there was
        // text, and no pass runs otherwise.
        const bool hadText = !currentText(input).isEmpty();
        driver_.typeOver(inputWidget(input), {});
        if (hadText)
            textChanged(input, {});
        return "select all of " + name(input) + " and delete";
    }

    std::string paste()
    {
        const Input input = enabledInput(chance(30));
        const QString firstLine = randomText(1, 5);
        // Both break styles are tried; either way, the model expects only the text before the
        // first break to arrive.
        const QString breaks[] = {QStringLiteral("\r\n"), QStringLiteral("\n")};
        QString clipboard = firstLine;
        // Adds one or two more lines, each possibly empty, after the first line.
        for (int line = 0, lines = 1 + below(2); line < lines; ++line)
            clipboard += breaks[below(2)] + randomText(0, 5);
        const QString old = currentText(input);
        if (old.size() > kLongText)
            return backspaceIn(input, 5);
        driver_.pasteAtEnd(inputWidget(input), clipboard);
        // Example: pasting "ab\r\ncd" at the end of "x" is expected to leave "xab".
        textChanged(input, old + firstLine);
        return "paste \"" + escaped(utf8(clipboard)) + "\" at the end of " + name(input);
    }

    std::string typeIntoDropDown()
    {
        const Input input = enabledInput(true);
        const QString old = currentText(input);
        if (old.size() > kLongText)
            return backspaceIn(input, 3);
        const QString typed = randomText(1, 3);
        driver_.typeAtEnd(inputWidget(input), typed);
        model_.typeIntoDropDown(input, utf8(old + typed));
        return "type \"" + utf8(typed) + "\" at the end of " + name(input);
    }

    std::string replaceDropDownText()
    {
        const Input input = enabledInput(true);
        const QString word = QString::fromLatin1(oneOf(kDropDownWords));
        // The word list can yield an empty word; that case becomes a clear of a freshly chosen
        // input.
        if (word.isEmpty())
            return clearText();
        driver_.typeOver(inputWidget(input), word);
        model_.typeIntoDropDown(input, utf8(word));
        return "select all of " + name(input) + " and type \"" + utf8(word) + "\"";
    }

    // The model is unchanged: Enter in an edit field must neither run a pass nor add an entry, and
    // the list sizes check the latter.
    std::string pressEnterInDropDown()
    {
        const Input input = enabledInput(true);
        driver_.pressEnter(inputWidget(input));
        return "press Enter in " + name(input);
    }

    std::string pickWithArrow()
    {
        const Input input = enabledInput(true);
        const bool down = chance(50);
        QComboBox& box = dropDown(input);
        // Worked out before the key press moves currentIndex. It is used only when the driver
        // reports a move, so pressing Up at row 0 leaves the model untouched.
        const int next = box.currentIndex() + (down ? 1 : -1);
        if (driver_.pickWithArrow(box, down))
            model_.pickEntry(input, utf8(box.itemText(next)));
        return std::string("press ") + (down ? "Down" : "Up") + " in " + name(input);
    }

    std::string pickFromOpenList()
    {
        const Input input = enabledInput(true);
        QComboBox& box = dropDown(input);
        const int row = below(box.count());
        // In 15% of cases the list is closed with Escape. The model is then unchanged, so the
        // window must keep the text it had.
        const bool confirm = chance(85);
        driver_.pickFromOpenList(box, row, confirm);
        if (confirm)
            model_.pickEntry(input, utf8(box.itemText(row)));
        return std::string(confirm ? "pick \"" : "open the list, go to \"") + utf8(box.itemText(row)) + "\" in "
            + name(input) + (confirm ? "" : " and close it");
    }

    std::string clickBackground()
    {
        driver_.clickBackground();
        model_.clickBackground();
        return "click the window's background";
    }

    std::string editOutputByHand()
    {
        const bool shipBox = chance(50);
        // The typed text is random and not recorded; the model only marks both outputs as unknown.
        driver_.typeIntoOutput(shipBox ? *controls().shipText : *controls().regloadText, randomText(1, 3));
        model_.editOutputByHand();
        return std::string("type into ") + (shipBox ? "Text1" : "regline");
    }

    // Declared before driver_ and model_, so it is constructed first. The window is built inside
    // Session's constructor, which the test guards against exceptions.
    std::mt19937 random_;
    testing::WindowDriver driver_;
    WindowModel model_;
};

// The offscreen platform warns on every opened list that it cannot raise
// windows or grab the keyboard; neither matters here.
QtMessageHandler defaultHandler = nullptr;
// Drops only the offscreen platform's "does not support" warnings and passes every other message
// to the handler that was installed before.
void quietPlatformHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    defaultHandler(type, context, message);
}

// An unset or non-numeric variable gives 20261. Example: VALDREK_MODEL_SEED=7 runs seeds 7 to 31,
// with 7 first.
quint32 baseSeed()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("VALDREK_MODEL_SEED").toUInt(&ok);
    return ok ? seed : 20261;
}

} // namespace

class WindowModelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Makes QLocale's default the C locale whatever the machine's settings are.
        QLocale::setDefault(QLocale::c());
        defaultHandler = qInstallMessageHandler(quietPlatformHandler);
    }

    void randomSessionsMatchTheModel_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 i = 0; i < kSessions; ++i) {
            const quint32 seed = baseSeed() + i;
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
        }
    }

    void randomSessionsMatchTheModel()
    {
        QFETCH(quint32, seed);
        // Constructing a Session builds the window, which can throw. The optional lets the failure
        // be reported with QFAIL instead of escaping the test function.
        std::optional<Session> opened;
        try {
            opened.emplace(seed);
        } catch (const std::exception& error) {
            QFAIL(error.what());
        }
        Session& session = *opened;
        // Keeps the last 12 actions for the report; older ones are dropped after each step.
        std::deque<std::string> recent;
        for (int step = 1; step <= kStepsPerSession; ++step) {
            std::vector<std::string> differences;
            // An exception from the driver becomes a difference, so it is reported with the seed
            // and recent actions like any mismatch.
            try {
                recent.push_back(session.step());
                differences = session.differences();
            } catch (const std::exception& error) {
                differences.push_back(std::string("the window could not be worked: ") + error.what());
            }
            if (recent.size() > 12)
                recent.pop_front();
            if (differences.empty())
                continue;
            std::string report = "seed " + std::to_string(seed) + " (replay: VALDREK_MODEL_SEED=" + std::to_string(seed)
                + "), step " + std::to_string(step) + "\nlast actions:\n";
            for (const std::string& action : recent)
                report += "  " + action + "\n";
            report += "differences:\n";
            for (const std::string& difference : differences)
                report += "  " + difference + "\n";
            // The session stops at its first failing step, so the report describes the first
            // divergence.
            QFAIL(report.c_str());
        }
    }
};

} // namespace valdrek::model

QTEST_MAIN(valdrek::model::WindowModelTest)
#include "window_model_test.moc"
