/*
 * Checks, for two font families and whichever desktop scale the run uses, that the window's
 * captions fit the room their controls give them. Each row sets the application font and then
 * builds a fresh WindowDriver, so openWith must run before anything reads the form, and cleanup
 * drops the window so the next row starts from its own font. Rows are built from the control table
 * by position, and the control is then fetched by that same position from the form's inTableOrder
 * list, so the two orders must agree. Text is measured with the control's own font metrics against
 * the area that roomFor or titleOf computes.
 */
#include "form_fixture.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOption>

#include <algorithm>
#include <memory>

namespace {

// Where each kind of control draws its caption, measured independently of the
// window's own fitting: a check box's text area as its style lays it out, a
// label's contents, a frameless line edit less the 2 px it keeps either side,
// and a frame's title above the first control inside the frame.
struct Room {
    // The rectangle, in the control's own coordinates, that the caption must fit inside.
    QRect area;
    // The text measured against area; for a row that sets a caption, this is the label's text
    // after setText.
    QString text;
};

// Picks the measure by the widget's class, trying check box, label and line edit in that order. A
// control of any other class ends the whole test run through qFatal rather than failing one row.
Room roomFor(QWidget* control)
{
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        // The contents sub-element leaves out the indicator, so the width compared is only what
        // remains for text beside the tick.
        return {box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box), box->text()};
    }
    if (auto* label = qobject_cast<QLabel*>(control))
        return {label->contentsRect(), label->text()};
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return {box->rect().adjusted(2, 0, -2, 0), box->text()};
    qFatal("no caption room for %s", qPrintable(control->objectName()));
}

// Asks the style where it would place the group box's label for the frame's own title, in the
// frame's coordinates.
QRect titleOf(QGroupBox* frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    // Frame and label are both requested so that the style lays out the label as it does when the
    // frame is painted.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
}

// Every row is repeated for these two families; openWith compares the family QFontInfo reports, so
// a family missing on the machine fails the row instead of measuring a substitute.
const QStringList kFamilies{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")};

} // namespace

// Run once per desktop scale (QT_SCALE_FACTOR), for both desktop font families.
class CaptionFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<valdrek::testing::WindowDriver> form;

    void openWith(const QString& family)
    {
        // Set before the window is built so that the form and all its controls start from this
        // family.
        QApplication::setFont(QFont(family));
        form = std::make_unique<valdrek::testing::WindowDriver>();
        QCOMPARE(QFontInfo(form->window().font()).family(), family);
    }

    // Rows for each control of the table of one of these kinds, by position.
    template <typename AddRow>
    static void forEachControl(std::initializer_list<valdrek::ControlKind> kinds, AddRow addRow)
    {
        const auto table = valdrek::controlTable();
        for (std::size_t i = 0; i < table.size(); ++i) {
            // The check on *text skips entries whose text is empty, so only controls with a
            // caption get a row; the position passed on is the index in the full table, not among
            // the filtered rows.
            if (std::find(kinds.begin(), kinds.end(), table[i].kind) != kinds.end() && *table[i].text)
                addRow(table[i].formName, int(i));
        }
    }

private slots:
    void initTestCase() { valdrek::testing::pinLocale(); }
    // Destroying the window after each row lets the next openWith build it again under a different
    // application font.
    void cleanup() { form.reset(); }

    void captionFitsItsBox_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("position"); // in the control table
        QTest::addColumn<QString>("caption"); // empty: the control's own
        using enum valdrek::ControlKind;
        for (const QString& family : kFamilies) {
            forEachControl({CaptionBox, CheckBox, Label}, [&](const char* name, int position) {
                QTest::addRow("%s %s", qPrintable(family), name) << family << position << QString();
                // The target label's captions after the first pass.
                if (QByteArrayView(name) == "Label4") {
                    for (const char* caption : {"Target: (not required)", "NavTarget: (required)"})
                        QTest::addRow("%s Label4 %s", qPrintable(family), caption) << family << position << caption;
                }
            });
        }
    }

    void captionFitsItsBox()
    {
        QFETCH(QString, family);
        QFETCH(int, position);
        QFETCH(QString, caption);
        openWith(family);
        // Position indexes the same table that forEachControl walked, so this is the widget the
        // row names.
        QWidget* widget = form->controls().inTableOrder.at(position);
        // Replaces the text before measuring, so the later caption is checked in the room the
        // control already has.
        if (!caption.isEmpty())
            static_cast<QLabel*>(widget)->setText(caption);
        const Room room = roomFor(widget);
        const QFontMetrics metrics = widget->fontMetrics();
        // Takes the taller of the font's line height and the text's own bounding box, so glyphs
        // reaching past the ascent or descent must fit as well. For example, a line height of 15
        // and a bounding box of 17 give 17, which needs an area at least 17 px high.
        const int lineHeight = std::max(metrics.height(), metrics.boundingRect(room.text).height());

        QCOMPARE(QFontInfo(widget->font()).family(), family);
        // A width exactly equal to the room passes; one pixel more fails and reports both numbers.
        QVERIFY2(metrics.horizontalAdvance(room.text) <= room.area.width(),
            qPrintable(
                QStringLiteral("%1 px wide in %2").arg(metrics.horizontalAdvance(room.text)).arg(room.area.width())));
        QVERIFY2(lineHeight <= room.area.height(),
            qPrintable(QStringLiteral("%1 px high in %2").arg(lineHeight).arg(room.area.height())));
    }

    void frameTitleEndsAboveItsControls_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("position"); // in the control table
        for (const QString& family : kFamilies) {
            forEachControl({valdrek::ControlKind::Frame}, [&](const char* name, int position) {
                QTest::addRow("%s %s", qPrintable(family), name) << family << position;
            });
        }
    }

    void frameTitleEndsAboveItsControls()
    {
        QFETCH(QString, family);
        QFETCH(int, position);
        openWith(family);
        auto* box = qobject_cast<QGroupBox*>(form->controls().inTableOrder.at(position));
        const auto children = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // The first control is the direct child with the smallest y; the frame is assumed to hold
        // at least one child widget.
        const int firstTop = (*std::min_element(children.begin(), children.end(), [](auto* a, auto* b) {
            return a->y() < b->y();
        }))->y();
        const QRect title = titleOf(box);

        QCOMPARE(QFontInfo(box->font()).family(), family);
        // The comparison is strict because bottom() is the title's last pixel row. A title ending
        // at 14 passes when the first child starts at y 15 and fails when it starts at 14.
        QVERIFY2(title.bottom() < firstTop,
            qPrintable(QStringLiteral("title ends at %1, controls start at %2").arg(title.bottom()).arg(firstTop)));
        // The title must also end inside the frame's own width.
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

    // Compares whole QFont values, so a change of family, size or weight on any listed box or
    // drop-down fails and names the control.
    void fittingChangesOnlyTheCaptionsThatNeedIt()
    {
        QFETCH(QString, family);
        openWith(family);
        const QFont formFont = form->window().font();
        const valdrek::FormControls& c = form->controls();
        for (const QWidget* control :
            std::initializer_list<const QWidget*>{c.regloadText, c.shipText, c.shipName, c.sceneName, c.shipType,
                c.allegiance, c.order, c.targetName, c.coordX, c.angleZ, c.insertOrder, c.orderCaption})
            QVERIFY2(control->font() == formFont, qPrintable(control->objectName()));
    }
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
