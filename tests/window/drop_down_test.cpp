/*
 * Checks the form's editable drop-downs. Typed text is kept exactly as typed, is not completed
 * inline and runs no handler. A mouse pick or an arrow key changes the entry and rewrites the
 * script lines. Each test uses the fixture's fresh window, whose outputs hold sample text until a
 * handler first runs.
 */
#include "form_fixture.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace {

// The regload text the window opens with; as long as it is unchanged, no handler has run.
const QString kSampleRegload
    = QStringLiteral("REGLOAD  CorvetteMd,\"psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n");

} // namespace

class DropDownTest : public valdrek::testing::FormTest {
    Q_OBJECT

private slots:

    void typedTextStaysAsTypedAndRaisesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("finishingKey");
        // Each typed text is finished once with Enter and once with Tab, so neither key may add it
        // to the list or count as a pick.
        for (const auto& [keyName, key] : {std::pair{"Enter", Qt::Key_Return}, std::pair{"Tab", Qt::Key_Tab}}) {
            QTest::addRow("other case, %s", keyName) << "Corvette" << int(key);
            QTest::addRow("not listed, %s", keyName) << "frigate" << int(key);
            QTest::addRow("an entry exactly, %s", keyName) << "tug" << int(key);
        }
    }

    void typedTextStaysAsTypedAndRaisesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(int, finishingKey);
        auto* shipType = controls().shipType;

        form->typeOver(*controls().shipType, typed);
        QTest::keyClick(shipType, Qt::Key(finishingKey));

        QCOMPARE(shipType->currentText(), typed);
        // Eleven entries, the same as on opening: a typed text accepted into the list would raise
        // the count.
        QCOMPARE(shipType->count(), 11);
        // The samples stay until a pass runs, so no handler ran.
        QCOMPARE(form->regload(), kSampleRegload);
    }

    void typingIsNotCompletedInline()
    {
        form->typeOver(*controls().shipType, "c");
        auto* edit = controls().shipType->lineEdit();
        QCOMPARE(edit->text(), QStringLiteral("c"));
        QVERIFY(!edit->hasSelectedText());
    }

    void pickingWithTheMouseRaisesTheClick()
    {
        auto* allegiance = controls().allegiance;
        allegiance->showPopup();
        QAbstractItemView* list = allegiance->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // The entry is found by its text, so its place in the list does not matter; the centre of
        // its row is clicked in the popup's viewport.
        const QModelIndex indie = list->model()->index(allegiance->findText(QStringLiteral("Indie")), 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(indie).center());

        QCOMPARE(allegiance->currentText(), QStringLiteral("Indie"));
        // Only the first line, up to the carriage return, is compared; INDIE shows that the pick
        // reached the ship line.
        QCOMPARE(form->ship().section(u'\r', 0, 0),
            QStringLiteral("CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,INDIE,000,000,000,0,0,0"));
    }

    void arrowKeysPickTheNeighbouringEntry()
    {
        auto* shipType = controls().shipType;
        shipType->setFocus();
        // Each Down moves one entry on from the current one, C-fighter and then corvette, and each
        // move regenerates the regload line at once.
        QTest::keyClick(shipType, Qt::Key_Down);
        QCOMPARE(shipType->currentText(), QStringLiteral("C-fighter"));
        QCOMPARE(
            form->regload(), QStringLiteral(R"(REGLOAD  CFightMd,"\psg\resource\shapes\c-fighter_rto.lwo",LWO2BRM)"));
        QTest::keyClick(shipType, Qt::Key_Down);
        QCOMPARE(shipType->currentText(), QStringLiteral("corvette"));
        QCOMPARE(
            form->regload(), QStringLiteral(R"(REGLOAD  CorvetteMd,"\psg\resource\shapes\CorvAsm_rto.lwo",LWO2BRM)"));
    }
};

QTEST_MAIN(DropDownTest)
#include "drop_down_test.moc"
