/*
 * Decodes a file as PNG only; a failed read gives a null pixmap.
 */
#include "bitmap.h"

#include <QImageReader>

namespace valdrek {

QPixmap loadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace valdrek
