// Quorvane: the command line. The game takes --new-game and --language;
// --help and --version answer and end, anything else is refused.

#include "app/CommandLine.h"

#include "ui/text/CommandLineText.h"
#include "ui/text/Language.h"

namespace {
const QString HelpOption = QStringLiteral("--help");
const QString VersionOption = QStringLiteral("--version");
const QString NewGameOption = QStringLiteral("--new-game");
const QString LanguageOption = QStringLiteral("--language");
} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    bool help = false;
    bool version = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == HelpOption) {
            help = true;
        } else if (argument == VersionOption) {
            version = true;
        } else if (argument == NewGameOption) {
            line.newGame = true;
        } else if (argument == LanguageOption && i + 1 < arguments.size()) {
            line.language = arguments[++i];
        } else if (argument.startsWith(LanguageOption + QLatin1Char('='))) {
            line.language = argument.mid(LanguageOption.size() + 1);
        } else {
            // Named as typed: "--x", "-help", "--version=2", "" and a lone "--" alike.
            line.kind = CommandLine::Refused;
            line.offender = argument;
            return line;
        }
    }
    if (!line.language.isNull() && !GameLanguages().contains(line.language))
        line.kind = CommandLine::UnknownLanguage;
    // Both at once: the help, which says more.
    else if (help)
        line.kind = CommandLine::Help;
    else if (version)
        line.kind = CommandLine::Version;
    return line;
}

CommandLineAnswer AnswerCommandLine(const CommandLine& line)
{
    switch (line.kind) {
    case CommandLine::Play:
        return {};
    case CommandLine::Help:
        return {0, CommandLineText::Help().toUtf8(), {}};
    case CommandLine::Version:
        return {0, QByteArrayLiteral("quorvane " QUORVANE_VERSION "\n"), {}};
    case CommandLine::Refused:
        return {2, {}, CommandLineText::UnknownOption(line.offender).toUtf8()};
    case CommandLine::UnknownLanguage:
        return {2, {}, CommandLineText::UnknownLanguage(line.language, GameLanguages()).toUtf8()};
    }
    return {};
}
