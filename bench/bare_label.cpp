// The second yardstick for the start-up benchmark: the bare window showing one
// label, which adds the font set-up that any text needs.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare label"));
    window.resize(614, 507);
    QLabel label(QStringLiteral("Ship Name:"), &window);
    label.move(32, 208);
    window.show();
    return application.exec();
}
