/*
 * Checks how the form marks an input whose text would break the script: a changed text colour, and
 * the problem as both tooltip and accessible description, with the form's own tooltip back once
 * the text is mended. expectOnlyMarked walks all twelve inputs of kInputs, looked up by the form's
 * names, and compares each one with either the marked state or the plain state. Each data row
 * types the bad text and clicks the background so that drop-downs are read, checks the mark, then
 * mends the text the same way. Marking must also leave geometry, focus and the cursor where they
 * were.
 */
#include "form_fixture.h"
#include "form_reading.h"

#include <QAccessible>
#include <QLineEdit>

namespace {

// The inputs, in the order of kInputs.
enum InputIndex { Text2, Text3, Combo1, Combo2, Combo3, Text8, coordx, coordy, coordz, Anglex, Angley, Anglez };

struct Input {
    const char* name;
    const char* toolTip; // the form's own
};

// The order must match InputIndex, because rows pass an InputIndex value straight to inputAt.
constexpr Input kInputs[]{
    {"Text2", "The ships name in the game. Spaces OK."},
    {"Text3", "The ship's name in the script. NO SPACES ALLOWED!"},
    {"Combo1", "Selects the type of ship... No shit!:-)"},
    {"Combo2", "Allegiance - how the ship appears on the contacts list."},
    {"Combo3", "Select Order."},
    {"Text8", "Some orders require a target or navtarget to operate. Insert the target sceneitem here."},
    {"coordx", "The X-coordinate of the ship in meters."},
    {"coordy", "The Y-coordinate of the ship in meters."},
    {"coordz", "The Z-coordinate of the ship in meters."},
    {"Anglex", "Angle X"},
    {"Angley", "Angle Y"},
    {"Anglez", "Angle Z"},
};

// What a screen reader hears as the description; expectOnlyMarked expects the form's tooltip here
// whenever the input is unmarked.
QString heardDescription(QWidget* input)
{
    return QAccessible::queryAccessibleInterface(input)->text(QAccessible::Description);
}

// The colour the text is drawn in: a drop-down draws its edit field's.
QColor textColour(QWidget* input)
{
    if (auto* dropDown = qobject_cast<QComboBox*>(input))
        input = dropDown->lineEdit();
    // The Active group is read, so the colour compared is the one drawn while the window has
    // focus.
    return input->palette().color(QPalette::Active, QPalette::Text);
}

} // namespace

class FieldMarksTest : public valdrek::testing::FormTest {
    Q_OBJECT

    QColor plainText;

    // Found by the form's name for it, as kInputs has it.
    QWidget* inputAt(int index) const { return &valdrek::testing::controlNamed(controls(), kInputs[index].name); }

    // Every input but `marked` (-1: none) shows no mark and its own tooltip.
    void expectOnlyMarked(int marked, const QString& problem)
    {
        for (std::size_t i = 0; i < std::size(kInputs); ++i) {
            const Input& input = kInputs[i];
            QWidget* widget = inputAt(int(i));
            QCOMPARE(widget->objectName(), QString::fromLatin1(input.name));
            const bool isMarked = marked == int(i);
            QCOMPARE(widget->toolTip(), isMarked ? problem : QString::fromUtf8(input.toolTip));
            // The accessible description is set only while marked; for unmarked inputs the check
            // below expects the tooltip to be heard instead.
            QCOMPARE(widget->accessibleDescription(), isMarked ? problem : QString());
            QCOMPARE(heardDescription(widget), isMarked ? problem : QString::fromUtf8(input.toolTip));
            // A mark is detected only as a colour that differs from plainText, whatever that
            // colour is.
            QVERIFY2((textColour(widget) != plainText) == isMarked, input.name);
        }
    }

private slots:
    void init()
    {
        FormTest::init();
        // shipName carries no mark on a fresh window, so its text colour is the plain one that
        // every unmarked input is compared with.
        plainText = controls().shipName->palette().color(QPalette::Active, QPalette::Text);
    }

    void windowOpensWithoutMarks()
    {
        expectOnlyMarked(-1, {});
        // A pass over the opening values must mark nothing either.
        form->clickBackground();
        expectOnlyMarked(-1, {});
    }

