/*
 * Looks up its texts in the context "Level" at each call, so a string fetched before a change of
 * language keeps the old one.
 */
#include "ui/text/LevelText.h"

#include <QCoreApplication>

namespace LevelText {
QString SeveralSolutions()
{
    return QCoreApplication::translate("Level", "mehrere Lösungen", "what a puzzle with more than one covering is");
}

QString OneSolution()
{
    return QCoreApplication::translate("Level", "eine Lösung", "what a puzzle is whose one covering no level finds");
}

QString NotMadeAtSize(int cols, int rows)
{
    return QCoreApplication::translate("Level", "Bei %1 x %2 kann das Spiel noch keine Puzzles dieser Stufe erzeugen.",
                                       "tooltip of a level's greyed item")
        .arg(cols)
        .arg(rows);
}

QString Name(const char* tableName)
{
    // The name comes from a variable, which Qt's scan for texts cannot collect here, so the table
    // has to mark its names. A name without a translation comes back unchanged.
    return QCoreApplication::translate("Level", tableName);
}
} // namespace LevelText
