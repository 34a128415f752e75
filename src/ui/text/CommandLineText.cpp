/*
 * Builds the help text and the error messages of the command line as translated strings; nothing
 * is printed here, that is left to the caller. Help() puts the level keys into its text and then
 * passes it through Wrapped(), while the messages are returned unwrapped and without a newline.
 * The level keys follow the installed language, as the sentences do, so the language has to be
 * settled before a text is asked for. Sizes and the count's limits are plain words in the texts,
 * not taken from constants.
 */
#include "ui/text/CommandLineText.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/text/Language.h"

namespace {
// Lines longer than a terminal's 79 characters, as a list of levels makes
// them, go on under the options' descriptions.
QString Wrapped(const QString& text)
{
    // Counts characters, not bytes, so an umlaut takes one place.
    constexpr int Width = 79;
    // 19 is the column where the descriptions of options such as "--puzzle CODE" begin; moving
    // that column in the help text means changing this number too.
    const QString indent(19, QLatin1Char(' '));
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        while (line.size() > Width) {
            // The search runs backwards from index 79, so a space right there still counts: the 79
            // characters before it fill the width exactly.
            const qsizetype cut = line.lastIndexOf(QLatin1Char(' '), Width);
            // No space beyond the indent means one long word, which stays overlong. Cutting inside
            // the indent would rebuild the same line from the indent and its rest, and the loop
            // would never end.
            if (cut <= indent.size())
                break;
            lines << line.left(cut);
            // The space at the cut is dropped. A line of 90 characters cut at 75 goes on with 19 +
            // 14 = 33, so the line gets shorter with every pass.
            line = indent + line.mid(cut + 1);
        }
        lines << line;
    }
    // split() keeps empty parts, so blank lines and the newline at the end of the help survive the
    // join.
    return lines.join(QLatin1Char('\n'));
}
} // namespace

namespace CommandLineText {
QString Help()
{
    // The inner "%1 oder %2" is handed on with its markers open, for LevelKeys() to fill. The
    // first entry of LevelTable is named as the default level, so the table's order shows in the
    // help.
    const QString help = QCoreApplication::translate("CommandLine",
                                       "Aufruf: quorvane [--new-game | --help | --version]\n"
                                       "        quorvane [--puzzle CODE | --puzzle-of-the-day]\n"
                                       "        quorvane --daily [DATUM]\n"
                                       "        quorvane --generate N [--size CxR] [--level STUFE] [--pdf DATEI]\n"
                                       "        jeweils auch mit --language de|en\n"
                                       "\n"
                                       "Quorvane, ein Domino-Logikrätsel: Finde heraus, wo die Domino-Steine unter\n"
                                       "den Zahlen liegen. Ohne Option startet das Spiel mit dem gespeicherten\n"
                                       "Spiel, wenn eines nicht fertig ist.\n"
                                       "\n"
                                       "Optionen:\n"
                                       "  --new-game  mit einem neuen Puzzle starten\n"
                                       "  --help      diese Hilfe anzeigen und beenden\n"
                                       "  --version   die Version anzeigen und beenden\n"
                                       "  --puzzle CODE    das Spiel mit dem Puzzle dieses Codes starten\n"
                                       "                   (etwa 5x4: und 20 Ziffern, wie \"Puzzle-Code kopieren\" ihn gibt)\n"
                                       "  --puzzle-of-the-day  das Spiel mit dem Puzzle des Tages starten\n"
                                       "  --daily [DATUM]  Code und Stufe des Puzzles des Tages ausgeben (DATUM als\n"
                                       "                   JJJJ-MM-TT, sonst heute), ohne Fenster\n"
                                       "  --generate N     N neue Puzzle-Codes ausgeben, einen je Zeile (1 bis 1000),\n"
                                       "                   ohne Fenster\n"
                                       "  --size CxR       ihre Größe: 5x4, 6x5, 7x6, 8x7, 9x8 oder 10x9 (sonst 6x5)\n"
                                       "  --level STUFE    ihre Schwierigkeit: %1 (sonst %2)\n"
                                       "  --pdf DATEI      dazu die Puzzles mit ihren Lösungen als PDF zum Drucken\n"
                                       "  --language de|en auf Deutsch oder Englisch (sonst in der Sprache des\n"
                                       "                   Desktops, Deutsch, wo das Spiel sie nicht spricht)\n"
                                       "\n"
                                       "Spielregeln und Tasten: man 6 quorvane\n",
                                       "--help; keep the options' names and the lines under 80 characters; %1 "
                                       "the level keys, %2 the default one")
        .arg(LevelKeys(QCoreApplication::translate("CommandLine", "%1 oder %2", "the last two of a list of choices")),
             LevelKey(LevelTable.front()));
    // Wrapping comes after the keys are in, since only then is the length of the level line known.
    return Wrapped(help);
}

QString LevelKey(const TLevelInfo& level)
{
    // Any language but "en" gets the German key. The keys are read as Latin-1, so a key stored in
    // UTF-8 with an umlaut would come out garbled.
    return QString::fromLatin1(InstalledLanguage() == QLatin1String("en") ? level.EnglishKey : level.Key);
}

QString LevelKeys(const QString& lastTwo)
{
    QStringList keys;
    for (const TLevelInfo& level : LevelTable)
        keys << LevelKey(level);
    // The last key is split off for the joining word: keys a, b, c with "%1 oder %2" give "a, b
    // oder c". takeLast() needs a list that is not empty, so LevelTable must have an entry, and
    // two for the sentence to read well.
    const QString last = keys.takeLast();
    return lastTwo.arg(keys.join(QStringLiteral(", ")), last);
}

QString UnknownLevel(const QString& given)
{
    // The two-argument arg() fills both markers in one pass, so a "%2" typed by the user is shown
    // as typed instead of being replaced by the list of keys.
    return QCoreApplication::translate("CommandLine", "unbekannte Schwierigkeit „%1“ (es gibt %2)")
        .arg(given, LevelKeys(QCoreApplication::translate("CommandLine", "%1 und %2", "the last two of a list")));
}
} // namespace CommandLineText

