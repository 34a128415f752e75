#include "ui/text/CommandLineText.h"

#include <QCoreApplication>

namespace CommandLineText {
QString Help()
{
    return QCoreApplication::translate("CommandLine",
                                       "Aufruf: quorvane [--new-game | --help | --version]\n"
                                       "        quorvane [--new-game] --language de|en\n"
                                       "\n"
                                       "Quorvane, ein Domino-Logikrätsel: Finde heraus, wo die Domino-Steine unter\n"
                                       "den Zahlen liegen. Ohne Option startet das Spiel mit dem gespeicherten\n"
                                       "Spiel, wenn eines nicht fertig ist.\n"
                                       "\n"
                                       "Optionen:\n"
                                       "  --new-game  mit einem neuen Puzzle starten\n"
                                       "  --help      diese Hilfe anzeigen und beenden\n"
                                       "  --version   die Version anzeigen und beenden\n"
                                       "  --language de|en\n"
                                       "              das Spiel auf Deutsch oder Englisch zeigen (sonst in der\n"
                                       "              Sprache des Desktops, Deutsch, wo es sie nicht spricht)\n"
                                       "\n"
                                       "Spielregeln und Tasten: man 6 quorvane\n",
                                       "--help; keep the options' names and the lines under 80 characters");
}

QString UnknownOption(const QString& argument)
{
    return QCoreApplication::translate("CommandLine", "quorvane: unbekannte Option: %1 (Hilfe: quorvane --help)\n")
        .arg(argument);
}

QString UnknownLanguage(const QString& language, const QStringList& languages)
{
    return QCoreApplication::translate("CommandLine", "quorvane: unbekannte Sprache: %1 (bekannt: %2)\n")
        .arg(language, languages.join(QStringLiteral(", ")));
}
} // namespace CommandLineText
