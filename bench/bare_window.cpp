// The yardstick for the start-up benchmark: an empty Qt window of the same
// size, built with the same compiler and flags.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(614, 507);
    window.show();
    return application.exec();
}
