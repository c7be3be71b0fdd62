#pragma once

class QWidget;

namespace valdrek {

// Creates every control of the control table on the form, each named, placed,
// captioned and set up as the table says.
void createControls(QWidget& form);

} // namespace valdrek
