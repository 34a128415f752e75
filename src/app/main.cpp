// Quorvane: the program entry.

#include <QApplication>

#include "platform/Dialogs.h"
#include "ui/U_Quorvane.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SetApplicationTitle(QStringLiteral("Quorvane"));
    // Ties the window to its desktop entry and icon where the window system asks (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    Tdomi window;
    window.show();
    application.exec();
    return 0;
}
