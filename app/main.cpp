#include "bitmap.h"
#include "main_window.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Bitmaps only: an SVG icon would load the SVG engine at start.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(valdrek::loadPng(QStringLiteral(":/art/icons/%1/valdrek.png").arg(size)));
    app.setWindowIcon(icon);
    // Lets docks and task bars match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(VALDREK_APP_ID));
    valdrek::MainWindow window;
    window.show();
    return app.exec();
}
