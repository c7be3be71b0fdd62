#include "check_box.h"

namespace valdrek {

CheckBox::CheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::toggled, this, &CheckBox::clickRaised, Qt::DirectConnection);
}

// Qt takes a click only on the box and the caption's text: with a narrow font
// most of the frame right of a short caption would ignore it.
bool CheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

} // namespace valdrek
