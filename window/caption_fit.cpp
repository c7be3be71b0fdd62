#include "caption_fit.h"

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

// Below this a caption is no longer readable; it is the last size tried.
constexpr int kSmallestPixelSize = 7;

// QLineEdit keeps this much room left and right of its text.
constexpr int kLineEditSideMargin = 2;

struct Caption {
    QString text;
    QRect room; // where the whole line must fit, in the control's coordinates
};

// The child nearest the frame's top edge: the title must end above it.
int topmostChild(const QGroupBox& frame)
{
    int top = frame.height();
    for (const QWidget* child : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        top = std::min(top, child->y());
    return top;
}

bool fits(const QWidget& control)
{
    const QFontMetrics metrics = control.fontMetrics();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title
            = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        return QRect(0, 0, frame->width(), topmostChild(*frame)).contains(title);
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
        return true;
    }
    const int lineHeight = std::max(metrics.height(), metrics.boundingRect(caption.text).height());
    return metrics.horizontalAdvance(caption.text) <= caption.room.width() && lineHeight <= caption.room.height();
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

void fitCaption(QWidget& control)
{
    if (fits(control))
        return;
    if (qobject_cast<QGroupBox*>(&control))
        keepChildFonts(control);
    QFont font = control.font();
    const int formStretch = font.stretch() == QFont::AnyStretch ? QFont::Unstretched : font.stretch();
    const std::array stretches{formStretch, std::min<int>(formStretch, QFont::Condensed)};
    for (int size = control.fontInfo().pixelSize(); size >= kSmallestPixelSize; --size) {
        for (const int stretch : stretches) {
            font.setPixelSize(size);
            font.setStretch(stretch);
            control.setFont(font);
            if (fits(control))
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
