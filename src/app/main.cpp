// Quorvane: the program entry.

#include <QApplication>

#include "app/CommandLine.h"
#include "app/GameStore.h"
#include "app/Console.h"
#include "platform/Dialogs.h"
#include "ui/window/U_Quorvane.h"

int main(int argc, char* argv[])
{
    // Answered before any application object exists: --help and --version need no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineAnswer answer = AnswerCommandLine(arguments);
    if (answer.exitCode) {
        WriteAnswer(answer.out, answer.err);
        return *answer.exitCode;
    }

    // Qt sees none of the arguments, so none can change the caption, style or
    // layout direction.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    SetApplicationTitle(QStringLiteral("Quorvane"));
    // Ties the window to its desktop entry and icon where the window system asks (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    // The data folder is named after it: $XDG_DATA_HOME/quorvane on Linux, %APPDATA%/quorvane on Windows.
    QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
    // The saved game is read and checked, and the first game started, before
    // the window is shown.
    TGameStore store;
    Tdomi window(nullptr, nullptr, [&store, &answer](TGame& game) { store.Start(game, answer.newGame); });
    window.show();
    application.exec();
    return 0;
}
