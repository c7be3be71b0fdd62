#pragma once

class QWidget;

namespace valdrek {

// Gives every caption that its fixed box would clip (a check box's text, a
// label, a frame's title, a caption box) a font it fits in, whole lines with
// ascenders and descenders included: first a narrower face, then smaller
// sizes, always in the form's family. Captions that fit keep the form's font.
void fitCaptions(QWidget& form);

} // namespace valdrek
