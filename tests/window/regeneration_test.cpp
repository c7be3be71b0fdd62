/*
 * Checks how the form rebuilds its regload and ship text after each event, and how its check boxes
 * enable or disable each other. Each test starts from a fresh window, drives clicks, picks and
 * typing through the driver, and compares the output boxes with exact CRLF text. The samples the
 * window opens with are replaced by the first pass. A typed ship type takes effect only on the
 * next event, and hand edits in the ship box last only until the next pass.
 */
#include "form_fixture.h"
#include "form_reading.h"

#include <QLabel>

#include <string>

namespace {

// The regload the first pass writes for the default corvette.
const QString kDefaultRegload = QStringLiteral(R"(REGLOAD  CorvetteMd,"\psg\resource\shapes\CorvAsm_rto.lwo",LWO2BRM)");
// The default corvette's ship text: the ship line, its include and a blank line.
const QString kDefaultShip
    = QStringLiteral("CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
                     "#INCLUDE     corvette.shp\r\n"
                     "\r\n");
// The order line written when insert order is ticked and the order list keeps its default choice.
const QString kAttackOrder = QStringLiteral("ORDER  1,0,LASTSHIP,\"FixedAttack\",0,0,50,50,0\r\n");
const QString kIndieCorvetteRegload
    = QStringLiteral("LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\CT_Fast.pix\"\r\n"
                     "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\CB_Fast.pix\"\r\n"
                     "REGLOAD  ICorvetteMd,\"\\psg\\resource\\shapes\\corvasmI_RTO.lwo\",LWO2BRM");

} // namespace

class RegenerationTest : public valdrek::testing::FormTest {
    Q_OBJECT

    bool orderControlsEnabled()
    {
        // The order list is the reference: every control in kOrderControls must share its enabled
        // state, and a mismatch ends the run through qFatal, naming that control.
        const bool enabled = controls().order->isEnabled();
        for (const valdrek::ControlId control : valdrek::kOrderControls) {
            if (controls()[control]->isEnabled() != enabled)
                qFatal("%s is out of step with the order drop-down", qPrintable(controls()[control]->objectName()));
        }
        return enabled;
    }

    // The check box the form calls Check<number>.
    QCheckBox& numberedBox(int number) const
    {
        // Looks the box up by object name, "Check" followed by the number.
        return valdrek::testing::controlNamed<QCheckBox>(controls(), "Check" + std::to_string(number));
    }

private slots:

    void firstPassReplacesTheSamplesAndTheTargetLabel()
    {
        // A background click runs the first pass.
        form->clickBackground();
        QCOMPARE(form->regload(), kDefaultRegload);
        QCOMPARE(form->ship(), kDefaultShip);
        QCOMPARE(controls().targetCaption->text(), QStringLiteral("Target: (not required)"));
    }

    void interlocks_data()
    {
        // Check boxes by their number: 4 is Check4.
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("playerShip");
        QTest::addColumn<bool>("insertOrder");
        QTest::addColumn<bool>("hulkEnabled");
        QTest::addColumn<QString>("ship");

        // Ticking player's ship adds a PLAYER line, leaves insert order off and disables hulk.
        QTest::newRow("tick player's ship")
            << QList<int>{} << 4 << true << false << false
            << QStringLiteral(
                   "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
                   "#INCLUDE     corvette.shp\r\n"
                   "PLAYER   LASTSHIP\r\n"
                   "\r\n");
        // Unticking player's ship ticks insert order, which adds the default order line, and
        // enables hulk again.
        QTest::newRow("untick player's ship")
            << QList<int>{4} << 4 << false << true << true << kDefaultShip + kAttackOrder;
        // With player's ship ticked, ticking insert order unticks player's ship.
        QTest::newRow("tick insert order on the player's ship")
            << QList<int>{4} << 6 << false << true << true << kDefaultShip + kAttackOrder;
        QTest::newRow("tick insert order") << QList<int>{} << 6 << false << true << true << kDefaultShip + kAttackOrder;
        QTest::newRow("untick insert order") << QList<int>{6} << 6 << false << false << true << kDefaultShip;
    }

