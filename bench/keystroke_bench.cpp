// Time from one key pressed in `coordx` to both output boxes rewritten, on the
// real window (offscreen unless QT_QPA_PLATFORM says otherwise). Reports the
// median and the 95th percentile, first for the pass alone (the key event runs
// it synchronously), then including the repaint that follows. Then, as the
// floor under the full inputs, the same keys in a lone line edit as full.
//
// usage: keystroke_bench [KEYS_WITH_DEFAULT_CONTENT [KEYS_WITH_FULL_INPUTS]]

#include "check_box.h"
#include "drop_down.h"
#include "field_table.h"
#include "script_box.h"
#include "single_line_edit.h"
#include "window_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLongest = 32767; // a line edit's own limit

struct Timings {
    std::vector<double> pass;
    std::vector<double> passAndRepaint;
};

double microseconds(Clock::duration duration) { return std::chrono::duration<double, std::micro>(duration).count(); }

double percentile(std::vector<double> values, double fraction)
{
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Alternates Backspace and a digit at the end of the box, so that every key
// changes the text and the text never outgrows the line edit's limit.
Timings typeKeys(QLineEdit& coordx, const std::function<QString()>& output, int keys)
{
    coordx.setFocus();
    QTest::keyClick(&coordx, Qt::Key_End);
    QApplication::processEvents();

    Timings timings;
    const QString before = output();
    for (int key = 0; key < keys; ++key) {
        const bool erase = key % 2 == 0;
        const Clock::time_point start = Clock::now();
        QTest::keyClick(&coordx, erase ? Qt::Key_Backspace : Qt::Key_5);
        const Clock::time_point passed = Clock::now();
        QApplication::processEvents();
        const Clock::time_point repainted = Clock::now();
        timings.pass.push_back(microseconds(passed - start));
        timings.passAndRepaint.push_back(microseconds(repainted - start));
        if (key == 0 && output() == before)
            throw std::runtime_error("a key did not change the output");
    }
    return timings;
}

void report(const char* title, const Timings& timings, qsizetype outputCharacters)
{
    std::printf("%s (%zu keys, %lld characters of output)\n", title, timings.pass.size(),
        static_cast<long long>(outputCharacters));
    std::printf("  key to both boxes rewritten:  median %9.1f us   p95 %9.1f us\n", percentile(timings.pass, 0.5),
        percentile(timings.pass, 0.95));
    std::printf("  same, with the repaint:       median %9.1f us   p95 %9.1f us\n",
        percentile(timings.passAndRepaint, 0.5), percentile(timings.passAndRepaint, 0.95));
}

void measure(const char* title, const std::function<void(const valdrek::FormControls&)>& prepare, int keys)
{
    valdrek::testing::WindowDriver driver;
    const valdrek::FormControls& form = driver.controls();
    prepare(form);
    QApplication::processEvents();
    const auto ship = [&] { return form.shipText->scriptText(); };
    typeKeys(*form.coordX, ship, 2); // warm-up
    const Timings timings = typeKeys(*form.coordX, ship, keys);
    report(title, timings, form.shipText->scriptText().size() + form.regloadText->scriptText().size());
}

QString filled(const QString& pattern)
{
    QString full;
    while (full.size() < kLongest)
        full += pattern;
    full.truncate(kLongest);
    return full;
}

// The floor under the full window's figures: the same keys in a lone line edit
// of the same size holding 32,767 characters, which Qt lays out whole on every
// change and paints, with no output box at all.
void measureLoneLineEdit(const char* title, const QString& pattern, int keys)
{
    QWidget window;
    window.resize(614, 507);
    QLineEdit box(&window);
    box.setGeometry(424, 392, 73, 19);
    box.setText(filled(pattern));
    window.show();
    QApplication::processEvents();
    const auto text = [&] { return box.text(); };
    typeKeys(box, text, 2);
    report(title, typeKeys(box, text, keys), 0);
}

void defaultContent(const valdrek::FormControls&) { }

// Every text box and every drop-down's edit field at the line edit's limit,
// with every box ticked but the player's ship and the hulk, so that every
// line of both texts is written.
void fillEveryInput(const valdrek::FormControls& form, const QString& pattern)
{
    const QString full = filled(pattern);
    for (const valdrek::FieldDefinition& field : valdrek::kFieldTable) {
        QWidget* control = form[field.control];
        switch (field.kind) {
        case valdrek::FieldKind::Box:
            // The player's ship takes no order; a hulk has no include line.
            if (field.control != valdrek::ControlId::playerShip && field.control != valdrek::ControlId::hulk)
                qobject_cast<valdrek::CheckBox*>(control)->setChecked(true);
            break;
        case valdrek::FieldKind::Text:
            qobject_cast<valdrek::SingleLineEdit*>(control)->setText(full);
            break;
        case valdrek::FieldKind::List:
            qobject_cast<valdrek::DropDown*>(control)->setEditText(full);
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    valdrek::testing::pinLocale();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int defaultKeys = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int fullKeys = argc > 2 ? std::atoi(argv[2]) : 20;
    try {
        measure("Default content", defaultContent, defaultKeys);
        // Words give the output boxes places to wrap; one unbroken run of digits gives none.
        measure(
            "Every input filled to 32,767 characters of words",
            [](const valdrek::FormControls& form) { fillEveryInput(form, QStringLiteral("Dreadnaught CNV-301 ")); },
            fullKeys);
        measure(
            "Every input filled to 32,767 digits",
            [](const valdrek::FormControls& form) { fillEveryInput(form, QStringLiteral("7")); }, fullKeys);
        measureLoneLineEdit("For comparison, a lone line edit of 32,767 characters of words",
            QStringLiteral("Dreadnaught CNV-301 "), fullKeys);
        measureLoneLineEdit("For comparison, a lone line edit of 32,767 digits", QStringLiteral("7"), fullKeys);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "keystroke_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
