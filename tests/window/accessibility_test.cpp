#include "form_fixture.h"
#include "form_reading.h"

#include <QAccessible>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

class AccessibilityTest : public valdrek::testing::FormTest {
    Q_OBJECT

    // Presses `key` on the focused logo; true if the about message opened (it is closed again).
    bool keyOpensAboutMessage(Qt::Key key)
    {
        bool opened = false;
        QTimer::singleShot(0, this, [&opened] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                opened = box->objectName() == QStringLiteral("aboutMessage");
                box->accept();
            }
        });
        QTest::keyClick(controls().logo, key);
        QCoreApplication::processEvents(); // a key that opens nothing leaves the check pending
        return opened;
    }

private slots:
    // Qt names an editable drop-down by its text; its caption comes through
    // the labelled-by relation.
    void dropDownsAreLabelledByTheirCaptions_data()
    {
        QTest::addColumn<QString>("caption"); // of the drop-down the row names
        QTest::newRow("Combo1") << "Ship Type:";
        QTest::newRow("Combo2") << "Allegiance:";
        QTest::newRow("Combo3") << "Order:";
    }

    void dropDownsAreLabelledByTheirCaptions()
    {
        QFETCH(QString, caption);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(
            &valdrek::testing::controlNamed<QComboBox>(controls(), QTest::currentDataTag()));
        const auto labels = accessible->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->text(QAccessible::Name), caption);
    }

    // What a screen reader hears as an output box's description: its tooltip
    // (regline has one, Text1 none), then how to copy the whole text.
    void outputBoxesDescribeTheirTooltipThenTheCopyHint_data()
    {
        QTest::addColumn<bool>("shipBox"); // else the regload box
        QTest::addColumn<QString>("description");
        QTest::newRow("regline") << false
                                 << "Place these at the beginning of the script. Ctrl+C with nothing selected, or Copy "
                                    "All at the top of the context menu, copies the whole text.";
        QTest::newRow("Text1") << true
                               << "Ctrl+C with nothing selected, or Copy All at the top of the context menu, copies "
                                  "the whole text.";
    }

    void outputBoxesDescribeTheirTooltipThenTheCopyHint()
    {
        QFETCH(bool, shipBox);
        QFETCH(QString, description);
        QWidget* box = shipBox ? controls().shipText : controls().regloadText;
        QCOMPARE(box->objectName(), QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description), description);
    }

    void logoIsAButtonNamedAboutValdrek()
    {
        QAccessibleInterface* logo = QAccessible::queryAccessibleInterface(controls().logo);
        QCOMPARE(logo->text(QAccessible::Name), QStringLiteral("About Valdrek"));
        QCOMPARE(logo->role(), QAccessible::Button);
        QVERIFY(logo->state().focusable);
    }

    void logoShowsFocus()
    {
        QWidget* logo = controls().logo;
        const QImage unfocused = logo->grab().toImage();
        // The focus frame shows for keyboard focus: Tab from the control before the logo.
        const auto order = valdrek::tabOrder();
        const auto logoStop = std::find(order.begin(), order.end(), valdrek::ControlId::logo);
        QWidget* before = controls()[*(logoStop - 1)];
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(logo->hasFocus());
        const QImage focused = logo->grab().toImage();
        // The margin right of the bitmap is plain background until the focus frame is drawn round the box.
        const QPoint rightEdge(logo->width() - 1, logo->height() / 2);
        QCOMPARE(unfocused.pixelColor(rightEdge), logo->palette().color(QPalette::Window));
        QVERIFY(focused.pixelColor(rightEdge) != unfocused.pixelColor(rightEdge));
    }

    void keyOnTheLogoOpensTheAboutMessage_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Space") << Qt::Key_Space << true;
        QTest::newRow("Enter") << Qt::Key_Return << true;
        QTest::newRow("keypad Enter") << Qt::Key_Enter << true;
        QTest::newRow("a letter") << Qt::Key_A << false;
    }

    void keyOnTheLogoOpensTheAboutMessage()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, opens);
        controls().logo->setFocus();
        QCOMPARE(keyOpensAboutMessage(key), opens);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(form->window().focusWidget(), controls().logo); // where the focus returns
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
