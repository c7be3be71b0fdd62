#include "caption_links.h"

#include "form_definition.h"

#include <QLabel>
#include <QLineEdit>

namespace valdrek {
namespace {

// Qt offers a widget's label to screen readers only from a QLabel beside it.
QLabel* labelFor(QWidget& caption)
{
    if (auto* label = qobject_cast<QLabel*>(&caption))
        return label;
    auto* label = new QLabel(caption.parentWidget());
    label->setAccessibleName(qobject_cast<QLineEdit*>(&caption)->text());
    label->setGeometry(caption.geometry());
    label->stackUnder(&caption);
    return label;
}

} // namespace

void linkDropDownCaptions(const std::function<QWidget*(std::string_view)>& control)
{
    for (const CaptionLink& link : dropDownCaptions())
        labelFor(*control(link.caption))->setBuddy(control(link.input));
}

} // namespace valdrek
