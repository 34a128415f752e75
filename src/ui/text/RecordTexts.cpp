/*
 * Builds the texts of the clock and the statistics from German source texts in the context
 * "Statistics", and puts times, sizes, counts and paths into their markers. Nothing is kept
 * between calls, so a caller that holds on to a string must fetch it again after the language
 * changes.
 */
#include "ui/text/RecordTexts.h"

#include <QCoreApplication>

#include "ui/aids/Difficulty.h"

namespace RecordTexts {
QString ClockName()
{
    return QCoreApplication::translate("Statistics", "Zeit");
}

QString SolvedIn(const QString& time)
{
    return QCoreApplication::translate("Statistics", "Gelöst in %1.").arg(time);
}

QString NewBest(std::int32_t cols, std::int32_t rows, TLevel level)
{
    // Each arg() fills the lowest marker left, so a translation may move the markers but must keep
    // their numbers. 10 and 9 give "Neue Bestzeit für 10 x 9, ", then the level's name.
    return QCoreApplication::translate("Statistics", "Neue Bestzeit für %1 x %2, %3.").arg(cols).arg(rows).arg(LevelName(level));
}

QString Size(std::int32_t cols, std::int32_t rows)
{
    return QCoreApplication::translate("Statistics", "%1 x %2").arg(cols).arg(rows);
}

QString MenuItem()
{
    // Same context and source text as Title(), so one translation serves both.
    return QCoreApplication::translate("Statistics", "Statistik");
}

QString Title()
{
    return QCoreApplication::translate("Statistics", "Statistik");
}

QString TableName()
{
    return QCoreApplication::translate("Statistics", "Statistik nach Größe und Schwierigkeit");
}

QStringList Headers()
{
    // A heading is known only by its place in the list: reordering them means reordering the cells
    // under them too.
    return {QCoreApplication::translate("Statistics", "Größe"), QCoreApplication::translate("Statistics", "Schwierigkeit"), QCoreApplication::translate("Statistics", "Gespielt"), QCoreApplication::translate("Statistics", "Gelöst"),
            QCoreApplication::translate("Statistics", "Ohne Hilfe"), QCoreApplication::translate("Statistics", "Bestzeit"), QCoreApplication::translate("Statistics", "Median"), QCoreApplication::translate("Statistics", "Serie")};
}

QString ClearButton()
{
    return QCoreApplication::translate("Statistics", "Statistik löschen");
}

QString CloseButton()
{
    return QCoreApplication::translate("Statistics", "Schließen");
}

QString ClearQuestion()
{
    return QCoreApplication::translate("Statistics", "Die ganze Statistik löschen? Das lässt sich nicht rückgängig machen.");
}

QString ClearYes()
{
    return QCoreApplication::translate("Statistics", "Löschen");
}

QString ClearNo()
{
    return QCoreApplication::translate("Statistics", "Abbrechen");
}

QString Empty()
{
    return QCoreApplication::translate("Statistics", "Noch kein Puzzle gespielt.");
}

QString Skipped(int lines)
{
    // Qt puts lines in place of %n and picks the plural form if the translation has several. 3
    // gives "Nicht lesbare Zeilen übersprungen: 3."
    return QCoreApplication::translate("Statistics", "Nicht lesbare Zeilen übersprungen: %n.", nullptr, lines);
}

QString MovedAside(const QString& path)
{
    return QCoreApplication::translate("Statistics", "Die Statistik konnte nicht gelesen werden; sie liegt jetzt unter %1.").arg(path);
}

QString NotCleared(const QString& path)
{
    return QCoreApplication::translate("Statistics", "Die Statistik konnte nicht gelöscht werden: %1").arg(path);
}
} // namespace RecordTexts
