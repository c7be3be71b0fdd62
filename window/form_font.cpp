#include "form_font.h"

#include <QFont>

namespace valdrek {

QFont formFont(const QFont& desktopDefault)
{
    QFont font = desktopDefault;
    // 8 pt at 96 dpi; a family with a narrower face (DejaVu Sans Condensed) uses it.
    font.setPixelSize(11);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

} // namespace valdrek
