#include "form_style.h"

#include <QFont>
#include <QImageReader>
#include <QPalette>
#include <QWidget>

namespace valdrek {

QFont formFont(const QFont& desktopDefault)
{
    QFont font = desktopDefault;
    // 8 pt at 96 dpi; a family with a narrower face (DejaVu Sans Condensed) uses it.
    font.setPixelSize(11);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

void useFormBackground(QWidget& box)
{
    QPalette palette = box.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    box.setPalette(palette);
}

QPixmap loadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace valdrek
