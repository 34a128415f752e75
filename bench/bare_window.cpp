// The yardstick for bench/startup: the least a Qt Widgets program does to put a
// window on the screen, built with the game's flags. Same size as the game's
// window, so both map and clear the same number of pixels.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(900, 598);
    window.show();
    return application.exec();
}
