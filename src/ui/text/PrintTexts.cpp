/*
 * Looks up the print dialog's words in the context "TPrintDialog" at each call; the "&" in a
 * caption marks its access key, so the captions of the dialog need different letters.
 */
#include "ui/text/PrintTexts.h"

#include <QCoreApplication>

QString PrintTexts::Title()
{
    return QCoreApplication::translate("TPrintDialog", "Puzzles drucken");
}

QString PrintTexts::Count()
{
    return QCoreApplication::translate("TPrintDialog", "&Anzahl:");
}

QString PrintTexts::SizeCaption()
{
    return QCoreApplication::translate("TPrintDialog", "&Spielfeldgröße:");
}

QString PrintTexts::LevelCaption()
{
    // The access key is C, because the size caption already has S.
    return QCoreApplication::translate("TPrintDialog", "S&chwierigkeit:");
}

QString PrintTexts::Next()
{
    return QCoreApplication::translate("TPrintDialog", "Weiter…");
}

QString PrintTexts::Cancel()
{
    return QCoreApplication::translate("TPrintDialog", "Abbrechen");
}

QString PrintTexts::DocumentName()
{
    return QCoreApplication::translate("TPrintDialog", "Quorvane-Puzzles");
}

QString PrintTexts::CannotPrint()
{
    return QCoreApplication::translate("TPrintDialog", "Die Puzzles lassen sich nicht drucken.");
}

QString PrintTexts::Size(int cols, int rows)
{
    // Columns come first: 6 and 5 give "6 x 5".
    return QCoreApplication::translate("TPrintDialog", "%1 x %2").arg(cols).arg(rows);
}
