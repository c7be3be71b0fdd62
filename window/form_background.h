#pragma once

class QWidget;

namespace valdrek {

// Text boxes drawn on the form's own colour read as part of the form.
void useFormBackground(QWidget& box);

} // namespace valdrek
