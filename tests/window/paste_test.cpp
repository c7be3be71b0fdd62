/*
 * Drives Ctrl+Shift+V and the output boxes' context menus to paste ship text from the clipboard
 * into the form. Each test function gets a fresh window from the fixture. paste() puts text on the
 * clipboard, queues a timer that reads and dismisses any modal message box, and then presses the
 * shortcut. The tests check that a good paste fills both output boxes and the fields, that fields
 * the text does not mention keep their values, and that a refused paste leaves formAsShown
 * unchanged while its message names the unreadable line.
 */
#include "form_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace {

// Tug ship text made of a ship line, an include line and a blank line, each ended by CRLF; pasted
// alone it is a whole ship.
const QString kTugShip = QStringLiteral("CREATE_SHIP  Tug1,TugMd,\"Wavy Tug\",TUG,INDIE,1000,-2000,350,90,0,45\r\n"
                                        "#INCLUDE     puffin.shp\r\n"
                                        "\r\n");
// The single REGLOAD line the form writes for that tug with indie textures off; a raw string keeps
// the backslashes literal.
const QString kTugRegload = QStringLiteral(R"(REGLOAD  TugMd,"\psg\resource\shapes\PuffinI_rto.lwo",LWO2BRM)");
// The same tug's regload with indie textures on: two LOADMAP lines come before the REGLOAD line.
const QString kIndieTugRegload
    = QStringLiteral("LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\ptt_wavy.pix\"\r\n"
                     "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\ptb_wavy.pix\"\r\n"
                     "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM");
const QString kPatcomRegload
    = QStringLiteral("LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\PCT_Skul.pix\"\r\n"
                     "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\PCB_Skul.pix\"\r\n"
                     "REGLOAD  IPatcomMd,\"\\psg\\resource\\shapes\\patcomI_rto.lwo\",LWO2BRM");
// Patcom ship text with an order and a nav target; it ends without a line break.
const QString kPatcomShip
    = QStringLiteral("CREATE_SHIP  Dreadnt,IPatcomMd,\"Dreadnaught CNV-301\",PATCOM,ALLIANCE,000,000,000,0,0,0\r\n"
                     "#INCLUDE     patcom.shp\r\n"
                     "\r\n"
                     "ORDER  1,0,LASTSHIP,\"Aproach\",0,0,50,50,0\r\n"
                     "NAVTARGET  LASTSHIP,Base1");

// Takes the text by value and turns every CRLF into LF, for the row that pastes LF line ends.
QString withLf(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

} // namespace

class PasteTest : public valdrek::testing::FormTest {
    Q_OBJECT

