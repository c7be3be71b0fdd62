#include "field_marks.h"

#include "drop_down.h"
#include "form_definition.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>
#include <array>

namespace valdrek {
namespace {

// The input each checked field is read from.
QWidget* inputFor(const FormControls& form, RequestField field)
{
    switch (field) {
    case RequestField::shipType:
        return form.Combo1;
    case RequestField::allegiance:
        return form.Combo2;
    case RequestField::order:
        return form.Combo3;
    case RequestField::sceneName:
        return form.Text3;
    case RequestField::shipName:
        return form.Text2;
    case RequestField::coordX:
        return form.coordx;
    case RequestField::coordY:
        return form.coordy;
    case RequestField::coordZ:
        return form.coordz;
    case RequestField::angleX:
        return form.Anglex;
    case RequestField::angleY:
        return form.Angley;
    case RequestField::angleZ:
        return form.Anglez;
    case RequestField::targetName:
        return form.Text8;
    }
    return nullptr;
}

constexpr std::array kCheckedFields{RequestField::shipType, RequestField::allegiance, RequestField::order,
    RequestField::sceneName, RequestField::shipName, RequestField::coordX, RequestField::coordY, RequestField::coordZ,
    RequestField::angleX, RequestField::angleY, RequestField::angleZ, RequestField::targetName};

QString formToolTip(const QWidget& input)
{
    const QByteArray name = input.objectName().toLatin1();
    for (const ControlDefinition& control : controlTable()) {
        if (name == control.name)
            return QString::fromUtf8(control.toolTip);
    }
    return {};
}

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

void setMark(QWidget& input, const QString& problem)
{
    if (input.accessibleDescription() == problem)
        return;
    input.setAccessibleDescription(problem);
    if (problem.isEmpty()) {
        input.setToolTip(formToolTip(input));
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
    for (const RequestField field : kCheckedFields) {
        const auto problem = std::find_if(
            problems.begin(), problems.end(), [field](const FieldProblem& p) { return p.field == field; });
        setMark(
            *inputFor(form, field), problem == problems.end() ? QString() : QString::fromStdString(problem->message));
    }
}

} // namespace valdrek
