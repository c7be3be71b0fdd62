#include "caption_fit.h"

#include "form_definition.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>

namespace valdrek {
namespace {

// QLineEdit keeps this much room left and right of its text.
constexpr int kLineEditSideMargin = 2;

struct Caption {
    QString text;
    QRect room; // where the whole line must fit, in the control's coordinates
};

// Which way a caption runs out of its room.
struct Overflow {
    bool width = false;
    bool height = false;

    bool any() const { return width || height; }
};

// The child nearest the frame's top edge: the title must end above it.
int topmostChild(const QGroupBox& frame)
{
    int top = frame.height();
    for (const QWidget* child : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        top = std::min(top, child->y());
    return top;
}

Overflow overflowOf(const QWidget& control)
{
    const QFontMetrics metrics = control.fontMetrics();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title
            = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        const QRect room(0, 0, frame->width(), topmostChild(*frame));
        return {title.left() < room.left() || title.right() > room.right(),
            title.top() < room.top() || title.bottom() > room.bottom()};
    }
    Caption caption;
    if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        caption = {box->text(), box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box)};
    } else if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        caption = {label->text(), label->contentsRect()};
    } else if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
        const QMargins margins = box->textMargins() + QMargins(kLineEditSideMargin, 0, kLineEditSideMargin, 0);
        caption = {box->text(), box->rect().marginsRemoved(margins)};
    } else {
        return {};
    }
    const int lineHeight = std::max(metrics.height(), metrics.boundingRect(caption.text).height());
    return {metrics.horizontalAdvance(caption.text) > caption.room.width(), lineHeight > caption.room.height()};
}

// A frame's font passes to the controls inside it; they keep the one they have.
void keepChildFonts(QWidget& frame)
{
    for (QWidget* child : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QFont own = child->font();
        own.setResolveMask(QFont::AllPropertiesResolved);
        child->setFont(own);
    }
}

// Each font tried costs a font match, so none is tried twice and no narrower
// face is tried for a line that is too high: the narrower faces of a family
// are no shorter.
void fitCaption(QWidget& control)
{
    Overflow overflow = overflowOf(control);
    if (!overflow.any())
        return;
    if (qobject_cast<QGroupBox*>(&control))
        keepChildFonts(control);
    const QFont form = control.font();
    const int formStretch = form.stretch() == QFont::AnyStretch ? QFont::Unstretched : form.stretch();
    const std::array stretches{formStretch, std::min<int>(formStretch, QFont::Condensed)};
    for (int size = control.fontInfo().pixelSize(); size >= kSmallestCaptionPixelSize; --size) {
        for (const int stretch : stretches) {
            if (stretch != formStretch && overflow.height)
                break;
            QFont candidate = form;
            candidate.setPixelSize(size);
            candidate.setStretch(stretch);
            if (candidate != control.font()) {
                control.setFont(candidate);
                overflow = overflowOf(control);
            }
            if (!overflow.any())
                return;
        }
    }
}

bool showsCaption(const QWidget& control)
{
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return !frame->title().isEmpty();
    if (const auto* box = qobject_cast<const QLineEdit*>(&control))
        return box->isReadOnly(); // a caption box; inputs keep the form's font
    return qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QLabel*>(&control);
}

} // namespace

void fitCaptions(QWidget& form)
{
    // Frames come before the controls inside them.
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (showsCaption(*control))
            fitCaption(*control);
    }
}

} // namespace valdrek
