/*
 * Makes each drop-down's caption its buddy label, with both found by object name from
 * dropDownCaptions(), so that a screen reader names the drop-down by that caption.
 */
#include "caption_links.h"

#include "form_definition.h"

#include <QLabel>
#include <QLineEdit>

namespace valdrek {
namespace {

QWidget* child(QWidget& form, std::string_view name)
{
    auto* found = form.findChild<QWidget*>(QLatin1StringView(name.data(), qsizetype(name.size())));
    // Debug builds stop here when no child has that name.
    Q_ASSERT_X(found, "linkDropDownCaptions", name.data());
    return found;
}

// Qt offers a widget's label to screen readers only from a QLabel beside it.
QLabel* labelFor(QWidget& caption)
{
    if (auto* label = qobject_cast<QLabel*>(&caption))
        return label;
    auto* label = new QLabel(caption.parentWidget());
    label->setAccessibleName(qobject_cast<QLineEdit*>(&caption)->text());
    label->setGeometry(caption.geometry());
    // Kept beneath the caption box so that the box stays visible and keeps the mouse input.
    label->stackUnder(&caption);
    return label;
}

} // namespace

void linkDropDownCaptions(QWidget& form)
{
    for (const CaptionLink& link : dropDownCaptions())
        labelFor(*child(form, link.caption))->setBuddy(child(form, link.input));
}

} // namespace valdrek