    void marksAndClears_data()
    {
        QTest::addColumn<bool>("withOrder");
        QTest::addColumn<int>("input"); // InputIndex
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("mended");
        const auto row = [](const char* tag, bool withOrder, InputIndex input, const char* typed, const char* problem,
                             const char* mended) {
            QTest::newRow(tag) << withOrder << int(input) << QString::fromUtf8(typed) << problem << mended;
        };
        row("decimal comma", false, coordx, "1,5", "A comma splits the script line: use a point: 1.5.", "1.5");
        row("coordinate not a number", false, coordy, "abc",
            "Not a number: type a number of metres, e.g. 1200 or -3.5.", "-3.5");
        row("empty coordinate", false, coordz, "", "The coordinate is empty: type a number of metres, e.g. 0.", "0");
        row("angle with a comma", false, Anglex, "9,5", "A comma splits the script line: use a point: 9.5.", "9.5");
        row("angle not a number", false, Angley, "x", "Not a number: type an angle, e.g. 90.", "90");
        row("empty angle", false, Anglez, "", "The angle is empty: type an angle, e.g. 0.", "0");
        row("scene name with a space", false, Text3, "My Ship",
            "The sceneitem name holds a space, which ends it in the script: use _ instead.", "My_Ship");
        row("empty scene name", false, Text3, "",
            "The sceneitem name is empty: type the name the script knows the ship by, e.g. Dreadnt.", "Dreadnt");
        row("ship name with a quote", false, Text2, "Say \"Hi\"",
            "The ship name holds a double quote, which ends the name early: use ' instead.", "Say 'Hi'");
        row("unknown ship type", false, Combo1, "frigate", "Not a ship type the game knows: pick one from the list.",
            "tug");
        row("unknown allegiance", false, Combo2, "Pirates", "Not an allegiance the game knows: pick one from the list.",
            "COSA");
        row("unknown order", true, Combo3, "Wait", "Not an order the game knows: pick one from the list.", "Drift");
        row("target with a comma", true, Text8, "Base,1",
            "The target sceneitem holds a comma, which splits the script line: leave it out.", "Base1");
    }

    void marksAndClears()
    {
        QFETCH(bool, withOrder);
        QFETCH(int, input);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        QFETCH(QString, mended);
        // Combo3 and Text8 are read only while an order is inserted, so their rows tick
        // insertOrder first.
        if (withOrder)
            form->click(*controls().insertOrder);

        form->typeOver(*inputAt(input), typed);
        form->clickBackground(); // typing into a drop-down waits for the next pass
        expectOnlyMarked(input, problem);

        form->typeOver(*inputAt(input), mended);
        form->clickBackground();
        expectOnlyMarked(-1, {});
    }

    void orderNeedingATargetMarksTheTargetBox()
    {
        form->click(*controls().insertOrder);
        // Approach target needs a target, and the target box is empty on opening, so Text8 gets
        // marked.
        form->pick(*controls().order, QStringLiteral("Approach target"));
        expectOnlyMarked(Text8, QStringLiteral("The order Approach target needs a target: type its sceneitem name."));

        form->click(*controls().insertOrder); // no order, so its target is no longer read
        expectOnlyMarked(-1, {});
    }

    // The mark comes with the keystroke's own pass; the script is written as typed.
    void markComesWithTheTextItMarks()
    {
        controls().coordX->setFocus();
        QTest::keyClick(controls().coordX, Qt::Key_End);
        // Typing at the end keeps the text the author sees; the comma then reaches the ship line
        // as typed while the mark suggests the point form.
        QTest::keyClicks(controls().coordX, QStringLiteral(",5"));
        QCOMPARE(
            heardDescription(controls().coordX), QStringLiteral("A comma splits the script line: use a point: 0.5."));
        QCOMPARE(form->ship(),
            QStringLiteral(
                "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,0,500,000,000,0,0,0\r\n"
                "#INCLUDE     corvette.shp\r\n"
                "\r\n"));
    }

    void markingMovesNothing()
    {
        QList<QRect> geometry;
        const auto all = form->window().findChildren<QWidget*>();
        for (const QWidget* control : all)
            geometry << control->geometry();
        QWidget* focused = controls().coordX;
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_End);

        QTest::keyClicks(focused, QStringLiteral(",5"));
        // Two backspaces remove the comma and the 5, so the mark is cleared and then set again
        // while focus stays put.
        QTest::keyClicks(focused, QStringLiteral("\b\b"));
        QTest::keyClicks(focused, QStringLiteral(",5"));

        QCOMPARE(QApplication::focusWidget(), focused);
        // The cursor is still where typing left it, so re-marking did not replace the text under
        // it.
        QCOMPARE(static_cast<QLineEdit*>(focused)->cursorPosition(), 3);
        // Geometry is compared in findChildren order, as captured before typing, so any control
        // that a mark moved or resized fails.
        for (qsizetype i = 0; i < all.size(); ++i)
            QCOMPARE(all[i]->geometry(), geometry[i]);
        // Tab still leads on to coordy, so the tab order survives marking.
        QTest::keyClick(focused, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls().coordY);
    }
};

QTEST_MAIN(FieldMarksTest)
#include "field_marks_test.moc"
