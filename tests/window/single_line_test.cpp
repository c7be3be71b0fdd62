#include "form_fixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

namespace {

// The twelve inputs as the author types into them: nine boxes, then the
// drop-downs' edit fields.
const char* const kInputNames[] = {
    "Text2", "Text3", "Text8", "coordx", "coordy", "coordz", "Anglex", "Angley", "Anglez", "Combo1", "Combo2", "Combo3"};

QLineEdit* editField(const valdrek::FormControls& controls, int input)
{
    const auto textInputs = controls.textInputs();
    if (input < int(textInputs.size()))
        return textInputs.at(input);
    return controls.dropDowns().at(input - textInputs.size())->lineEdit();
}

} // namespace

class SingleLineTest : public valdrek::testing::FormTest {
    Q_OBJECT

private slots:
    void init()
    {
        FormTest::init();
        form->click(*controls().Check6); // enables the order drop-down and the target box
    }

    void pasteKeepsTheFirstLine_data()
    {
        QTest::addColumn<int>("input"); // see kInputNames
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("inserted");
        for (int input = 0; input < int(std::size(kInputNames)); ++input)
            QTest::newRow(kInputNames[input]) << input << "ab\r\ncd\r\n"
                                              << "ab";
        QTest::newRow("line feed alone") << 0 << "ab\ncd"
                                         << "ab";
        QTest::newRow("carriage return alone") << 0 << "ab\rcd"
                                               << "ab";
        QTest::newRow("empty first line") << 0 << "\r\nab"
                                          << "";
        QTest::newRow("one line") << 0 << "ab"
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
        const int at = before.isEmpty() ? 0 : 1;
        edit->setFocus();
        edit->setCursorPosition(at);

        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(edit->text(), before.left(at) + inserted + before.mid(at));
        QCOMPARE(edit->cursorPosition(), at + inserted.size());
    }

    void dropKeepsTheFirstLine_data()
    {
        QTest::addColumn<int>("input"); // see kInputNames
        QTest::newRow("text box") << 0;
        QTest::newRow("drop-down") << 9;
    }

    void dropKeepsTheFirstLine()
    {
        QFETCH(int, input);
        QLineEdit* edit = editField(controls(), input);
        const QString before = edit->text();
        QMimeData dragged;
        dragged.setText(QStringLiteral("ab\r\ncd"));
        const QPoint end(edit->width() - 2, edit->height() / 2);

        QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &move);
        QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(edit, &drop);

        QCOMPARE(edit->text(), before + QStringLiteral("ab"));
    }

    void pastedShipNameKeepsTheScriptLineWhole()
    {
        QApplication::clipboard()->setText(QStringLiteral("Ark\r\nRoyal"));
        form->typeOver(*controls().Text2, "");
        QTest::keyClick(controls().Text2, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(form->ship().startsWith(
            QStringLiteral("CREATE_SHIP  Dreadnt,CorvetteMd,\"Ark\",CORVETTE,NAVY,000,000,000,0,0,0\r\n")));
    }
};

QTEST_MAIN(SingleLineTest)
#include "single_line_test.moc"
