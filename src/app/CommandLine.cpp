// Quorvane: the command line. --help and --version answer and end; --new-game
// starts the game with a new puzzle, --puzzle with a puzzle's code; --generate
// prints new codes without a window; --daily prints a date's puzzle of the
// day and --puzzle-of-the-day starts the game with today's; anything else is
// refused.

#include "app/CommandLine.h"

#include <QCoreApplication>

#include "data/DailyArchive.h"
#include "model/Generate.h"
#include "model/Levels.h"
#include "model/Puzzle.h"
#include "ui/text/CodeTexts.h"
#include "ui/text/CommandLineText.h"
#include "ui/text/Language.h"

namespace {

// "10x9" (or "10X9") as one of the game's sizes: its rows, or nothing.
std::optional<std::int32_t> RowsOfSize(const QString& text)
{
    // Lower-casing first lets "10X9" split like "10x9", into "10" and "9". No separator, or two of
    // them, gives another number of parts and so no size.
    const QStringList parts = text.toLower().split(QLatin1Char('x'));
    if (parts.size() != 2)
        return {};
    bool colsRead = false;
    bool rowsRead = false;
    const int cols = parts[0].toInt(&colsRead);
    const int rows = parts[1].toInt(&rowsRead);
    // toInt reads "+10" as 10, so a leading plus is refused by hand. An empty side, as in "10x",
    // already fails its own read.
    if (!colsRead || !rowsRead || parts[0].startsWith(QLatin1Char('+')) || parts[1].startsWith(QLatin1Char('+')) ||
        !IsGameSize(cols, rows))
        return {};
    // The columns are checked and then dropped: a size is carried by its rows, and the level check
    // further down names the columns as rows plus one.
    return rows;
}

// A count of 1 to 1000, in plain digits.
std::optional<int> CountOf(const QString& text)
{
    // Four characters are enough for 1000 and keep toInt far from overflow. Leading zeros pass:
    // "0012" is 12.
    if (text.isEmpty() || text.size() > 4)
        return {};
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    const int count = text.toInt();
    if (count < 1 || count > 1000)
        return {};
    return count;
}

// The dates there are, for a refusal.
QString ArchiveDates()
{
    return CommandLineText::ArchiveDates(QString::fromStdString(WriteDate(DailyArchive().First())),
                                         QString::fromStdString(WriteDate(DailyArchive().Last())));
}

CommandLineAnswer NoDailyToday(const TDate& today)
{
    return Refusal(CommandLineText::NoDailyToday(QString::fromStdString(WriteDate(today)), ArchiveDates()));
}

}  // namespace

// Filled by position, so the order of the fields in CommandLineAnswer matters here: exit code,
// out, err, then the four that describe a start.
CommandLineAnswer Refusal(const QString& line)
{
    return {2, {}, ("quorvane: " + line + QLatin1Char('\n')).toUtf8(), {}, {}, {}, {}};
}

// Cuts out both forms, "--language de" and "--language=de", because AnswerCommandLine would refuse
// the option as unknown; it can be given what is left. When the option is repeated, the later
// value wins.
LanguageOption TakeLanguage(QStringList& arguments)
{
    LanguageOption option;
    const QString name = QStringLiteral("--language");
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == name) {
            option.given = true;
            if (i + 1 >= arguments.size()) {
                option.missingValue = true;
                arguments.removeAt(i);
                return option;
            }
            option.value = arguments[i + 1];
            arguments.remove(i, 2);
        } else if (arguments[i].startsWith(name + QLatin1Char('='))) {
            option.given = true;
            option.value = arguments[i].mid(name.size() + 1);
            arguments.removeAt(i);
        } else {
            continue;
        }
        // The cut moved the next argument into this place, and the loop's ++i would pass over it.
        // With "--language de --new-game", i goes from 0 to -1 and back to 0, where --new-game now
        // stands.
        --i;
    }
    return option;
}

