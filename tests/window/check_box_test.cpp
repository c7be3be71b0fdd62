/*
 * Checks the form's CheckBox: how often it raises clickRaised, that a handler already sees the new
 * value, and that a click anywhere in a box's frame toggles it, or does nothing while the box is
 * greyed. The click rows take every Box entry of kFieldTable and try each spot of kSpots in each
 * box. The box is found by the form's name on a fresh window built under each font family.
 * openWith must run before the form is read, and cleanup drops the window after each row.
 */
#include "check_box.h"
#include "drop_down.h"
#include "field_table.h"
#include "form_reading.h"
#include "form_style.h"
#include "window_driver.h"

#include <QApplication>
#include <QFontInfo>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>

namespace {

// Both families are tried because a narrower font leaves more of the frame empty to the right of a
// short caption.
const QStringList kFamilies{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")};

// Where in a box's frame the author clicks, in pixels from its top-left
// corner; a negative coordinate counts back from the right or bottom edge.
struct Spot {
    const char* name;
    int x;
    int y; // 0: half way down
};

// Four spots: 1 px in from the left edge, the centre, 2 px in from the right edge, and 2 px up
// from the bottom. All of them lie inside the frame.
constexpr Spot kSpots[]{
    {"left", 1, 0},
    {"middle", 0, 0}, // x 0: half way across
    {"right end", -2, 0},
    {"near bottom", 0, -2},
};

QPoint pointIn(const QWidget& box, const Spot& spot)
{
    // Maps one coordinate: 0 gives the midpoint, a negative value gives the length plus that
    // value, and anything else is used as it is. For a box 120 by 20, right end gives (118, 10)
    // and near bottom gives (60, 18).
    const auto along = [](int at, int length) { return at == 0 ? length / 2 : at < 0 ? length + at : at; };
    return {along(spot.x, box.width()), along(spot.y, box.height())};
}

} // namespace

class CheckBoxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<valdrek::testing::WindowDriver> form;

    void openWith(const QString& family)
    {
        QApplication::setFont(QFont(family));
        form = std::make_unique<valdrek::testing::WindowDriver>();
        QCOMPARE(QFontInfo(form->window().font()).family(), family);
    }

private slots:
    void initTestCase() { valdrek::testing::pinLocale(); }
    void cleanup() { form.reset(); }

    // The signal comes from setChecked itself and only on a real change of value; a mouse click
    // and the Space key each raise it once more.
    void clickIsRaisedOncePerChangeOfValue()
    {
        valdrek::CheckBox box(QStringLiteral("Insert order"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy clicks(&box, &valdrek::CheckBox::clickRaised);

        box.setChecked(true);
        QCOMPARE(clicks.count(), 1); // already raised: nested, not queued
        box.setChecked(true);
        QCOMPARE(clicks.count(), 1);

        // A point 8 px from the left at mid-height lands on the indicator side; the box is ticked
        // at this point, so the click unticks it.
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
        QVERIFY(!box.isChecked());
        QCOMPARE(clicks.count(), 2);

        QTest::keyClick(&box, Qt::Key_Space);
        QVERIFY(box.isChecked());
        QCOMPARE(clicks.count(), 3);
    }

    void handlerSeesTheNewValue()
    {
        valdrek::CheckBox box(QStringLiteral("Insert order"));
        bool seen = false;
        // The lambda reads isChecked when the signal fires, so seen is true only if the value is
        // stored before clickRaised is raised.
        connect(&box, &valdrek::CheckBox::clickRaised, &box, [&] { seen = box.isChecked(); });
        box.setChecked(true);
        QVERIFY(seen);
    }

    // A press and release anywhere in the frame, also right of a short
    // caption drawn in a narrow font, ticks the box and a second unticks it.
    void clickAnywhereInTheFrameToggles_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("box"); // the form's name for it
        QTest::addColumn<int>("spot"); // in kSpots
        for (const QString& family : kFamilies) {
            for (const valdrek::FieldDefinition& field : valdrek::kFieldTable) {
                if (field.kind != valdrek::FieldKind::Box)
                    continue;
                // The row carries the form's name so that the box can be looked up by it and the
                // tag can show it.
                const QString box = valdrek::toQString(valdrek::formName(field.control));
                for (int spot = 0; spot < int(std::size(kSpots)); ++spot)
                    QTest::addRow("%s %s %s", qPrintable(family), qPrintable(box), kSpots[spot].name)
                        << family << box << spot;
            }
        }
    }

    void clickAnywhereInTheFrameToggles()
    {
        QFETCH(QString, family);
        QFETCH(QString, box);
        QFETCH(int, spot);
        openWith(family);
        valdrek::CheckBox* checkBox
            = &valdrek::testing::controlNamed<valdrek::CheckBox>(form->controls(), box.toStdString());
        QCOMPARE(checkBox->objectName(), box);
        const QPoint point = pointIn(*checkBox, kSpots[spot]);
        // Nothing else lies over the spot, so the author's click reaches the box.
        QCOMPARE(form->window().childAt(checkBox->mapTo(&form->window(), point)), checkBox);
        QSignalSpy clicks(checkBox, &valdrek::CheckBox::clickRaised);

        // Both clicks go to the same point: the first must tick the box and the second untick it,
        // each raising the signal exactly once, so a doubled emission shows in the count.
        QTest::mouseClick(checkBox, Qt::LeftButton, {}, point);
        QVERIFY(checkBox->isChecked());
        QCOMPARE(clicks.count(), 1);

        QTest::mouseClick(checkBox, Qt::LeftButton, {}, point);
        QVERIFY(!checkBox->isChecked());
        QCOMPARE(clicks.count(), 2);
    }

    // A greyed box ignores a click in its frame.
    void disabledBoxIgnoresAClick_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("cruiser"); // else the player's box is ticked
        QTest::addColumn<int>("box");
        for (const QString& family : kFamilies) {
            // Each row pairs a form action with the box it is expected to grey: ticking the
            // player's ship greys Check7, and picking cruiser greys Check5.
            QTest::addRow("%s Check7 on the player's ship", qPrintable(family)) << family << false << 7;
            QTest::addRow("%s Check5 on a cruiser", qPrintable(family)) << family << true << 5;
        }
    }

    void disabledBoxIgnoresAClick()
    {
        QFETCH(QString, family);
        QFETCH(bool, cruiser);
        QFETCH(int, box);
        openWith(family);
        // Either route goes through the form's own handlers, which must have greyed the box before
        // it is looked up.
        if (cruiser)
            form->pick(*form->controls().shipType, QStringLiteral("cruiser"));
        else
            form->click(*form->controls().playerShip);
        valdrek::CheckBox* checkBox
            = &valdrek::testing::controlNamed<valdrek::CheckBox>(form->controls(), "Check" + std::to_string(box));
        // The greying is checked before any click, so a box that is still enabled fails here
        // rather than at the count.
        QVERIFY(!checkBox->isEnabled());
        QSignalSpy clicks(checkBox, &valdrek::CheckBox::clickRaised);

        // Each spot is clicked once; none of these clicks may tick the box or raise the signal.
        for (const Spot& spot : kSpots)
            QTest::mouseClick(checkBox, Qt::LeftButton, {}, pointIn(*checkBox, spot));
        QVERIFY(!checkBox->isChecked());
        QCOMPARE(clicks.count(), 0);
    }
};

QTEST_MAIN(CheckBoxTest)
#include "check_box_test.moc"
