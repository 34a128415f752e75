/*
 * Supplies the window's captions, control names and messages, looked up in the context "Window" at
 * each call. The second text in some lookups is never shown: it tells translators what is meant
 * and is part of the key, so editing it detaches the existing translation.
 */
#include "ui/text/WindowText.h"

#include <QCoreApplication>

namespace WindowText {
// Not looked up, so the title is the same in every language.
QString Title() { return QStringLiteral("Quorvane"); }
QString SizeCaption() { return QCoreApplication::translate("Window", "Spielfeldgröße"); }
QString SizeItem(int cols, int rows)
{
    // The same "%1 x %2" in another context is a separate entry, so a change to this translation
    // does not reach the sizes shown elsewhere.
    return QCoreApplication::translate("Window", "%1 x %2", "a board size: columns x rows").arg(cols).arg(rows);
}
QString NewPuzzle() { return QCoreApplication::translate("Window", "Neues Puzzle"); }
QString Solution() { return QCoreApplication::translate("Window", "Lösung", "the button that shows the solution"); }
QString Reset() { return QCoreApplication::translate("Window", "Zurücksetzen", "the button that empties the board"); }
QString Hint() { return QCoreApplication::translate("Window", "Tipp", "the button that gives a hint"); }
QString LevelCaption() { return QCoreApplication::translate("Window", "Schwierigkeit"); }
QString ThisPuzzleCaption()
{
    return QCoreApplication::translate("Window", "Dieses Puzzle:", "before the rating of the puzzle on the board");
}
QString ThisPuzzleName()
{
    return QCoreApplication::translate("Window", "Dieses Puzzle", "what a screen reader calls the rating");
}
QString AvailableCaption()
{
    return QCoreApplication::translate("Window", "Verfügbare\nDomino-Steine", "a caption of two lines over a narrow list");
}
QString UsedCaption()
{
    // The space before the first line break is part of the lookup key. Without it here, the
    // translation would no longer be found and the German would show.
    return QCoreApplication::translate("Window", "Verwendete \nDomino-Steine\n(Mausklick löscht)",
                                       "a caption of three lines over a narrow list");
}
// The words of the caption without its line break, as one phrase to be read out.
QString AvailableName() { return QCoreApplication::translate("Window", "Verfügbare Domino-Steine"); }
QString UsedName() { return QCoreApplication::translate("Window", "Verwendete Domino-Steine"); }
QString BoardName() { return QCoreApplication::translate("Window", "Spielfeld", "the board, as a screen reader names it"); }

QString DoesNotFit() { return QCoreApplication::translate("Window", "Domino passt nicht"); }
QString NoLongerAvailable() { return QCoreApplication::translate("Window", "Dieser Domino-Stein ist nicht mehr verfügbar"); }
QString Congratulations() { return QCoreApplication::translate("Window", "Gratulation! Das Puzzle wurde korrekt gelöst!"); }
} // namespace WindowText