// From here on the functions are defined by their qualified names, so a signature that differs
// from the header's declaration does not compile.
QString CommandLineText::ArchiveDates(const QString& first, const QString& last)
{
    return QCoreApplication::translate("CommandLine", "es gibt die Tage %1 bis %2").arg(first, last);
}

QString CommandLineText::NoDailyToday(const QString& today, const QString& dates)
{
    // The dates stand in parentheses as a half sentence, without a capital or a full stop, which
    // is the form ArchiveDates() gives.
    return QCoreApplication::translate("CommandLine", "für heute, %1, gibt es kein Puzzle des Tages (%2)").arg(today, dates);
}

QString CommandLineText::DailyWantsDate(const QString& given, const QString& dates)
{
    return QCoreApplication::translate("CommandLine", "--daily will ein Datum als JJJJ-MM-TT, "
                                                      "nicht „%1“ (%2)")
        .arg(given, dates);
}

QString CommandLineText::NeedsValue(const QString& option)
{
    return QCoreApplication::translate("CommandLine", "%1 braucht einen Wert (Hilfe: quorvane --help)").arg(option);
}

QString CommandLineText::UnknownOption(const QString& given)
{
    return QCoreApplication::translate("CommandLine", "unbekannte Option: %1 (Hilfe: quorvane --help)").arg(given);
}

QString CommandLineText::UnknownLanguage(const QString& given, const QString& known)
{
    return QCoreApplication::translate("CommandLine", "unbekannte Sprache: %1 (bekannt: %2)").arg(given, known);
}

QString CommandLineText::NotTogether(const QString& option, const QString& other)
{
    return QCoreApplication::translate("CommandLine", "%1 und %2 gehen nicht zusammen").arg(option, other);
}

QString CommandLineText::OnlyWithGenerate(const QString& option)
{
    return QCoreApplication::translate("CommandLine", "%1 gilt nur mit --generate").arg(option);
}

QString CommandLineText::PuzzleWithGenerate()
{
    // In German this reads as NotTogether() would put it for these two options, but it is a source
    // text of its own and is translated separately.
    return QCoreApplication::translate("CommandLine", "--puzzle und --generate gehen nicht zusammen");
}

QString CommandLineText::NewGameWithGenerate()
{
    return QCoreApplication::translate("CommandLine", "--new-game und --generate gehen nicht zusammen");
}

QString CommandLineText::GenerateWantsCount(const QString& given)
{
    // The limits 1 and 1000 are repeated in Help(); change both texts together.
    return QCoreApplication::translate("CommandLine", "--generate will eine Anzahl von 1 bis 1000, nicht „%1“").arg(given);
}

QString CommandLineText::UnknownSize(const QString& given)
{
    // The same sizes are listed in Help() and, written with spaces, in CodeFaultText().
    return QCoreApplication::translate("CommandLine", "unbekannte Größe „%1“ (es gibt 5x4, 6x5, 7x6, 8x7, 9x8 und 10x9)")
        .arg(given);
}

QString CommandLineText::NotAtSize(const QString& level, int cols, int rows)
{
    return QCoreApplication::translate("CommandLine", "%1 gibt es nicht in der Größe %2x%3").arg(level).arg(cols).arg(rows);
}

QString CommandLineText::PdfNeedsName()
{
    return QCoreApplication::translate("CommandLine", "--pdf braucht einen Dateinamen");
}
