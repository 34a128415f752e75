#include "ui/text/LevelText.h"

#include <QCoreApplication>

namespace LevelText {
QString Random() { return QCoreApplication::translate("Level", "Zufall", "a level: numbers dealt at random"); }

QString Name(TLevel level)
{
    switch (level) {
    case TLevel::Leicht:
        return QCoreApplication::translate("Level", "Leicht");
    case TLevel::Mittel:
        return QCoreApplication::translate("Level", "Mittel");
    case TLevel::Schwer:
        return QCoreApplication::translate("Level", "Schwer");
    case TLevel::SehrSchwer:
        return QCoreApplication::translate("Level", "Sehr schwer");
    case TLevel::None:
        break;
    }
    return {};
}

QString SeveralSolutions()
{
    return QCoreApplication::translate("Level", "mehrere Lösungen", "what a puzzle with more than one covering is");
}

QString OneSolution()
{
    return QCoreApplication::translate("Level", "eine Lösung", "what a puzzle is whose one covering no level finds");
}
} // namespace LevelText
