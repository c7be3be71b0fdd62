#include "main_window.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Scalable, with hand-tuned bitmaps where scaling would blur the small sizes.
    QIcon icon(QStringLiteral(":/art/valdrek.svg"));
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/art/icons/%1/valdrek.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
    valdrek::MainWindow window;
    window.show();
    return app.exec();
}
