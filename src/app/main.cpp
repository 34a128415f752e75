// Quorvane: the program entry.

#include <QApplication>

#include "platform/Dialogs.h"
#include "ui/U_Quorvane.h"

int main(int, char* argv[])
{
    // The game takes no arguments: Qt sees none of them either, so none can change
    // its caption, style or layout direction.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    SetApplicationTitle(QStringLiteral("Quorvane"));
    // Ties the window to its desktop entry and icon where the window system asks (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    Tdomi window;
    window.show();
    application.exec();
    return 0;
}
