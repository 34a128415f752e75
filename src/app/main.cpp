// Quorvane: the program entry.

#include <QApplication>
#include <QLocale>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameStore.h"
#include "platform/Dialogs.h"
#include "ui/text/Language.h"
#include "ui/text/WindowText.h"
#include "ui/window/U_Quorvane.h"

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ParseCommandLine(arguments);
    // The desktop's language unless --language names one of the game's.
    const QString language = GameLanguages().contains(line.language) ? line.language
                                                                     : ChooseLanguage(QLocale::system().uiLanguages());

    // Qt sees none of the arguments, so none can change the caption, style or
    // layout direction.
    int qtArgc = 1;
    if (line.kind != CommandLine::Play) {
        // An application without a window, for the translation: --help and
        // --version need no display.
        QCoreApplication application(qtArgc, argv);
        InstallLanguage(language);
        const CommandLineAnswer answer = AnswerCommandLine(line);
        WriteAnswer(answer.out, answer.err);
        return *answer.exitCode;
    }

    QApplication application(qtArgc, argv);
    InstallLanguage(language);
    SetApplicationTitle(WindowText::Title());
    // Ties the window to its desktop entry and icon where the window system asks (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    // The data folder is named after it: $XDG_DATA_HOME/quorvane on Linux, %APPDATA%/quorvane on Windows.
    QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
    // The saved game is read and checked, and the first game started, before
    // the window is shown.
    TGameStore store;
    Tdomi window(nullptr, nullptr, [&store, &line](TGame& game) { store.Start(game, line.newGame); });
    window.show();
    application.exec();
    return 0;
}
