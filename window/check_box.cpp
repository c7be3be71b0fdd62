#include "check_box.h"

namespace valdrek {

CheckBox::CheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::toggled, this, &CheckBox::clickRaised, Qt::DirectConnection);
}

} // namespace valdrek
