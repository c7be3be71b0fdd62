#include "form_fixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

namespace {

QLineEdit* editField(QWidget* control)
{
    if (auto* dropDown = qobject_cast<QComboBox*>(control))
        return dropDown->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

} // namespace

class SingleLineTest : public valdrek::testing::FormTest {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(form.open());
        form.click("Check6"); // enables the order drop-down and the target box
    }

    void pasteKeepsTheFirstLine_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("inserted");
        for (const char* name : {"Text2", "Text3", "Text8", "coordx", "coordy", "coordz", "Anglex", "Angley", "Anglez",
                 "Combo1", "Combo2", "Combo3"})
            QTest::newRow(name) << name << "ab\r\ncd\r\n"
                                << "ab";
        QTest::newRow("line feed alone") << "Text2"
                                         << "ab\ncd"
                                         << "ab";
        QTest::newRow("carriage return alone") << "Text2"
                                               << "ab\rcd"
                                               << "ab";
        QTest::newRow("empty first line") << "Text2"
                                          << "\r\nab"
                                          << "";
        QTest::newRow("one line") << "Text2"
                                  << "ab"
                                  << "ab";
    }

    void pasteKeepsTheFirstLine()
    {
        QFETCH(QString, control);
        QFETCH(QString, pasted);
        QFETCH(QString, inserted);
        QLineEdit* edit = editField(form.control(qPrintable(control)));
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
        QTest::addColumn<QString>("control");
        QTest::newRow("text box") << "Text2";
        QTest::newRow("drop-down") << "Combo1";
    }

    void dropKeepsTheFirstLine()
    {
        QFETCH(QString, control);
        QLineEdit* edit = editField(form.control(qPrintable(control)));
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
        form.typeOver("Text2", "");
        QTest::keyClick(form.control("Text2"), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(form.ship().startsWith(
            QStringLiteral("CREATE_SHIP  Dreadnt,CorvetteMd,\"Ark\",CORVETTE,NAVY,000,000,000,0,0,0\r\n")));
    }
};

QTEST_MAIN(SingleLineTest)
#include "single_line_test.moc"