    // Ctrl+Shift+V in `input` with the clipboard holding `clipboard`; returns
    // the text of the message box it showed, which is closed, or nothing.
    QString paste(const QString& clipboard, QWidget* input = nullptr)
    {
        QApplication::clipboard()->setText(clipboard);
        QString message;
        // A zero-delay timer fires once the message box's own event loop runs, so it can read the
        // box and press Ok; when no modal box is up it does nothing and message stays empty.
        QTimer::singleShot(0, this, [&message] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The object name, title and text are joined with '|' so that one compare checks
                // all three.
                message = box->objectName() + u'|' + box->windowTitle() + u'|' + box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        // Focuses the given input, or the ship name field when none is given, and presses the
        // shortcut there.
        QTest::keyClick(
            &form->focus(input ? *input : *controls().shipName), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        // Lets queued events finish before the result is read.
        QCoreApplication::processEvents();
        return message;
    }

    // What a refused paste must leave as it was.
    QStringList formAsShown() const
    {
        // Lists both boxes and the fields a refused paste could touch; the two bools become "0" or
        // "1" so that everything fits in one string list.
        return {form->regload(), form->ship(), controls().shipType->currentText(), controls().order->currentText(),
            controls().sceneName->text(), controls().targetName->text(),
            QString::number(controls().insertOrder->isChecked()), QString::number(controls().order->isEnabled())};
    }

private slots:

    void fillsTheWholeForm_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("regload");
        QTest::addColumn<QString>("ship");
        QTest::addColumn<QStringList>("shown"); // Combo1, Combo2, Text3, coordx, Check6, Combo3, Text8
        // The tug text has no ORDER line, so the order box reads "0", the order list keeps Attack
        // target and the target stays empty.
        const QStringList tug{"tug", "Indie", "Tug1", "10", "0", "Attack target", ""};
        const QStringList patcom{"patcom", "Alliance", "Dreadnt", "0", "1", "Approach target", "Base1"};
        QTest::newRow("ship text alone") << kTugShip << kTugRegload << kTugShip << tug;
        // Regload and ship may come in either order, joined by a CRLF, and both rows leave the
        // same form.
        QTest::newRow("regload, then ship")
            << kPatcomRegload + "\r\n" + kPatcomShip << kPatcomRegload << kPatcomShip << patcom;
        QTest::newRow("ship, then regload")
            << kPatcomShip + "\r\n" + kPatcomRegload << kPatcomRegload << kPatcomShip << patcom;
        // Every CRLF, the join and the trailing one included, becomes LF, yet the boxes are still
        // expected to hold the CRLF text.
        QTest::newRow("LF line ends") << withLf(kPatcomRegload + "\r\n" + kPatcomShip + "\r\n") << kPatcomRegload
                                      << kPatcomShip << patcom;
    }

    void fillsTheWholeForm()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, regload);
        QFETCH(QString, ship);
        QFETCH(QStringList, shown);

        // An empty string means no message box was shown.
        QCOMPARE(paste(clipboard), QString());

