// The yardstick for bench/startup: the least a Qt Widgets program does to put a
// window with a line of text on the screen, built with the game's flags. The
// label's text is drawn in the first frame, so its font is found and loaded as
// in any real window. Same size as the game's window, so both map and clear
// the same number of pixels.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(900, 598);
    QLabel label(QStringLiteral("Quorvane"), &window);
    label.move(16, 16);
    window.show();
    return application.exec();
}
