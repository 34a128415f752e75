// Quorvane: the command line. --help and --version answer and end, --new-game
// starts the game with a new puzzle, anything else is refused.

#include "app/CommandLine.h"

#include <QCommandLineParser>

namespace {

const char* const HelpText =
    "Aufruf: quorvane [--new-game | --help | --version]\n"
    "\n"
    "Quorvane, ein Domino-Logikrätsel: Finde heraus, wo die Domino-Steine unter\n"
    "den Zahlen liegen. Ohne Option startet das Spiel mit dem gespeicherten\n"
    "Spiel, wenn eines nicht fertig ist.\n"
    "\n"
    "Optionen:\n"
    "  --new-game  mit einem neuen Puzzle starten\n"
    "  --help      diese Hilfe anzeigen und beenden\n"
    "  --version   die Version anzeigen und beenden\n"
    "\n"
    "Spielregeln und Tasten: man 6 quorvane\n";

}  // namespace

CommandLineAnswer AnswerCommandLine(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return {};

    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption newGame(QStringLiteral("new-game"));
    QCommandLineParser parser;
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(newGame);
    // parse() wants the program name first; it reads no application object.
    const bool parsed = parser.parse(QStringList(QStringLiteral("quorvane")) + arguments);

    // A lone "--" parses and sets nothing: it is refused as well.
    const bool answered = parser.isSet(help) || parser.isSet(version) || parser.isSet(newGame);
    if (!parsed || !parser.positionalArguments().isEmpty() || !answered) {
        // The parser names an unknown option without its dashes and an odd value
        // not at all: name the first argument as it was typed instead.
        const QStringList known{QStringLiteral("--help"), QStringLiteral("--version"), QStringLiteral("--new-game")};
        QString offender = arguments.first();
        for (const QString& argument : arguments) {
            if (!known.contains(argument)) {
                offender = argument;
                break;
            }
        }
        return {2, {},
                "quorvane: unbekannte Option: " + offender.toUtf8()
                    + " (Hilfe: quorvane --help)\n"};
    }
    if (!parser.isSet(help) && !parser.isSet(version)) {
        CommandLineAnswer start;
        start.newGame = true;
        return start;
    }
    // Both at once: the help, which says more.
    if (parser.isSet(help))
        return {0, HelpText, {}};
    return {0, QByteArrayLiteral("quorvane " QUORVANE_VERSION "\n"), {}};
}