    void interlocks()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, clicked);
        QFETCH(bool, playerShip);
        QFETCH(bool, insertOrder);
        QFETCH(bool, hulkEnabled);
        QFETCH(QString, ship);
        // Brings the form to the row's starting state by clicking each listed box in order.
        for (const int box : before)
            form->click(numberedBox(box));

        form->click(numberedBox(clicked));

        QCOMPARE(controls().playerShip->isChecked(), playerShip);
        QCOMPARE(controls().insertOrder->isChecked(), insertOrder);
        // The order controls are enabled exactly when insert order is ticked.
        QCOMPARE(orderControlsEnabled(), insertOrder);
        QCOMPARE(controls().hulk->isEnabled(), hulkEnabled);
        QCOMPARE(form->ship(), ship);
    }

    void everyCoordinateKeystrokeRegenerates()
    {
        // Once the X field is emptied the first coordinate reads 00, and typing 7 gives 700, so
        // the pass runs on each keystroke.
        form->typeOver(*controls().coordX, "");
        // The section up to the first CR is the ship line without its CRLF.
        QCOMPARE(form->ship().section(u'\r', 0, 0),
            QStringLiteral("CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,00,000,000,0,0,0"));
        QTest::keyClick(controls().coordX, Qt::Key_7);
        QCOMPARE(form->ship().section(u'\r', 0, 0),
            QStringLiteral("CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,700,000,000,0,0,0"));
    }

    // Typing "0" over a selected "0" leaves the text as it was and still runs
    // the pass, which takes the order typed into the drop-down before.
    void typingTheSameTextOverASelectionRegenerates()
    {
        form->click(*controls().insertOrder);
        // Typing into the editable order list runs no pass by itself: the ship still holds the
        // default attack order.
        form->typeOver(*controls().order, QStringLiteral("Dock with target"));
        QCOMPARE(form->ship(), kDefaultShip + kAttackOrder);
        // Typing the same 0 over Y runs a pass that writes GoAndDock for the typed order.
        form->typeOver(*controls().coordY, QStringLiteral("0"));
        QCOMPARE(form->ship(), kDefaultShip + QStringLiteral("ORDER  1,0,LASTSHIP,\"GoAndDock\",0,0,50,50,0\r\n"));
    }

    void destroyerAfterTugKeepsTheIndieBoxAndDropsTheTextures()
    {
        // With the tug, indie textures add two LOADMAP lines.
        form->pick(*controls().shipType, "tug");
        form->click(*controls().indieTextures);
        QCOMPARE(form->regload(),
            QStringLiteral("LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\ptt_wavy.pix\"\r\n"
                           "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\ptb_wavy.pix\"\r\n"
                           "REGLOAD  TugMd,\"\\psg\\resource\\shapes\\PuffinI_rto.lwo\",LWO2BRM"));

        // A destroyer keeps the box enabled and ticked, but its regload has no LOADMAP lines.
        form->pick(*controls().shipType, "destroyer");
        QVERIFY(controls().indieTextures->isEnabled());
        QVERIFY(controls().indieTextures->isChecked());
        QCOMPARE(form->regload(), QStringLiteral(R"(REGLOAD  UnoMd,"\psg\resource\shapes\uno_rto.lwo",LWO2BRM)"));
    }

    void cruiserDisablesTheIndieBoxAndCorvetteBringsItBack()
    {
        form->click(*controls().indieTextures);
        QCOMPARE(form->regload(), kIndieCorvetteRegload);

        // A cruiser disables the box yet leaves it ticked, so corvette afterwards brings the indie
        // regload back without a click.
        form->pick(*controls().shipType, "cruiser");
        QVERIFY(!controls().indieTextures->isEnabled());
        QVERIFY(controls().indieTextures->isChecked());
        QCOMPARE(
            form->regload(), QStringLiteral(R"(REGLOAD  CruiserMd,"\psg\resource\shapes\Cruiser_RTO.lwo",LWO2BRM)"));

        form->pick(*controls().shipType, "corvette");
        QVERIFY(controls().indieTextures->isEnabled());
        QCOMPARE(form->regload(), kIndieCorvetteRegload);
    }

    void typedShipTypeWaitsForTheNextEvent_data()
    {
        QTest::addColumn<QString>("event");
        // Each row names the later event: a background click, Check2 (indestructible), Text3
        // (scene name) or Combo2 (allegiance).
        QTest::newRow("background click") << "background";
        QTest::newRow("check box click") << "Check2";
        QTest::newRow("text change") << "Text3";
        QTest::newRow("list pick") << "Combo2";
    }

    void typedShipTypeWaitsForTheNextEvent()
    {
        QFETCH(QString, event);
        // The first pass runs before the typing, so the regload already holds the default
        // corvette.
        form->clickBackground();
        form->typeOver(*controls().shipType, "tug");
        // Typing the type alone leaves the corvette regload in place.
        QCOMPARE(form->regload(), kDefaultRegload);

        if (event == u"background")
            form->clickBackground();
        else if (event == u"Check2")
            form->click(*controls().indestructible);
        else if (event == u"Text3")
            form->typeOver(*controls().sceneName, "Tug1");
        else
            form->pick(*controls().allegiance, "Indie");
        // Any of the four events applies the typed tug.
        QCOMPARE(form->regload(), QStringLiteral(R"(REGLOAD  TugMd,"\psg\resource\shapes\PuffinI_rto.lwo",LWO2BRM)"));
    }

    void playerShipSuspendsTheHulk()
    {
        const QString hulkLine = QStringLiteral(
            "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",HCORVETTE,NEUTRAL,000,000,000,0,0,0\r\n");
        // With hulk ticked, the type becomes HCORVETTE, the allegiance NEUTRAL, and the include
        // line is dropped.
        form->click(*controls().hulk);
        QCOMPARE(form->ship(), hulkLine + QStringLiteral("\r\n"));

        // Ticking player's ship keeps hulk ticked, but the ship is written as if hulk were off,
        // with a PLAYER line.
        form->click(*controls().playerShip);
        QVERIFY(controls().hulk->isChecked());
        QCOMPARE(form->ship(),
            QStringLiteral("CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
                           "#INCLUDE     corvette.shp\r\n"
                           "PLAYER   LASTSHIP\r\n"
                           "\r\n"));

        // Unticking player's ship ticks insert order, so the hulk ship comes back with the default
        // order line.
        form->click(*controls().playerShip);
        QVERIFY(controls().insertOrder->isChecked());
        QCOMPARE(form->ship(), hulkLine + QStringLiteral("\r\n") + kAttackOrder);
    }

    void targetCaptionFollowsTheOrderWhileTheOrderIsOff()
    {
        form->click(*controls().insertOrder);
        // Approach target sets the caption to NavTarget: (required).
        form->pick(*controls().order, "Approach target");
        auto* targetLabel = controls().targetCaption;
        QCOMPARE(targetLabel->text(), QStringLiteral("NavTarget: (required)"));

        // Insert order off disables the label and the order list but keeps the caption, and the
        // next pass writes no ORDER or NAVTARGET line.
        form->click(*controls().insertOrder);
        QVERIFY(!targetLabel->isEnabled());
        QVERIFY(!controls().order->isEnabled());
        form->typeOver(*controls().shipName, "Ark");
        QCOMPARE(targetLabel->text(), QStringLiteral("NavTarget: (required)"));
        QCOMPARE(form->ship(),
            QStringLiteral("CREATE_SHIP  Dreadnt,CorvetteMd,\"Ark\",CORVETTE,NAVY,000,000,000,0,0,0\r\n"
                           "#INCLUDE     corvette.shp\r\n"
                           "\r\n"));
    }

    void handEditIsDiscardedByTheNextPass()
    {
        form->clickBackground();
        auto* ship = controls().shipText;
        // After the first pass, text typed into the ship box does land there.
        ship->setFocus();
        QTest::keyClicks(ship, QStringLiteral("my own line"));
        QVERIFY(form->ship().contains(QStringLiteral("my own line")));

        // The next pass writes the default ship text over the hand edit.
        form->clickBackground();
        QCOMPARE(form->ship(), kDefaultShip);
    }

    void indiePatcomWithAnOrderAndATarget()
    {
        // An indie patcom uses IPatcomMd in both the regload and the ship line, and Approach
        // target writes the order Aproach with a NAVTARGET line for Base1.
        form->pick(*controls().shipType, "patcom");
        form->pick(*controls().allegiance, "Alliance");
        form->click(*controls().indieTextures);
        form->click(*controls().insertOrder);
        form->pick(*controls().order, "Approach target");
        form->typeOver(*controls().targetName, "Base1");

        QCOMPARE(form->regload(),
            QStringLiteral("LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\PCT_Skul.pix\"\r\n"
                           "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\PCB_Skul.pix\"\r\n"
                           "REGLOAD  IPatcomMd,\"\\psg\\resource\\shapes\\patcomI_rto.lwo\",LWO2BRM"));
        QCOMPARE(form->ship(),
            QStringLiteral(
                "CREATE_SHIP  Dreadnt,IPatcomMd,\"Dreadnaught CNV-301\",PATCOM,ALLIANCE,000,000,000,0,0,0\r\n"
                "#INCLUDE     patcom.shp\r\n"
                "\r\n"
                "ORDER  1,0,LASTSHIP,\"Aproach\",0,0,50,50,0\r\n"
                "NAVTARGET  LASTSHIP,Base1"));
    }
};

QTEST_MAIN(RegenerationTest)
#include "regeneration_test.moc"
