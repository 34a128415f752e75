// Quorvane: the program entry.

#include <QApplication>
#include <QLocale>

#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "app/GameStore.h"
#include "app/Console.h"
#include "app/GenerateCodes.h"
#include "ui/text/Language.h"
#include "ui/window/U_Quorvane.h"

namespace {
QString& ChosenLanguage()
{
    static QString language;
    return language;
}

// Every application object the program makes speaks the chosen language:
// the one that answers the command line, the one that generates codes and
// the game's.
void InstallChosenLanguage()
{
    InstallLanguage(ChosenLanguage());
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallChosenLanguage)

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const LanguageOption option = TakeLanguage(arguments);
    // The desktop's language unless --language names one of the game's.
    ChosenLanguage() = option.Known() ? option.value : ChooseLanguage(QLocale::system().uiLanguages());

    // Qt sees none of the arguments, so none can change the caption, style or
    // layout direction.
    int qtArgc = 1;
    CommandLineAnswer answer;
    {
        // An application without a window, for the answer's language: --help
        // and --version need no display.
        QCoreApplication texts(qtArgc, argv);
        const std::optional<CommandLineAnswer> refusal = RefuseLanguage(option);
        answer = refusal ? *refusal : AnswerCommandLine(arguments);
    }
    if (answer.exitCode) {
        WriteAnswer(answer.out, answer.err);
        return *answer.exitCode;
    }
    if (answer.generate)
        return GenerateCodes(*answer.generate, argv[0]);

    QApplication application(qtArgc, argv);
    InstallChosenLanguage();
    NameApplication();
    // The saved game is read and checked, and the first game started, before
    // the window is shown; a code's puzzle starts in its place, and is saved.
    TGameStore store;
    Tdomi window(nullptr, nullptr, ResumeSavedGame(store, answer.newGame || answer.puzzle.has_value()));
    if (answer.daily)
        window.StartDaily(*answer.daily);
    else if (answer.puzzle)
        window.StartFromCode(*answer.puzzle);
    window.show();
    application.exec();
    return 0;
}
