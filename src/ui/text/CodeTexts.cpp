/*
 * Turns the outcome of a code check, and the announcements and sheet headings around puzzle codes,
 * into sentences for the player. The texts are looked up with QCoreApplication::translate at the
 * moment of the call, so a translator has to be installed before then to have an effect. The
 * German source text and the context "CodeTexts" form the lookup key: rewording a sentence here
 * drops its translation until the translation file follows.
 */
#include "ui/text/CodeTexts.h"

#include <QCoreApplication>

#include "model/Code.h"

namespace {

// A character as the player can find it in what was typed: itself when it
// can be seen, else its Unicode number.
QString Shown(std::uint32_t character)
{
    // A character above U+FFFF becomes a surrogate pair, whose first half isPrint() refuses, so an
    // emoji is named by its number.
    const QString text = QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1);
    if (character > 0x20 && character != 0x7F && character != 0xFFFD && text.at(0).isPrint())
        return QCoreApplication::translate("CodeTexts", "das Zeichen „%1“").arg(text);
    // Pads to at least four hex digits: a tab gives U+0009, while U+1F600 keeps its five.
    return QCoreApplication::translate("CodeTexts", "das Zeichen U+%1").arg(QString::number(character, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

} // namespace

QString CodeFaultText(const TCodeCheck& check)
{
    // Without a default label a compiler can warn about a fault that has no sentence; None leaves
    // the switch and gives an empty string.
    switch (check.Fault) {
    case TCodeFault::None:
        break;
    case TCodeFault::Empty:
        return QCoreApplication::translate("CodeTexts", "Der Code ist leer.");
    case TCodeFault::TooLong:
        return QCoreApplication::translate("CodeTexts", "Der Code ist zu lang: Ein Puzzle-Code hat höchstens %1 Zeichen.").arg(MaxCodeLength);
    case TCodeFault::NoSize:
        return QCoreApplication::translate("CodeTexts", "Der Code beginnt nicht mit der Größe, etwa „6x5:“.");
    case TCodeFault::SizeNotOffered:
        // The sizes are spelled out in the text, so a change to the sizes on offer has to be made
        // here by hand.
        return QCoreApplication::translate("CodeTexts", "Die Größe %1 x %2 gibt es nicht, nur 5 x 4, 6 x 5, 7 x 6, 8 x 7, 9 x 8 und 10 x 9.")
            .arg(check.Cols)
            .arg(check.Rows);
    case TCodeFault::BadCharacter:
        return QCoreApplication::translate("CodeTexts", "Der Code enthält %1; nach dem Doppelpunkt stehen nur Ziffern.").arg(Shown(check.Character));
    case TCodeFault::DigitCount:
        // Qt fills %n from Found and picks the plural form by it, then arg() fills %1: 19 found of
        // 20 gives "hat 19 Ziffern statt 20".
        return QCoreApplication::translate("CodeTexts", "Der Code hat %n Ziffern statt %1.", nullptr, check.Found).arg(check.Expected);
    case TCodeFault::DigitRange:
        // One arg() call fills both places of %3, as the row count is also the highest number.
        return QCoreApplication::translate("CodeTexts", "Die Ziffer %1 an Stelle %2 passt nicht: Bei %3 Zeilen gehen die Zahlen von 1 bis %3.")
            .arg(check.Digit)
            .arg(check.Position)
            .arg(check.Rows);
    case TCodeFault::NumberCount:
        return QCoreApplication::translate("CodeTexts", "Die Zahl %1 kommt %n-mal vor statt %2-mal.", "%n: how often it is found",
                                           check.Found)
            .arg(check.Number)
            .arg(check.Expected);
    case TCodeFault::NoCovering:
        return QCoreApplication::translate("CodeTexts", "Dieses Puzzle hat keine Lösung.");
    }
    return {};
}

QString CodeCopiedText()
{
    return QCoreApplication::translate("CodeTexts", "Puzzle-Code kopiert.");
}

QString CodePlayedText(int cols, int rows, const QString& rating)
{
    // The rating goes in last, so a percent sign in it cannot be taken for a marker by a later
    // arg().
    return QCoreApplication::translate("CodeTexts", "Puzzle aus dem Code: %1 x %2, %3.").arg(cols).arg(rows).arg(rating);
}

QString SheetTitleText(int cols, int rows, const QString& level)
{
    return QCoreApplication::translate("CodeTexts", "Quorvane – %1 x %2, %3", "the sheet's title: size and level")
        .arg(cols)
        .arg(rows)
        .arg(level);
}

QString SheetRulesText()
{
    return QCoreApplication::translate("CodeTexts",
                                       "Lege alle Domino-Steine so auf das Spielfeld, dass jeder Stein zwei benachbarte "
                                       "Felder mit seinen beiden Zahlen bedeckt. Jedes Zahlenpaar kommt genau einmal vor.",
                                       "the rules under the sheet's title");
}

QString SheetPuzzleText(int number)
{
    return QCoreApplication::translate("CodeTexts", "Puzzle %1", "the heading of a puzzle and its solution on the sheet")
        .arg(number);
}

QString SheetSolutionsText()
{
    return QCoreApplication::translate("CodeTexts", "Lösungen");
}
