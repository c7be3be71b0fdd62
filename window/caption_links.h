#pragma once

class QWidget;

namespace valdrek {

// Lets a screen reader name each drop-down by its caption: the caption becomes
// the label ("buddy") of the drop-down. A caption shown by a read-only text box
// gets a label of no text of its own lying under that box, named by its caption.
void linkDropDownCaptions(QWidget& form);

} // namespace valdrek