bool LanguageOption::Known() const
{
    return given && !missingValue && GameLanguages().contains(value);
}

std::optional<CommandLineAnswer> RefuseLanguage(const LanguageOption& option)
{
    // Asked first because Known() is false for a missing value too, and the second test would then
    // report an unknown language.
    if (option.missingValue)
        return Refusal(CommandLineText::NeedsValue(QStringLiteral("--language")));
    if (option.given && !option.Known())
        return Refusal(CommandLineText::UnknownLanguage(option.value, GameLanguages().join(QStringLiteral(", "))));
    return {};
}

// The loop collects what was typed and refuses what it cannot read; the tests after it decide on
// the combination, whatever order the options came in. Help and version come first, then the daily
// puzzles, then a start of the game, then generating.
CommandLineAnswer AnswerCommandLine(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return {};

    bool help = false;
    bool version = false;
    bool newGame = false;
    bool puzzleOfTheDay = false;
    // --daily, with its date or without (today).
    std::optional<QString> daily;
    std::optional<QString> puzzle;
    std::optional<QString> generate;
    std::optional<QString> size;
    std::optional<QString> level;
    std::optional<QString> pdf;
    // Ties each option to the local it fills. The same list later finds options that do not
    // belong, so one added here is also refused without --generate, with no further code.
    const QList<std::pair<QString, std::optional<QString>*>> valued{
        {QStringLiteral("--puzzle"), &puzzle}, {QStringLiteral("--generate"), &generate},
        {QStringLiteral("--size"), &size},     {QStringLiteral("--level"), &level},
        {QStringLiteral("--pdf"), &pdf},
    };
    // A refusal inside the loop comes before help and version are looked at: "--help --nonsense"
    // is refused, not answered.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help")) {
            help = true;
            continue;
        }
        if (argument == QLatin1String("--version")) {
            version = true;
            continue;
        }
        if (argument == QLatin1String("--new-game")) {
            newGame = true;
            continue;
        }
        if (argument == QLatin1String("--puzzle-of-the-day")) {
            puzzleOfTheDay = true;
            continue;
        }
        // Its date is optional: the next argument, unless that is an option.
        if (argument == QLatin1String("--daily")) {
            // Three states result: no value means no --daily, an empty text means today, anything
            // else is a date to read. ++i uses up the date; in "--daily --help" the dash leaves
            // --help for the next round.
            daily = i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1Char('-')) ? arguments[++i]
                                                                                                : QString();
            continue;
        }
        if (argument.startsWith(QLatin1String("--daily="))) {
            daily = argument.mid(8);
            continue;
        }
        bool known = false;
        for (const auto& [name, value] : valued) {
            if (argument == name) {
                // Unlike the date of --daily, this value is required, and only the end of the list
                // counts as missing: in "--size --level" the second word becomes the size.
                if (i + 1 >= arguments.size())
                    return Refusal(CommandLineText::NeedsValue(name));
                *value = arguments[++i];
                known = true;
            } else if (argument.startsWith(name + QLatin1Char('='))) {
                *value = argument.mid(name.size() + 1);
                known = true;
            }
        }
        // The first argument the game does not know is named as it was typed.
        if (!known)
            return Refusal(CommandLineText::UnknownOption(argument));
    }
    // Both at once: the help, which says more.
    if (help)
        return {0, CommandLineText::Help().toUtf8(), {}, {}, {}, {}, {}};
    if (version)
        return {0, QByteArrayLiteral("quorvane " QUORVANE_VERSION "\n"), {}, {}, {}, {}, {}};

    // --daily prints and ends; it goes with nothing that starts or generates.
    if (daily || puzzleOfTheDay) {
        const QString name = daily ? QStringLiteral("--daily") : QStringLiteral("--puzzle-of-the-day");
        // Two of the pairs hold only with --daily, so --new-game may go with --puzzle-of-the-day
        // and is passed on in the answer.
        for (const auto& [other, given] :
             std::initializer_list<std::pair<QString, bool>>{{QStringLiteral("--puzzle-of-the-day"), daily && puzzleOfTheDay},
                                                             {QStringLiteral("--new-game"), daily && newGame},
                                                             {QStringLiteral("--puzzle"), puzzle.has_value()},
                                                             {QStringLiteral("--generate"), generate.has_value()}})
            if (given)
                return Refusal(CommandLineText::NotTogether(name, other));
        // --puzzle and --generate are already refused, so this can only meet --size, --level or
        // --pdf.
        for (const auto& [other, value] : valued)
            if (*value)
                return Refusal(CommandLineText::OnlyWithGenerate(other));
        // Read once, so that around midnight the lookup and the refusal speak of the same day.
        const TDate today = Today();
        std::optional<TDate> date = daily && !daily->isEmpty() ? ReadDate(daily->toStdString()) : today;
        // A date that does not read and a date without a puzzle both end as no code, and share one
        // refusal below.
        const std::optional<std::string> code = date ? DailyArchive().CodeOf(*date) : std::nullopt;
        if (!code) {
            if (daily && !daily->isEmpty())
                return Refusal(CommandLineText::DailyWantsDate(*daily, ArchiveDates()));
            return NoDailyToday(today);
        }
        const TCodeCheck check = ReadCode(*code);
        if (daily) {
            const QByteArray line = QByteArray::fromStdString(*code) + ' ' +
                                    LevelInfo(RateNumbers(check.Cols, check.Rows, check.Numbers).Level).Key + '\n';
            CommandLineAnswer answer;
            answer.exitCode = 0;
            answer.out = line;
            return answer;
        }
        CommandLineAnswer answer;
        answer.newGame = newGame;
        answer.puzzle = check;
        // Without --daily no date was typed, so this is today's.
        answer.daily = date;
        return answer;
    }

    if (puzzle && generate)
        return Refusal(CommandLineText::PuzzleWithGenerate());
    if (newGame && generate)
        return Refusal(CommandLineText::NewGameWithGenerate());
    if (!generate) {
        for (const auto& [name, value] : valued)
            if (*value && name != QLatin1String("--puzzle"))
                return Refusal(CommandLineText::OnlyWithGenerate(name));
        if (!puzzle) {
            CommandLineAnswer start;
            start.newGame = newGame;
            return start;
        }
        const TCodeCheck code = ReadCode(puzzle->toStdString());
        if (!code.Accepted())
            return Refusal(CodeFaultText(code));
        CommandLineAnswer answer;
        answer.puzzle = code;
        return answer;
    }

    GenerateRequest request;
    const std::optional<int> count = CountOf(*generate);
    if (!count)
        return Refusal(CommandLineText::GenerateWantsCount(*generate));
    request.Count = *count;
    if (size) {
        const std::optional<std::int32_t> rows = RowsOfSize(*size);
        if (!rows)
            return Refusal(CommandLineText::UnknownSize(*size));
        request.Rows = *rows;
    }
    // Comes after the size, because not every level is made at every size. Without --size the
    // default of 5 rows is checked, and a refusal names 6 and 5.
    if (level) {
        const TLevelInfo* read = LevelOfName(level->toStdString());
        if (!read)
            return Refusal(CommandLineText::UnknownLevel(*level));
        request.Level = read->Id;
        if (!IsMadeAtSize(request.Level, request.Rows))
            return Refusal(CommandLineText::NotAtSize(*level, request.Rows + 1, request.Rows));
    }
    if (pdf) {
        // An empty name in the request means no sheet, so passing "--pdf=" on would drop the sheet
        // without a word.
        if (pdf->isEmpty())
            return Refusal(CommandLineText::PdfNeedsName());
        request.Pdf = *pdf;
    }
    CommandLineAnswer answer;
    answer.generate = request;
    return answer;
}
