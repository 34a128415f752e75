#include "ui/text/CommandLineText.h"

#include <QCoreApplication>

namespace CommandLineText {
QString Help()
{
    return QCoreApplication::translate("CommandLine",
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
                                       "  --level STUFE    ihre Schwierigkeit: zufall, leicht, mittel, schwer oder\n"
                                       "                   sehr-schwer (sonst zufall)\n"
                                       "  --pdf DATEI      dazu die Puzzles mit ihren Lösungen als PDF zum Drucken\n"
                                       "  --language de|en auf Deutsch oder Englisch (sonst in der Sprache des\n"
                                       "                   Desktops, Deutsch, wo das Spiel sie nicht spricht)\n"
                                       "\n"
                                       "Spielregeln und Tasten: man 6 quorvane\n",
                                       "--help; keep the options' names and the lines under 80 characters");
}
} // namespace CommandLineText
