/*
 * Qt Test cases for the form's one-line inputs, both text boxes and the edit fields of editable
 * drop-downs. They check that pasted or dropped text keeps only its first line, that typed line
 * and paragraph separators insert nothing, and that a paste or input-method commit past the length
 * limit is cut or refused at a whole character. Each case picks an input by its field-table row
 * through editField, drives it with simulated clipboard, key, drag or input-method events, then
 * checks the widget text or the script from form->ship(). init clicks the insert-order button
 * before every case, which is why the expected script ends in an ORDER line.
 */
#include "field_table.h"
#include "form_fixture.h"

#include "single_line_edit.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>

namespace {

// Inputs by their rows of the field table.
constexpr int kShipName = int(valdrek::fieldIndex(&valdrek::ShipRequest::shipName));
constexpr int kSceneName = int(valdrek::fieldIndex(&valdrek::ShipRequest::sceneName));
constexpr int kCoordX = int(valdrek::fieldIndex(&valdrek::ShipRequest::coordX));
constexpr int kShipType = int(valdrek::fieldIndex(&valdrek::ShipRequest::shipType));
constexpr int kAllegiance = int(valdrek::fieldIndex(&valdrek::ShipRequest::allegiance));

// The one-line edit the author types a field into: a text box, or a drop-down's edit field.
QLineEdit* editField(const valdrek::FormControls& controls, int row)
{
    // The row's control id indexes the form's controls, so any table row maps to its widget
    // whatever kind it is.
    QWidget* input = controls[valdrek::kFieldTable[std::size_t(row)].control];
    // qobject_cast gives null for other types, so a control that is neither a drop-down nor a line
    // edit yields null.
    if (auto* dropDown = qobject_cast<QComboBox*>(input))
        return dropDown->lineEdit();
    return qobject_cast<QLineEdit*>(input);
}

} // namespace

class SingleLineTest : public valdrek::testing::FormTest {
    Q_OBJECT

private slots:
    void init()
    {
        FormTest::init();
        form->click(*controls().insertOrder); // enables the order drop-down and the target box
    }

    void pasteKeepsTheFirstLine_data()
    {
        QTest::addColumn<int>("input"); // a row of the field table
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("inserted");
        // One row per field whose kind is not Box, named by its form name, each pasting two CR
        // LF-ended lines and expecting only the first.
        for (std::size_t row = 0; row < valdrek::kFieldCount; ++row) {
            const valdrek::FieldDefinition& field = valdrek::kFieldTable[row];
            if (field.kind != valdrek::FieldKind::Box)
                QTest::newRow(valdrek::controlTable()[valdrek::indexOf(field.control)].formName)
                    << int(row) << "ab\r\ncd\r\n"
                    << "ab";
        }
        QTest::newRow("line feed alone") << kShipName << "ab\ncd"
                                         << "ab";
        QTest::newRow("carriage return alone") << kShipName << "ab\rcd"
                                               << "ab";
        // Every other character that ends a line or a paragraph counts as a line break too.
        for (const char16_t separator : {u'\v', u'\f', u'\x1c', u'\x1d', u'\x1e', u'\x85', u'\u2028', u'\u2029'})
            QTest::addRow("U+%04X", unsigned(separator)) << kShipName << QStringLiteral("ab") + QChar(separator) + "cd"
                                                         << "ab";
        QTest::newRow("line separator in a drop-down") << kAllegiance << QStringLiteral("ab\u2028cd") << "ab";
        QTest::newRow("paragraph separator in a coordinate") << kCoordX << QStringLiteral("ab\u2029cd") << "ab";
        // An empty first line inserts nothing, so the text is unchanged and the cursor stays at
        // `at`.
        QTest::newRow("empty first line") << kShipName << "\r\nab"
                                          << "";
        QTest::newRow("one line") << kShipName << "ab"
                                  << "ab";
    }

