#include "main_window.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/art/valdrek.svg")));
    valdrek::MainWindow window;
    window.show();
    return app.exec();
}
