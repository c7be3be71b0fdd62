#include "form_style.h"
#include "main_window.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Bitmaps only: an SVG icon would load the SVG engine at start. The window
    // system gets every size as pixels, so only the sizes a title bar or a
    // task switcher shows are given; docks take the larger ones from the
    // installed icon theme.
    QIcon icon;
    for (const auto* bitmap : {&valdrek::bitmaps::icon16, &valdrek::bitmaps::icon32, &valdrek::bitmaps::icon48})
        icon.addPixmap(valdrek::toPixmap(*bitmap));
    app.setWindowIcon(icon);
    // Lets docks and task bars match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(VALDREK_APP_ID));
    valdrek::MainWindow window;
    window.show();
    return app.exec();
}