    void pasteKeepsTheFirstLine()
    {
        QFETCH(int, input);
        QFETCH(QString, pasted);
        QFETCH(QString, inserted);
        QLineEdit* edit = editField(controls(), input);
        const QString before = edit->text();
        QApplication::clipboard()->setText(pasted);
        // Pasting after the first character, when there is one, checks that both sides of the
        // insertion survive; e.g. "xyz" with "ab" pasted at 1 must become "xabyz" with the cursor
        // at 3.
        const int at = before.isEmpty() ? 0 : 1;
        edit->setFocus();
        edit->setCursorPosition(at);

        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(edit->text(), before.left(at) + inserted + before.mid(at));
        QCOMPARE(edit->cursorPosition(), at + inserted.size());
    }

    void dropKeepsTheFirstLine_data()
    {
        QTest::addColumn<int>("input"); // a row of the field table
        QTest::addColumn<QString>("dropped");
        QTest::newRow("text box") << kShipName << QStringLiteral("ab\r\ncd");
        QTest::newRow("drop-down") << kShipType << QStringLiteral("ab\r\ncd");
        QTest::newRow("line separator") << kSceneName << QStringLiteral("ab\u2028cd");
        QTest::newRow("paragraph separator") << kAllegiance << QStringLiteral("ab\u2029cd");
    }

