/*
 * Qt Test cases checking the window as the author first sees it: caption and size, where each
 * control sits and under which parent, its text, tool tip, accessible name and enabled state, the
 * sample script texts, the look of the output and caption boxes, the drop-down lists, the Tab
 * order, and the logo with its about message. Data-driven cases walk valdrek::test::kKnownControls
 * in step with controls().inTableOrder, so a row's position picks the widget and its data tag must
 * equal that widget's object name. Twip measurements become pixels by integer division by
 * kKnownTwipsPerPixel. Cases that need the order controls click insert-order themselves.
 */
#include "form_fixture.h"
#include "form_reading.h"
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
        // The caption ends in a space, and the comparison is exact to it.
        QCOMPARE(form->window().windowTitle(), QStringLiteral("Valdrek (v0.5) "));
        // Integer division truncates; for instance, at 15 twips per pixel a 1000-twip width would
        // give 66 pixels.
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
        // Rows are numbered in the known table's order, which must match inTableOrder; the
        // object-name check in the test enforces this.
        int position = 0;
        for (const valdrek::test::KnownControl& known : valdrek::test::kKnownControls) {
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
        // The data tag is the known control's name, so a mismatch here means the two tables are
        // out of step.
        QCOMPARE(control->objectName(), QString::fromLatin1(QTest::currentDataTag()));
        // An empty container means the control is a direct child of the window; otherwise its
        // parent's object name must match.
        if (container.isEmpty())
            QCOMPARE(control->parentWidget(), &form->window());
        else
            QCOMPARE(control->parentWidget()->objectName(), container);
        const int perPixel = valdrek::test::kKnownTwipsPerPixel;
        QCOMPARE(control->geometry(),
            QRect(
                twips.left() / perPixel, twips.top() / perPixel, twips.width() / perPixel, twips.height() / perPixel));
    }

    void resizingMovesNothing()
    {
        const QRect before = controls().angleZ->geometry();
        // angleZ serves as the sample: enlarging the window must leave its geometry exactly as it
        // was.
        form->window().resize(900, 700);
        QCOMPARE(controls().angleZ->geometry(), before);
    }

    void indieBoxIsDrawnAboveTheOptionsFrame()
    {
        QWidget* indieBox = controls().indieTextures;
        // The check box is a child of the window, not of the frame it sits on, so only stacking
        // decides which is drawn on top; childAt returning the check box at its centre, inside the
        // frame's rectangle, shows that it is above.
        QCOMPARE(indieBox->parentWidget(), &form->window());
        const QPoint centre = indieBox->geometry().center();
        QVERIFY(controls().optionsFrame->geometry().contains(centre));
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
        for (const valdrek::test::KnownControl& known : valdrek::test::kKnownControls) {
            QTest::newRow(known.name) << position++ << QString::fromUtf8(known.text) << QString::fromUtf8(known.toolTip)
                                      << QString::fromUtf8(known.accessibleName) << known.enabled;
        }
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
        // The shown text depends on the widget type: a frame's title, the script box's text, a
        // box's or drop-down's current text, or a check box's or label's text. The logo has none,
        // so its known text must be empty, and any other type fails the case.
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
        // Reading every input back must give a value-initialised ShipRequest, so the widgets'
        // starting contents match the request's defaults.
        QVERIFY(valdrek::testing::shownRequest(controls()) == valdrek::ShipRequest{});
    }

    void outputBoxesShowTheSampleTexts()
    {
        // The backslashes are escaped in the literal, so the script holds single ones; each line
        // ends in CR LF.
        QCOMPARE(form->regload(),
            QStringLiteral("REGLOAD  CorvetteMd,\"psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"));
        // With no click on insert-order, the sample script has no ORDER line.
        QCOMPARE(form->ship(),
            QStringLiteral("CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,0,0,0,0,0,0\r\n"
                           "#INCLUDE  corvette.shp\r\n"));
        QCOMPARE(controls().regloadText->toolTip(), QStringLiteral("Place these at the beginning of the script."));
    }

    void outputAndCaptionBoxesReadAsPartOfTheForm()
    {
        // The output boxes blend into the form, with no frame, no horizontal scroll bar and a base
        // colour equal to the window colour, yet they stay editable.
        const QColor formColour = form->window().palette().color(QPalette::Window);
        for (ScriptBox* box : {controls().regloadText, controls().shipText}) {
            QCOMPARE(box->frameShape(), QFrame::NoFrame);
            QVERIFY(!box->isReadOnly());
            QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(box->palette().color(QPalette::Base), formColour);
        }
        QCOMPARE(controls().regloadText->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(controls().shipText->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        for (QLineEdit* box : std::initializer_list<QLineEdit*>{controls().shipNameCaption, controls().sceneNameCaption,
                 controls().shipTypeCaption, controls().allegianceCaption}) {
            // Caption boxes are read-only and frameless but can still be reached by Tab, which is
            // checked as the TabFocus bit of the policy.
            QVERIFY(box->isReadOnly());
            QVERIFY(!box->hasFrame());
            QCOMPARE(box->palette().color(QPalette::Base), formColour);
            QVERIFY(box->focusPolicy() & Qt::TabFocus);
        }
    }

    void listsAreFilledWithoutChangingTheTexts_data()
    {
        QTest::addColumn<QString>("text"); // of the drop-down the row names
        QTest::addColumn<QStringList>("entries");
        // The data tags are the drop-downs' object names, which controlNamed looks up; text is the
        // current text the list must keep after being filled.
        QTest::newRow("Combo1") << "corvette"
                                << QStringList{"C-fighter", "corvette", "COSA patcom", "cruiser", "destroyer",
                                       "freighter", "fuel transporter", "patcom", "S-fighter", "small freighter",
                                       "tug"};
        QTest::newRow("Combo2") << "Navy" << QStringList{"Alliance", "COSA", "Indie", "Navy", "Neutral"};
        // For Combo1 "corvette" is the second entry, so filling the list must not have switched
        // the current text to the first item.
        QTest::newRow("Combo3") << "Attack target"
                                << QStringList{"Attack target", "Approach target", "Dock with target",
                                       "Collide with target", "Gun Platform", "Drift"};
    }

    void listsAreFilledWithoutChangingTheTexts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        const QComboBox& list = valdrek::testing::controlNamed<QComboBox>(controls(), QTest::currentDataTag());
        // Editable, so the current text can be typed rather than picked from the list.
        QVERIFY(list.isEditable());
        QCOMPARE(list.currentText(), text);
        QStringList shown;
        for (int i = 0; i < list.count(); ++i)
            shown << list.itemText(i);
        QCOMPARE(shown, entries);
    }

    void focusStartsInTheShipNameAndTabFollowsTheFormOrder()
    {
        QCOMPARE(QApplication::focusWidget(), controls().shipName);
        // The order drop-down and the target box are disabled at start, so Tab skips them.
        QStringList expected;
        for (const char* name : valdrek::test::kKnownTabOrderAtStart)
            expected << QString::fromLatin1(name);
        // E.g. [shipName, A, B] becomes [A, B, shipName], so as many Tabs as entries walk the
        // whole chain and end back on the start control.
        expected.move(0, expected.size() - 1); // Tab leaves the start control first and comes back to it last
        QStringList visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void orderControlsJoinTheTabOrderWhenEnabled()
    {
        // Clicking insert-order enables the order drop-down and the target box, which then follow
        // indieTextures in the chain: order, insertOrder, targetName.
        form->click(*controls().insertOrder);
        controls().indieTextures->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls().order);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls().insertOrder);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls().targetName);
    }

    void noCaptionHasAnAccessKey()
    {
        // An '&' in a caption would mark the next letter as a shortcut and not be shown; only
        // frames, check boxes and labels are checked, and other controls pass with an empty
        // caption.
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
        QWidget* picture = controls().logo;
        // The grab covers the widget's own 161 by 137 pixels.
        const QImage shot = picture->grab().toImage();
        const QColor background = picture->palette().color(QPalette::Window);
        QCOMPARE(shot.size(), QSize(161, 137));
        // Sampled points up to (152, 132) must be painted, so the image is drawn from the top-left
        // corner.
        for (const QPoint inside : {QPoint(0, 0), QPoint(152, 132), QPoint(76, 66)})
            QVERIFY2(shot.pixelColor(inside) != background,
                qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
        // Points at column 153, at row 133 and at the far corner must show the background, so the
        // image is not stretched to fill the widget.
        for (const QPoint margin : {QPoint(153, 0), QPoint(0, 133), QPoint(160, 136)})
            QCOMPARE(shot.pixelColor(margin), background);
    }

    void aboutMessageOpensOnTheLogoAndClosingItChangesNothing()
    {
        QString shownText;
        int buttons = 0;
        // Queued before the click, because the click opens a modal box whose own event loop runs
        // this timer, which reads the box and presses OK. With no modal box it returns at once,
        // and the empty text fails the check below.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shownText = box->text();
            buttons = static_cast<int>(box->buttons().size());
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(controls().logo, Qt::LeftButton, {}, QPoint(20, 20));

        QVERIFY(shownText.contains(QStringLiteral("Valdrek (v0.5)")));
        QCOMPARE(buttons, 1);
        QVERIFY(!QApplication::activeModalWidget());
        // The regload text and target caption must be as they were at start, so opening and
        // closing the message changed nothing.
        QCOMPARE(form->regload(),
            QStringLiteral("REGLOAD  CorvetteMd,\"psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n"));
        QCOMPARE(controls().targetCaption->text(), QStringLiteral("Target sceneitem: (not required)"));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
