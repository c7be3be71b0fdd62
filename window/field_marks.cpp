/*
 * Shows problems on the form's inputs by recolouring them and swapping their tooltip and
 * accessible description. markFields walks the field table and takes, for each checked field, the
 * first problem that names its check. It hands that message, or an empty text, to setMark. The
 * accessible description also records the mark each input currently shows, which lets setMark skip
 * inputs whose mark is unchanged.
 */
#include "field_marks.h"

#include "field_table.h"

#include <QAccessible>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace valdrek {
namespace {

// Red text on a red-tinted field, readable on light and dark desktops alike.
QPalette warningPalette(QPalette palette)
{
    // A lightness under 128 of 255 counts as a dark desktop, where a lighter red stays readable.
    const bool dark = palette.color(QPalette::Active, QPalette::Base).lightness() < 128;
    const QColor warning = dark ? QColor(255, 128, 128) : QColor(190, 20, 20);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor base = palette.color(group, QPalette::Base);
        // Each channel is 85% base and 15% warning: a white base with the dark red gives about
        // (245, 220, 220).
        const QColor tint = QColor::fromRgbF(base.redF() * 0.85f + warning.redF() * 0.15f,
            base.greenF() * 0.85f + warning.greenF() * 0.15f, base.blueF() * 0.85f + warning.blueF() * 0.15f);
        palette.setColor(group, QPalette::Text, warning);
        palette.setColor(group, QPalette::Base, tint);
    }
    return palette;
}

void setMark(QWidget& input, const ControlDefinition& definition, const QString& problem)
{
    if (input.accessibleDescription() == problem)
        return;
    input.setAccessibleDescription(problem);
    if (problem.isEmpty()) {
        input.setToolTip(QString::fromUtf8(definition.toolTip));
        input.setPalette(QPalette()); // back to the form's colours
    } else {
        input.setToolTip(problem);
        input.setPalette(warningPalette(input.palette()));
    }
    // A screen reader learns of the change even while the focus stays in the input.
    QAccessibleEvent changed(&input, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace

void markFields(const FormControls& form, const std::vector<FieldProblem>& problems)
{
    for (const FieldDefinition& field : kFieldTable) {
        // Fields without a check are neither marked nor cleared here.
        if (!field.check)
            continue;
        const auto problem = std::find_if(
            problems.begin(), problems.end(), [&](const FieldProblem& p) { return p.field == *field.check; });
        setMark(*form[field.control], controlTable()[indexOf(field.control)],
            problem == problems.end() ? QString() : QString::fromStdString(problem->message));
    }
}

} // namespace valdrek
