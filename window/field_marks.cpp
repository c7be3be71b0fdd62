#include "field_marks.h"

#include "request_sources.h"

#include <QAccessible>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace valdrek {
namespace {

// Red text on a red-tinted field, readable on light and dark desktops alike.
QPalette warningPalette(QPalette palette)
{
    const bool dark = palette.color(QPalette::Active, QPalette::Base).lightness() < 128;
    const QColor warning = dark ? QColor(255, 128, 128) : QColor(190, 20, 20);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor base = palette.color(group, QPalette::Base);
        const QColor tint = QColor::fromRgbF(base.redF() * 0.85f + warning.redF() * 0.15f,
            base.greenF() * 0.85f + warning.greenF() * 0.15f, base.blueF() * 0.85f + warning.blueF() * 0.15f);
        palette.setColor(group, QPalette::Text, warning);
        palette.setColor(group, QPalette::Base, tint);
    }
    return palette;
}

void setMark(const RequestInput& marked, const QString& problem)
{
    QWidget& input = *marked.control;
    if (input.accessibleDescription() == problem)
        return;
    input.setAccessibleDescription(problem);
    if (problem.isEmpty()) {
        input.setToolTip(marked.toolTip);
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
    const auto sources = textSources();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const RequestField field = sources[i].field;
        const auto problem = std::find_if(
            problems.begin(), problems.end(), [field](const FieldProblem& p) { return p.field == field; });
        setMark(form.requestInputs[i], problem == problems.end() ? QString() : QString::fromStdString(problem->message));
    }
}

} // namespace valdrek