        QCOMPARE(form->regload(), regload);
        QCOMPARE(form->ship(), ship);
        const QStringList seen{controls().shipType->currentText(), controls().allegiance->currentText(),
            controls().sceneName->text(), controls().coordX->text(),
            QString::number(controls().insertOrder->isChecked()), controls().order->currentText(),
            controls().targetName->text()};
        QCOMPARE(seen, shown);
        // The interlock ran: the order controls follow the order box.
        QCOMPARE(controls().order->isEnabled(), shown[4] == u'1');
        QCOMPARE(controls().targetName->isEnabled(), shown[4] == u'1');
    }

    // The shortcut belongs to the window: no kind of input keeps it for itself.
    void worksFromEveryKindOfInput()
    {
        // One input of each kind, the ship output box included, each with a label for the failure
        // message.
        const std::pair<const char*, QWidget*> inputs[]
            = {{"single line", controls().sceneName}, {"drop-down", controls().allegiance},
                {"check box", controls().playerShip}, {"output box", controls().shipText}};
        for (const auto& [kind, input] : inputs) {
            QApplication::clipboard()->setText(kTugShip);
            QTest::keyClick(&form->focus(*input), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY2(form->ship() == kTugShip, kind);
            QVERIFY2(form->regload() == kTugRegload, kind);
            // Retyping the scene name changes the form between rounds, so each later round checks
            // a paste that has something to change.
            form->typeOver(*controls().sceneName, QStringLiteral("Other"));
        }
    }

    void untoldFieldsKeepTheFormsValues()
    {
        // Sets fields the tug text does not mention: indie textures, insert order with Drift, and
        // the target Base9.
        form->click(*controls().indieTextures);
        form->click(*controls().insertOrder);
        form->pick(*controls().order, QStringLiteral("Drift"));
        form->typeAtEnd(*controls().targetName, QStringLiteral("Base9"));

        QCOMPARE(paste(kTugShip), QString());

        // Indie textures stay on, so the regload gains the LOADMAP lines.
        QVERIFY(controls().indieTextures->isChecked()); // the tug's textures are not in its ship text
        QCOMPARE(form->regload(), kIndieTugRegload);
        QCOMPARE(form->ship(), kTugShip);
        // The text has no ORDER line, so the paste unticks insert order and disables the order
        // list, yet the list keeps Drift and the target keeps Base9.
        QVERIFY(!controls().insertOrder->isChecked());
        QVERIFY(!controls().order->isEnabled());
        QCOMPARE(controls().order->currentText(), QStringLiteral("Drift"));
        QCOMPARE(controls().targetName->text(), QStringLiteral("Base9"));
    }

    void refusesAnythingButOneShip_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("message");
        // Every refusal message starts with the box's object name and title.
        const QString prefix = QStringLiteral("pasteMessage|Paste Ship Text|");
        // The leading CRLF makes the first text line number 2, and the message quotes only that
        // line.
        QTest::newRow("no ship") << QStringLiteral("\r\nDear author,\nhello")
                                 << prefix
                + "Nothing was pasted: line 2 could not be read.\n\nDear author,\n\n"
                  "The line belongs to no ship Valdrek writes.";
        QTest::newRow("empty") << QString() << prefix + "Nothing was pasted. The clipboard holds no ship text.";
        QTest::newRow("two ships") << kTugShip + kPatcomShip
                                   << prefix
                + "Nothing was pasted: line 4 could not be read.\n\n"
                  "CREATE_SHIP  Dreadnt,IPatcomMd,\"Dreadnaught CNV-301\",PATCOM,ALLIANCE,000,000,000,0,0,0\n\n"
                  "A second ship starts here: the form holds one ship at a time.";
    }

    void refusesAnythingButOneShip()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, message);
        // A state other than the defaults is set first, so that an untouched form can be told
        // apart from a reset one.
        form->click(*controls().insertOrder);
        form->typeAtEnd(*controls().targetName, QStringLiteral("Base9"));
        const QStringList before = formAsShown();

        QCOMPARE(paste(clipboard), message);

        QCOMPARE(formAsShown(), before);
    }

    void aShipThatDoesNotComeBackAsItWasIsPastedAndSaid()
    {
        QCOMPARE(paste(kTugShip + "END_MISSION\r\n"),
            QStringLiteral("pasteMessage|Paste Ship Text|The ship was pasted, but line 4 does not come back as it "
                           "was.\n\nEND_MISSION\n\nThe line belongs to no ship Valdrek writes."));
        QCOMPARE(form->ship(), kTugShip);
    }

    // Both output boxes offer it right after "Copy All", by a name a screen reader reads.
    void isOfferedInBothOutputBoxesMenus()
    {
        // Each round gets a new window so the first round's paste does not leave the form already
        // holding the patcom ship.
        for (const bool shipBox : {false, true}) {
            form = std::make_unique<valdrek::testing::WindowDriver>();
            valdrek::ScriptBox* box = shipBox ? controls().shipText : controls().regloadText;
            QApplication::clipboard()->setText(kPatcomRegload + "\r\n" + kPatcomShip);
            QStringList entries;
            QString accessibleName;
            // The popup runs its own event loop, so the timer inspects it there: it reads the
            // first three entry texts and the accessible name of entry 1, closes the menu and then
            // triggers the paste.
            QTimer::singleShot(0, this, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                for (int i = 0; i < 3; ++i)
                    entries << menu->actions().value(i)->text();
                // child(1) is the second menu entry as accessibility sees it.
                accessibleName = QAccessible::queryAccessibleInterface(menu)->child(1)->text(QAccessible::Name);
                QAction* pasteEntry = menu->actions().value(1);
                // The menu is closed before the action runs, so the paste does not happen while
                // the popup is still open.
                menu->close();
                pasteEntry->trigger();
            });
            // Sent to the viewport, where a text edit takes its mouse events, with the same point
            // given in local and global coordinates.
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), box->mapToGlobal(QPoint(10, 10)));
            QApplication::sendEvent(box->viewport(), &event);

            // The third entry has no text, as a separator has, so the paste entry sits right after
            // Copy All.
            QCOMPARE(entries, (QStringList{"Copy All", "Paste Ship Text", QString()}));
            QCOMPARE(accessibleName, QStringLiteral("Paste Ship Text"));
            QCOMPARE(form->regload(), kPatcomRegload);
            QCOMPARE(form->ship(), kPatcomShip);
        }
    }
};

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
