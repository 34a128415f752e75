// Quorvane: the program entry.

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "store/GameStore.h"
#include "app/Console.h"
#include "app/FontPreload.h"
#include "app/GenerateCodes.h"
#include "app/PuzzleMaker.h"
#include "app/SingleInstance.h"
#include "model/Code.h"
#include "ui/text/SavingTexts.h"
#include "ui/text/Language.h"
#include "ui/window/MainWindow.h"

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
// What this start asks of a game already running on its data folder.
QByteArray HandOverRequest(const CommandLineAnswer& answer)
{
    if (answer.daily)
        return TSingleInstance::DailyRequest(QString::fromStdString(WriteDate(*answer.daily)));
    if (answer.puzzle)
        return TSingleInstance::PuzzleRequest(
            QString::fromStdString(WriteCode(answer.puzzle->Cols, answer.puzzle->Rows, answer.puzzle->Numbers)));
    return answer.newGame ? TSingleInstance::NewGameRequest() : TSingleInstance::ShowRequest();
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
    // A start without arguments plays: nothing to answer.
    if (!arguments.isEmpty() || option.given) {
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

    // The data folder is named after the application.
    NameApplication();
    // One game per data folder, claimed before anything of it is read or
    // written: a second start hands its request over and ends. The lock is
    // taken, and the fonts' setup read, beside the application's connection
    // to the display.
    auto instance = std::make_unique<TSingleInstance>(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    instance->ClaimAhead();
    TFontPreload fonts;
    QApplication application(qtArgc, argv);
    InstallChosenLanguage();
    TSession session;
    switch (session.Hold(std::move(instance), HandOverRequest(answer))) {
    case TSingleInstance::TClaim::HandedOver:
        return 0;
    case TSingleInstance::TClaim::NoAnswer:
        WriteAnswer({}, Refusal(SavingTexts::NoAnswer(QDir::toNativeSeparators(session.HeldFolder()))).err);
        return 1;
    case TSingleInstance::TClaim::Owner:
        break;
    }
    // The saved game is read and checked, and the first game started, before
    // the window is shown; a code's puzzle starts in its place, and is saved.
    session.KeepGame(TGameStore::DefaultPath(), answer.newGame || answer.puzzle.has_value());
    fonts.Wait();
    TMainWindow window(session);
    if (answer.daily)
        session.StartDaily(*answer.daily);
    else if (answer.puzzle)
        session.StartFromCode(*answer.puzzle);
    session.FirstGameSaved();
    window.show();
    // The next puzzle is made ahead while the player plays, and not while
    // the window is minimised.
    session.MakeAhead(QRandomGenerator::system()->generate());
    session.Maker()->Watch(window);
    // A later start's request, done in this window as the player would do it here.
    session.ServeLaterStarts({[&window] { window.PlayTodaysPuzzle(); }, [&window] { window.NewPuzzle(); },
                              [&window] {
                                  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
                                  window.show();
                                  window.raise();
                                  window.activateWindow();
                              }});
    application.exec();
    return 0;
}
