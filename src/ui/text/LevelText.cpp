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

QString Name(const char* tableName)
{
    return QCoreApplication::translate("Level", tableName);
}
} // namespace LevelText
