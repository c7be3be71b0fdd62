#pragma once

#include "form_definition.h"

#include <QRect>

class QWidget;

namespace valdrek {

constexpr QRect toPixels(TwipRect twips)
{
    return {twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel, twips.width / kTwipsPerPixel,
        twips.height / kTwipsPerPixel};
}

// Creates every control of the control table on the form, each named, placed,
// captioned and set up as the table says.
void createControls(QWidget& form);

} // namespace valdrek
