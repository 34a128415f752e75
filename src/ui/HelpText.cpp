/*
 * Supplies the game's help as one German text, from the aim of the puzzle through mouse and hint
 * to the keys.
 */
#include "ui/HelpText.h"

QString HelpText()
{
    // The compiler joins the literals into one string, so a line breaks only at a written \n, and
    // a literal that ends in mid-sentence needs its own trailing space. The keys are plain text
    // here: whoever changes the undo and redo shortcuts in TGameHistory has to change these lines
    // too.
    return QStringLiteral(
        "Unter den Zahlen liegen Domino-Steine verborgen: jedes Zahlenpaar von 1 bis zur Zeilenzahl "
        "genau einmal. Lege alle Steine so auf das Spielfeld, dass jeder Stein zwei benachbarte Zellen "
        "mit seinen beiden Zahlen bedeckt.\n"
        "\n"
        "Maus: von einer freien Zelle zu einer freien Nachbarzelle ziehen legt einen Stein; ein Klick "
        "auf einen Stein oder auf seinen Eintrag in der Liste der verwendeten Steine nimmt ihn weg.\n"
        "\n"
        "Tipp: zeigt, welcher Stein sich als nächster legen lässt, oder welcher Stein in eine Sackgasse "
        "führt, und umrahmt ihn auf dem Spielfeld; am Spiel ändert ein Tipp nichts.\n"        "\n"
        "Tastatur (auf dem Spielfeld):\n"
        "Pfeiltasten: Cursor bewegen\n"
        "Leertaste oder Eingabe auf einer freien Zelle: erste Zelle wählen, dann eine Pfeiltaste: "
        "Stein in diese Richtung legen\n"
        "Leertaste, Eingabe, Entf oder Rücktaste auf einem Stein: Stein wegnehmen\n"
        "Esc: Wahl aufheben, sonst Markierung aufheben\n"
        "1 bis Zeilenzahl: Zellen mit dieser Zahl markieren (höchstens zwei Zahlen), 0: Markierung aufheben\n"
        "H: Tipp\n"
        "\n"
        "Überall im Fenster:\n"
        "Strg+Z: Rückgängig, Strg+Y oder Strg+Umschalt+Z: Wiederholen\n"
        "Tab: zum nächsten Bedienelement, F1: diese Hilfe");
}
