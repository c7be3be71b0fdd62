#include "form_fixture.h"
#include "control_groups.h"
#include "regeneration.h"
#include "test_data.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using valdrek::ScriptBox;

class StartupTest : public valdrek::testing::FormTest {
    Q_OBJECT

private slots:

    void windowCaptionAndClientArea()
    {
        QCOMPARE(form->window().windowTitle(), QStringLiteral("Valdrek (v0.5) "));
        const auto [width, height] = valdrek::test::kKnownClientAreaTwips;
        QCOMPARE(form->window().size(),
            QSize(width / valdrek::test::kKnownTwipsPerPixel, height / valdrek::test::kKnownTwipsPerPixel));
        const Qt::WindowFlags flags = form->window().windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    }

    void controlsSitWhereTheFormPutsThem_data()
    {
        QTest::addColumn<int>("position"); // in the control table
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("twips");
        int position = 0;
        for (const valdrek::test::KnownRect& known : valdrek::test::kKnownControlRects) {
            QTest::newRow(known.name) << position++ << QString::fromLatin1(known.container)
                                      << QRect(known.left, known.top, known.width, known.height);
        }
    }

    void controlsSitWhereTheFormPutsThem()
    {
        QFETCH(int, position);
        QFETCH(QString, container);
        QFETCH(QRect, twips);
        const QWidget* control = controls().inTableOrder.at(position);
        QCOMPARE(control->objectName(), QString::fromLatin1(QTest::currentDataTag()));
        if (container.isEmpty())
            QCOMPARE(control->parentWidget(), &form->window());
        else
            QCOMPARE(control->parentWidget()->objectName(), container);
        const int perPixel = valdrek::test::kKnownTwipsPerPixel;
        QCOMPARE(control->geometry(),
            QRect(twips.left() / perPixel, twips.top() / perPixel, twips.width() / perPixel, twips.height() / perPixel));
    }

    void resizingMovesNothing()
    {
        const QRect before = controls().Anglez->geometry();
        form->window().resize(900, 700);
        QCOMPARE(controls().Anglez->geometry(), before);
    }

    void indieBoxIsDrawnAboveTheOptionsFrame()
    {
        QWidget* indieBox = controls().Check5;
        QCOMPARE(indieBox->parentWidget(), &form->window());
        const QPoint centre = indieBox->geometry().center();
        QVERIFY(controls().Frame2->geometry().contains(centre));
        QCOMPARE(form->window().childAt(centre), indieBox);
    }

