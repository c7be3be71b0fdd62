#pragma once

#include <QPixmap>
#include <QString>

namespace valdrek {

// Reads one of the program's own PNG files. Qt's usual loading asks every image
// plugin whether it knows the file, which loads them all at start-up.
QPixmap loadPng(const QString& path);

} // namespace valdrek