    void dropKeepsTheFirstLine()
    {
        QFETCH(int, input);
        QFETCH(QString, dropped);
        QLineEdit* edit = editField(controls(), input);
        const QString before = edit->text();
        QMimeData dragged;
        dragged.setText(dropped);
        // Two pixels in from the right edge and halfway down, so the drop lands after the existing
        // text and the result is the old text followed by the first line.
        const QPoint end(edit->width() - 2, edit->height() / 2);

        // Enter, move and drop are sent in the order a real drag delivers them, each with a copy
        // action and the left button held.
        QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &move);
        QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &drop);

        QCOMPARE(edit->text(), before + QStringLiteral("ab"));
    }

    void typedSeparatorInsertsNothing_data()
    {
        QTest::addColumn<int>("input"); // a row of the field table
        QTest::newRow("text box") << kShipName;
        QTest::newRow("drop-down") << kShipType;
    }

    void typedSeparatorInsertsNothing()
    {
        QFETCH(int, input);
        QLineEdit* edit = editField(controls(), input);
        // Emptying the field first makes the expected text exactly the typed letters.
        form->typeOver(*edit, "");
        // Keys whose text is the character itself, as a keyboard layout with a key for each sends them.
        for (const QChar c : QStringLiteral("ab\u2028cd\u2029"))
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Both separators are left out and typing goes on after them, so "cd" lands right after
        // "ab".
        QCOMPARE(edit->text(), QStringLiteral("abcd"));
    }

    void pastedShipNameKeepsTheScriptLineWhole_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("CR LF") << QStringLiteral("Ark\r\nRoyal");
        QTest::newRow("line separator") << QStringLiteral("Ark\u2028Royal");
        QTest::newRow("paragraph separator") << QStringLiteral("Ark\u2029Royal");
    }

    void pastedShipNameKeepsTheScriptLineWhole()
    {
        QFETCH(QString, pasted);
        QApplication::clipboard()->setText(pasted);
        form->typeOver(*controls().shipName, "");
        QTest::keyClick(controls().shipName, Qt::Key_V, Qt::ControlModifier);
        // Only "Ark" reaches the quoted ship name, so the second line never splits the CREATE_SHIP
        // line; the ORDER line is there because init clicked the insert-order button.
        QCOMPARE(form->ship(),
            QStringLiteral("CREATE_SHIP  Dreadnt,CorvetteMd,\"Ark\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
                           "#INCLUDE     corvette.shp\r\n"
                           "\r\n"
                           "ORDER  1,0,LASTSHIP,\"FixedAttack\",0,0,50,50,0\r\n"));
    }

    // A paste longer than a line edit holds is cut after the last whole
    // character that fits: 32,767 UTF-16 units hold 16,383 rockets, not 16,383
    // and a half, which the script would show as "?".
    void pasteIsCutAtAWholeCharacter_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("pasted");
        QTest::addColumn<int>("kept");
        // A rocket is two UTF-16 units, so 16,384 of them need 32,768 units and one is dropped.
        QTest::newRow("surrogate pair") << QStringLiteral("\U0001F680") << 16384 << 16383;
        QTest::newRow("combining mark") << QStringLiteral("e\u0301") << 16384 << 16383;
        // Three units each: 10,923 need 32,769 units, while 10,922 fit in 32,766.
        QTest::newRow("two combining marks") << QStringLiteral("a\u0323\u0302") << 10923 << 10922;
        // A flag is two surrogate pairs, four units: 8,192 need 32,768, while 8,191 fit in 32,764.
        QTest::newRow("flag") << QStringLiteral("\U0001F1EB\U0001F1F7") << 8192 << 8191;
        // Two pairs plus a joiner make five units: 6,554 need 32,770, while 6,553 fit in 32,765.
        QTest::newRow("joined emoji") << QStringLiteral("\U0001F469\u200D\U0001F680") << 6554 << 6553;
        // 16,383 two-unit characters take 32,766 units, inside the limit, so nothing is cut.
        QTest::newRow("fits exactly") << QStringLiteral("e\u0301") << 16383 << 16383;
    }

    void pasteIsCutAtAWholeCharacter()
    {
        QFETCH(QString, character);
        QFETCH(int, pasted);
        QFETCH(int, kept);
        QApplication::clipboard()->setText(character.repeated(pasted));
        form->typeOver(*controls().shipName, "");
        QTest::keyClick(controls().shipName, Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(controls().shipName->text(), character.repeated(kept));
        const QString ship = form->ship();
        // The kept text must reach the script whole, between its quotes, followed by the default
        // type and allegiance.
        QVERIFY(ship.startsWith(QStringLiteral("CREATE_SHIP  Dreadnt,CorvetteMd,\"") + character.repeated(kept)
            + QStringLiteral("\",CORVETTE,NAVY,")));
        // Neither '?' nor U+FFFD may appear anywhere, so no half character reached the script.
        QVERIFY(!ship.contains(u'?'));
        QVERIFY(!ship.contains(QChar::ReplacementCharacter));
    }

    // Near the limit, a character typed through an input method that no
    // longer fits is left out whole; the text before and after it stays.
    void typedCharacterBeyondTheLimitIsLeftOutWhole()
    {
        QLineEdit* edit = controls().shipName;
        // One unit short of the limit leaves room for a single UTF-16 unit: the two-unit rocket is
        // refused whole, while the one-unit "y" fits.
        const QString full = QStringLiteral("x").repeated(valdrek::SingleLineEdit::kLongestText - 1);
        edit->setText(full);
        edit->setFocus();
        edit->setCursorPosition(10);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("\U0001F680"));
        QApplication::sendEvent(edit, &commit);
        QCOMPARE(edit->text(), full);

        commit.setCommitString(QStringLiteral("y"));
        QApplication::sendEvent(edit, &commit);
        // The cursor set to 10 still holds after the refused commit, so "y" goes in at 10.
        QCOMPARE(edit->text(), full.left(10) + u'y' + full.mid(10));
    }

    void combiningMarksOnATextAtTheLimitKeepItsLastLetter()
    {
        QLineEdit* edit = controls().shipName;
        // full is exactly kLongestText units; the field holds one unit less until the typed 'e'
        // fills it.
        const QString full = QStringLiteral("x").repeated(valdrek::SingleLineEdit::kLongestText - 1) + u'e';
        edit->setText(full.left(full.size() - 1));
        edit->setCursorPosition(edit->text().size());
        QTest::keyClick(edit, Qt::Key_E);
        // The two combining marks need two more units on a field already at its limit; refusing
        // them must not cost the 'e' they would sit on.
        QApplication::clipboard()->setText(QStringLiteral("\u0301\u0302"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), full);
    }
};

QTEST_MAIN(SingleLineTest)
#include "single_line_test.moc"