    // The whole control table as the author meets it, in creation order.
    void textsTooltipsAccessibleNamesAndEnabledStates_data()
    {
        QTest::addColumn<int>("position"); // in the control table
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<bool>("enabled");
        int position = 0;
        const auto row = [&](const char* name, const char* text, const char* toolTip, const char* accessibleName,
                             bool enabled) {
            QTest::newRow(name) << position++ << QString::fromUtf8(text) << QString::fromUtf8(toolTip)
                                << QString::fromUtf8(accessibleName) << enabled;
        };
        row("Frame6", "Regloads:", "", "", true);
        row("regline", "REGLOAD  CorvetteMd,\"psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n",
            "Place these at the beginning of the script.", "Regloads", true);
        row("Frame5", "", "", "", true);
        row("Text1",
            "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,0,0,0,0,0,0\r\n"
            "#INCLUDE  corvette.shp\r\n",
            "", "Ship script", true);
        row("Text4", "Ship Name:", "", "", true);
        row("Text2", "Dreadnaught CNV-301", "The ships name in the game. Spaces OK.", "Ship Name", true);
        row("Text5", "Sceneitem Name: (the name in the script)", "", "", true);
        row("Text3", "Dreadnt", "The ship's name in the script. NO SPACES ALLOWED!", "Sceneitem Name", true);
        row("Text6", "Ship Type:", "", "", true);
        row("Combo1", "corvette", "Selects the type of ship... No shit!:-)", "Ship Type", true);
        row("Text7", "Allegiance:", "", "", true);
        row("Combo2", "Navy", "Allegiance - how the ship appears on the contacts list.", "Allegiance", true);
        row("Picture1", "", "", "About Valdrek", true);
        row("Frame1", "Order Selector", "", "", true);
        row("Check6", "Insert order", "Click to insert an order.", "", true);
        row("Label5", "Order:", "", "", false);
        row("Combo3", "Attack target", "Select Order.", "Order", false);
        row("Label4", "Target sceneitem: (not required)", "", "", false);
        row("Text8", "", "Some orders require a target or navtarget to operate. Insert the target sceneitem here.",
            "Target sceneitem", false);
        row("Frame2", "Options", "", "", true);
        row("Check4", "The ship is player's ship", "The player pilots this ship.", "", true);
        row("Check2", "The ship is indestructible", "The ship cannot be destroyed by normal means.", "", true);
        row("Check3", "The ship is venting plasma",
            "A plasma leak appears in the ship. (like when a ship is seriously hit)", "", true);
        row("Check1", "Have the ship jump in", "The ship arrives with a lagrange point flash.", "", true);
        row("Check7", "The ship is a hulk", "The ship is a hulk. No weapons, no shieds, nothing.", "", true);
        row("Check8", "The ship is undetectable.",
            "The ship doesn't appear on the contact list. It can't be locked on.", "", true);
        row("Check5", "Apply indie textures", "The ship has an indie paint job.", "", true);
        row("Frame3", "Coordinates:", "", "", true);
        row("Label1", "X:", "", "", true);
        row("coordx", "0", "The X-coordinate of the ship in meters.", "X coordinate", true);
        row("Label2", "Y:", "", "", true);
        row("coordy", "0", "The Y-coordinate of the ship in meters.", "Y coordinate", true);
        row("Label3", "Z:", "", "", true);
        row("coordz", "0", "The Z-coordinate of the ship in meters.", "Z coordinate", true);
        row("Frame4", "Angle:", "", "", true);
        row("Anglex", "0", "Angle X", "Angle X", true);
        row("Angley", "0", "Angle Y", "Angle Y", true);
        row("Anglez", "0", "Angle Z", "Angle Z", true);
    }

