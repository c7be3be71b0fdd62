/*
 * Copies each colour group's Window colour into Base, so that a text box's field is painted in the
 * form's own background colour, disabled boxes included.
 */
#include "form_background.h"

#include <QPalette>
#include <QWidget>

namespace valdrek {

void useFormBackground(QWidget& box)
{
    QPalette palette = box.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    box.setPalette(palette);
}

} // namespace valdrek
