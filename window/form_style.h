#pragma once

#include "bitmaps.h"
#include "form_definition.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <string_view>

class QFont;
class QObject;
class QStyle;
class QWidget;

// How the form looks and reads beyond the control table: its font, its
// colours, its bitmaps, its units and its texts.
namespace valdrek {

// The desktop's default font family at the size the form was laid out for,
// so that every caption fits its fixed box.
QFont formFont(const QFont& desktopDefault);

// Text boxes drawn on the form's own colour read as part of the form.
void useFormBackground(QWidget& box);

// The style for the form's group frames and scroll bar: the desktop's own,
// painted so that start-up stays short. The Fusion frame is drawn from its
// compiled-in bitmap (Fusion loads that bitmap by probing every image plugin,
// which loads them all and the SVG module), and tall frames and scroll bars
// are painted in bands that need no painting threads. Owned by `owner`.
QStyle* formStyle(QObject& owner);

// The bitmap's own pixels, not copied.
QImage toImage(const bitmaps::Bitmap& bitmap);
QPixmap toPixmap(const bitmaps::Bitmap& bitmap);

constexpr QRect toPixels(TwipRect twips)
{
    return {twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel, twips.width / kTwipsPerPixel,
        twips.height / kTwipsPerPixel};
}

// The generator's texts are UTF-8.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace valdrek
