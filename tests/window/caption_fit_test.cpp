#include "form_fixture.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOption>

#include <algorithm>

namespace {

// Where each kind of control draws its caption, measured independently of the
// window's own fitting: a check box's text area as its style lays it out, a
// label's contents, a frameless line edit less the 2 px it keeps either side,
// and a frame's title above the first control inside the frame.
struct Room {
    QRect area;
    QString text;
};

Room roomFor(QWidget* control)
{
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return {box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box), box->text()};
    }
    if (auto* label = qobject_cast<QLabel*>(control))
        return {label->contentsRect(), label->text()};
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return {box->rect().adjusted(2, 0, -2, 0), box->text()};
    qFatal("no caption room for %s", qPrintable(control->objectName()));
}

QRect titleOf(QGroupBox* frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
}

const QStringList kFamilies{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")};

} // namespace

// Run once per desktop scale (QT_SCALE_FACTOR), for both desktop font families.
class CaptionFitTest : public QObject {
    Q_OBJECT

    valdrek::testing::FormFixture form;

    void openWith(const QString& family)
    {
        QApplication::setFont(QFont(family));
        QVERIFY(form.open());
        QCOMPARE(QFontInfo(form.window().font()).family(), family);
    }

private slots:
    void initTestCase() { valdrek::testing::pinLocale(); }
    void cleanup() { form.close(); }

    void captionFitsItsBox_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption"); // empty: the control's own
        for (const QString& family : kFamilies) {
            for (const char* name : {"Text4", "Text5", "Text6", "Text7", "Check6", "Label5", "Label4", "Check4",
                     "Check2", "Check3", "Check1", "Check7", "Check8", "Check5", "Label1", "Label2", "Label3"})
                QTest::addRow("%s %s", qPrintable(family), name) << family << name << QString();
            // The target label's captions after the first pass.
            for (const char* caption : {"Target: (not required)", "NavTarget: (required)"})
                QTest::addRow("%s Label4 %s", qPrintable(family), caption) << family << "Label4" << caption;
        }
    }

    void captionFitsItsBox()
    {
        QFETCH(QString, family);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        openWith(family);
        QWidget* widget = form.control(qPrintable(control));
        if (!caption.isEmpty())
            static_cast<QLabel*>(widget)->setText(caption);
        const Room room = roomFor(widget);
        const QFontMetrics metrics = widget->fontMetrics();
        const int lineHeight = std::max(metrics.height(), metrics.boundingRect(room.text).height());

        QCOMPARE(QFontInfo(widget->font()).family(), family);
        QVERIFY2(metrics.horizontalAdvance(room.text) <= room.area.width(),
            qPrintable(
                QStringLiteral("%1 px wide in %2").arg(metrics.horizontalAdvance(room.text)).arg(room.area.width())));
        QVERIFY2(lineHeight <= room.area.height(),
            qPrintable(QStringLiteral("%1 px high in %2").arg(lineHeight).arg(room.area.height())));
    }

    void frameTitleEndsAboveItsControls_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("frame");
        for (const QString& family : kFamilies) {
            for (const char* name : {"Frame6", "Frame1", "Frame2", "Frame3", "Frame4"})
                QTest::addRow("%s %s", qPrintable(family), name) << family << name;
        }
    }

    void frameTitleEndsAboveItsControls()
    {
        QFETCH(QString, family);
        QFETCH(QString, frame);
        openWith(family);
        auto* box = form.control<QGroupBox>(qPrintable(frame));
        const auto children = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const int firstTop = (*std::min_element(children.begin(), children.end(), [](auto* a, auto* b) {
            return a->y() < b->y();
        }))->y();
        const QRect title = titleOf(box);

        QCOMPARE(QFontInfo(box->font()).family(), family);
        QVERIFY2(title.bottom() < firstTop,
            qPrintable(QStringLiteral("title ends at %1, controls start at %2").arg(title.bottom()).arg(firstTop)));
        QVERIFY(title.right() < box->width());
    }

    // Only captions that would be clipped change: the rest, and every input and
    // output box, keep the form's font.
    void fittingChangesOnlyTheCaptionsThatNeedIt_data()
    {
        QTest::addColumn<QString>("family");
        for (const QString& family : kFamilies)
            QTest::newRow(qPrintable(family)) << family;
    }

    void fittingChangesOnlyTheCaptionsThatNeedIt()
    {
        QFETCH(QString, family);
        openWith(family);
        const QFont formFont = form.window().font();
        for (const char* name : {"regline", "Text1", "Text2", "Text3", "Combo1", "Combo2", "Combo3", "Text8", "coordx",
                 "Anglez", "Check6", "Label5"})
            QVERIFY2(form.control(name)->font() == formFont, name);
    }
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