    void textsTooltipsAccessibleNamesAndEnabledStates()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(QString, accessibleName);
        QFETCH(bool, enabled);
        QWidget* control = controls().inTableOrder.at(position);
        QCOMPARE(control->objectName(), QString::fromLatin1(QTest::currentDataTag()));
        QString shown;
        if (auto* frame = qobject_cast<QGroupBox*>(control))
            shown = frame->title();
        else if (auto* output = qobject_cast<ScriptBox*>(control))
            shown = output->scriptText();
        else if (auto* box = qobject_cast<QLineEdit*>(control))
            shown = box->text();
        else if (auto* dropDown = qobject_cast<QComboBox*>(control))
            shown = dropDown->currentText();
        else if (auto* checkBox = qobject_cast<QCheckBox*>(control))
            shown = checkBox->text();
        else if (auto* label = qobject_cast<QLabel*>(control))
            shown = label->text();
        else if (!qobject_cast<valdrek::LogoPicture*>(control))
            QFAIL("unexpected kind of control");
        QCOMPARE(shown, text);
        QCOMPARE(control->toolTip(), toolTip);
        QCOMPARE(control->accessibleName(), accessibleName);
        QCOMPARE(control->isEnabled(), enabled);
        if (auto* checkBox = qobject_cast<QCheckBox*>(control))
            QVERIFY(!checkBox->isChecked());
    }

    void freshWindowReadsBackAsTheDefaultRequest()
    {
        QVERIFY(valdrek::testing::shownRequest(controls()) == valdrek::ShipRequest{});
    }

    void outputBoxesShowTheSampleTexts()
    {
        QCOMPARE(form->regload(),
            QStringLiteral("REGLOAD  CorvetteMd,\"psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"));
        QCOMPARE(form->ship(),
            QStringLiteral("CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,0,0,0,0,0,0\r\n"
                           "#INCLUDE  corvette.shp\r\n"));
        QCOMPARE(controls().regline->toolTip(), QStringLiteral("Place these at the beginning of the script."));
    }

    void outputAndCaptionBoxesReadAsPartOfTheForm()
    {
        const QColor formColour = form->window().palette().color(QPalette::Window);
        for (ScriptBox* box : {controls().regline, controls().Text1}) {
            QCOMPARE(box->frameShape(), QFrame::NoFrame);
            QVERIFY(!box->isReadOnly());
            QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(box->palette().color(QPalette::Base), formColour);
        }
        QCOMPARE(controls().regline->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(controls().Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        for (QLineEdit* box : std::initializer_list<QLineEdit*>{
                 controls().Text4, controls().Text5, controls().Text6, controls().Text7}) {
            QVERIFY(box->isReadOnly());
            QVERIFY(!box->hasFrame());
            QCOMPARE(box->palette().color(QPalette::Base), formColour);
            QVERIFY(box->focusPolicy() & Qt::TabFocus);
        }
    }

    void listsAreFilledWithoutChangingTheTexts_data()
    {
        QTest::addColumn<int>("dropDown"); // 0 is Combo1
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("Combo1") << 0 << "corvette"
                                << QStringList{"C-fighter", "corvette", "COSA patcom", "cruiser", "destroyer",
                                       "freighter", "fuel transporter", "patcom", "S-fighter", "small freighter",
                                       "tug"};
        QTest::newRow("Combo2") << 1 << "Navy" << QStringList{"Alliance", "COSA", "Indie", "Navy", "Neutral"};
        QTest::newRow("Combo3") << 2 << "Attack target"
                                << QStringList{"Attack target", "Approach target", "Dock with target",
                                       "Collide with target", "Gun Platform", "Drift"};
    }

    void listsAreFilledWithoutChangingTheTexts()
    {
        QFETCH(int, dropDown);
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        const QComboBox& list = *valdrek::testing::dropDowns(controls()).at(dropDown);
        QVERIFY(list.isEditable());
        QCOMPARE(list.currentText(), text);
        QStringList shown;
        for (int i = 0; i < list.count(); ++i)
            shown << list.itemText(i);
        QCOMPARE(shown, entries);
    }

    void focusStartsInTheShipNameAndTabFollowsTheFormOrder()
    {
        QCOMPARE(QApplication::focusWidget(), controls().Text2);
        // The order drop-down and the target box are disabled at start, so Tab skips them.
        const QStringList expected{"Text3", "Combo1", "Combo2", "Check1", "Check2", "Check3", "coordx", "coordy",
            "coordz", "Text4", "Text5", "Text6", "Text7", "Anglex", "Angley", "Anglez", "Check4", "Check5", "Check6",
            "Text1", "regline", "Check7", "Check8", "Picture1", "Text2"};
        QStringList visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void orderControlsJoinTheTabOrderWhenEnabled()
    {
        form->click(*controls().Check6);
        controls().Check5->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls().Combo3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls().Check6);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls().Text8);
    }

    void noCaptionHasAnAccessKey()
    {
        for (QWidget* control : controls().inTableOrder) {
            QString caption;
            if (auto* frame = qobject_cast<QGroupBox*>(control))
                caption = frame->title();
            else if (auto* checkBox = qobject_cast<QCheckBox*>(control))
                caption = checkBox->text();
            else if (auto* label = qobject_cast<QLabel*>(control))
                caption = label->text();
            QVERIFY2(!caption.contains(u'&'), qPrintable(control->objectName()));
        }
    }

    void logoIsDrawnAtItsOwnSizeFromTheTopLeft()
    {
        QWidget* picture = controls().Picture1;
        const QImage shot = picture->grab().toImage();
        const QColor background = picture->palette().color(QPalette::Window);
        QCOMPARE(shot.size(), QSize(161, 137));
        for (const QPoint inside : {QPoint(0, 0), QPoint(152, 132), QPoint(76, 66)})
            QVERIFY2(shot.pixelColor(inside) != background,
                qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
        for (const QPoint margin : {QPoint(153, 0), QPoint(0, 133), QPoint(160, 136)})
            QCOMPARE(shot.pixelColor(margin), background);
    }

    void aboutMessageOpensOnTheLogoAndClosingItChangesNothing()
    {
        QString shownText;
        int buttons = 0;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shownText = box->text();
            buttons = static_cast<int>(box->buttons().size());
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(controls().Picture1, Qt::LeftButton, {}, QPoint(20, 20));

        QVERIFY(shownText.contains(QStringLiteral("Valdrek (v0.5)")));
        QCOMPARE(buttons, 1);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(form->regload(),
            QStringLiteral("REGLOAD  CorvetteMd,\"psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"));
        QCOMPARE(controls().Label4->text(), QStringLiteral("Target sceneitem: (not required)"));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
