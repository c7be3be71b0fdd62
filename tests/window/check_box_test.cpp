#include "check_box.h"

#include <QApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

class CheckBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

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
        connect(&box, &valdrek::CheckBox::clickRaised, &box, [&] { seen = box.isChecked(); });
        box.setChecked(true);
        QVERIFY(seen);
    }
};

QTEST_MAIN(CheckBoxTest)
#include "check_box_test.moc"
