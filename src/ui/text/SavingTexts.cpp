/*
 * Composes the messages about files and output that failed, from a translated sentence, the path
 * or folder where there is one, and for a failed write the reason. The functions only make the
 * text; touching the file and showing the message are up to the caller. The sentences are spread
 * over several translation contexts, and one moved to another context falls back to German until
 * its translation moves too.
 */
#include "ui/text/SavingTexts.h"

#include <QCoreApplication>

namespace SavingTexts {
QString CannotSave(const QString& path, const QString& reason)
{
    // Both values go in with one call, so percent signs in the path are left alone. With two calls
    // in a row, a path holding "%1" would take in the reason and leave %2 standing.
    return QCoreApplication::translate("Saving", "Das Spiel kann gerade nicht unter %1 gespeichert werden (%2). Du kannst "
                                                 "weiterspielen: Die Datei bleibt, wie sie zuletzt gespeichert wurde, und "
                                                 "das Spiel versucht es bei jedem Schritt wieder.")
        .arg(path, reason);
}

QString NotMovedAside(const QString& path)
{
    return QCoreApplication::translate("Saving", "Das gespeicherte Spiel unter %1 konnte nicht gelesen und nicht "
                                                 "beiseitegelegt werden. Es bleibt unverändert, und dieses Spiel wird "
                                                 "nicht gespeichert.")
        .arg(path);
}

QString ResultWaits(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("Saving", "Das Ergebnis kann gerade nicht in %1 eingetragen werden (%2). Das "
                                                 "Spiel behält es und trägt es beim nächsten Ergebnis, bei „Statistik“ "
                                                 "oder beim Beenden nach.")
        .arg(path, reason);
}

QString CannotWriteFile(const QString& path, const QString& reason)
{
    // Starts with a small letter and has no full stop, because it continues a line that already
    // has its prefix.
    return QCoreApplication::translate("CommandLine", "die Datei „%1“ lässt sich nicht schreiben: %2").arg(path, reason);
}

QString SheetNotWritten(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("TPrintDialog", "Die Datei %1 lässt sich nicht schreiben: %2").arg(path, reason);
}

QString CannotWriteOutput(const QString& reason)
{
    return QCoreApplication::translate("CommandLine", "die Standardausgabe lässt sich nicht schreiben: %1").arg(reason);
}

QString NoAnswer(const QString& folder)
{
    return QCoreApplication::translate("CommandLine", "ein Quorvane mit dem Datenordner %1 läuft schon, antwortet aber "
                                                      "nicht; es bleibt alles, wie es ist")
        .arg(folder);
}
} // namespace SavingTexts

QString SavingTexts::MovedAside(const QString& path)
{
    // The context here is "TGameStore", not the "Saving" of the other sentences about the saved
    // game.
    return QCoreApplication::translate("TGameStore", "Das gespeicherte Spiel konnte nicht gelesen werden; es liegt jetzt unter %1.")
        .arg(path);
}
