/*
 * Puts together the text of the help window, its title and its accessible name. HelpText fills the
 * level names into one long translated text and appends the paragraph that DailyTexts::Help
 * builds. The names come from LevelName at each call, so the help calls a level what LevelName
 * calls it at that moment. Nothing is cached, so a call after a change of language gives the new
 * wording.
 */
#include "ui/text/HelpText.h"

#include <QCoreApplication>

#include "ui/aids/Difficulty.h"
#include "ui/text/DailyTexts.h"

// The whole help is a single source text, blank lines and line breaks included, and that text is
// also the key of its translation. Changing one character here means changing the source in the
// translation files as well, or the lookup fails and the German text is shown. The keys listed are
// plain words, not read from the shortcuts, so a changed shortcut must be changed here by hand.
QString HelpText()
{
    // The six names go in with one call of arg, in the order of the levels: %1 is None, %2 Leicht,
    // up to %6 Extrem. %1 and %5 each stand twice in the text and both places are filled. The
    // daily paragraph is added after arg has run, so the level names cannot land in it. The rules
    // described under %2 to %6 are those HintText.cpp puts into sentences: the odd group under %4,
    // for example, is TRule::Parity there, and the trial under %6 is TRule::DeepAssumption. A
    // change to a rule needs both texts changed.
    return QCoreApplication::translate(
        "Help",
        "Unter den Zahlen liegen Domino-Steine verborgen: jedes Zahlenpaar von 1 bis zur Zeilenzahl "
        "genau einmal. Lege alle Steine so auf das Spielfeld, dass jeder Stein zwei benachbarte Zellen "
        "mit seinen beiden Zahlen bedeckt.\n"
        "\n"
        "Maus: von einer freien Zelle zu einer freien Nachbarzelle ziehen legt einen Stein; ein Klick "
        "auf einen Stein oder auf seinen Eintrag in der Liste der verwendeten Steine nimmt ihn weg. "
        "Ein Rechtsklick nah an der Kante zwischen zwei freien Zellen setzt dort einen Trennstrich "
        "(kein Stein über diese beiden Zellen) oder nimmt ihn weg.\n"
        "\n"
        "Schwierigkeit: \"%1\" verteilt die Zahlen wie immer; das Puzzle kann mehrere Lösungen "
        "haben, jede zählt. Die Stufen geben ein Puzzle mit genau einer Lösung, die sich mit den Regeln "
        "der Stufe ohne Raten finden lässt, mit denen der Stufe darunter aber nicht. Jede Stufe nimmt "
        "die Regeln der leichteren dazu:\n"
        "%2: Hat eine freie Zelle nur noch einen Nachbarn, mit dem sie einen Stein bilden kann, "
        "liegt dieser Stein dort; passt ein Stein nur noch an eine Stelle, liegt er dort.\n"
        "%3: Bedecken alle Stellen, die einem Stein bleiben, dieselbe Zelle, kommt kein anderer "
        "Stein auf diese Zelle. Passt auf eine Zelle nur noch ein und derselbe Stein, liegt er auf ihr "
        "und nirgends sonst.\n"
        "%4: Ein Stein, der eine abgeschlossene Gruppe aus einer ungeraden Zahl freier Zellen "
        "übrig ließe, liegt dort nicht. Können zwei oder drei nicht benachbarte Zellen zusammen nur so "
        "viele verschiedene Steine aufnehmen, wie es Zellen sind, gehören diese Steine ihnen.\n"
        "%5: eine Annahme: Lässt ein Stein an einer Stelle, mit den Regeln darunter "
        "weitergedacht, eine Zelle oder einen Stein ohne Platz, liegt er dort nicht.\n"
        "%6: dieselbe Annahme eine Stufe tiefer: Lässt ein Stein an einer Stelle, mit allen Regeln von "
        "\"%5\" weitergedacht, auch ihren Annahmen, eine Zelle oder einen Stein ohne Platz, liegt er dort "
        "nicht. Der Tipp zeigt dann die ganze Kette, Schritt für Schritt, mit den Nummern der Schritte auf "
        "dem Spielfeld.\n"
        "\"Dieses Puzzle:\" nennt die Stufe des Puzzles auf dem Spielfeld, bei \"%1\" auch "
        "\"mehrere Lösungen\".\n"
        "\n"
        "Tipp: ein Schritt des Nachdenkens über das Spielfeld, wie es liegt, mit deinen Trennstrichen: "
        "ein falscher Trennstrich, eine Sackgasse und welcher Stein wieder weg muss, ein Stein, der nur "
        "noch an einen Platz passt, oder Plätze, die eine Regel ausschließt, als vorgeschlagene "
        "Trennstriche (gestrichelt). Der Satz nennt die Regel; die Zellen, auf denen sie beruht, sind "
        "fein gepunktet umrahmt, der Stein oder Trennstrich, um den es geht, gestrichelt. Am Spiel "
        "ändert ein Tipp nichts.\n"
        "\n"
        "Tastatur (auf dem Spielfeld):\n"
        "Pfeiltasten: Cursor bewegen\n"
        "Leertaste oder Eingabe auf einer freien Zelle: erste Zelle wählen, dann eine Pfeiltaste: "
        "Stein in diese Richtung legen\n"
        "Leertaste, Eingabe, Entf oder Rücktaste auf einem Stein: Stein wegnehmen\n"
        "Esc: Wahl aufheben, sonst Markierung aufheben\n"
        "1 bis Zeilenzahl: Zellen mit dieser Zahl markieren (höchstens zwei Zahlen)\n"
        "0: Markierung aufheben\n"
        "Umschalt+Pfeiltaste: Trennstrich zur Nachbarzelle in diese Richtung setzen oder wegnehmen\n"
        "H: Tipp\n"
        "Umschalt+H: die vorgeschlagenen Trennstriche setzen (ein Schritt zum Rückgängigmachen)\n"
        "S: sagt, wo der Cursor steht und wie viele Steine liegen\n"
        "\n"
        "Überall im Fenster:\n"
        "Strg+Z: Rückgängig\n"
        "Strg+Y oder Strg+Umschalt+Z: Wiederholen\n"
        "Tab: zum nächsten Bedienelement\n"
        "F1: diese Hilfe\n"
        "Strg+C: Puzzle-Code kopieren\n"
        "Strg+V: Puzzle aus der Zwischenablage\n"
        "Strg+Q: Beenden\n"
        "Alt+M: das Menü mit diesen und weiteren Befehlen\n"
        "\n"
        "Mit einem Bildschirmleser wird nach jeder Aktion gesagt, was sie bewirkt hat. Orca liest beim "
        "Wechsel der Zeile die ganze Zeile vor; Orca+F11 schaltet auf die einzelne Zelle um.",
        "F1's help: the rules and the keys; %1 to %6 are the levels' names, %1 the deal at random")
        .arg(LevelName(TLevel::None), LevelName(TLevel::Leicht), LevelName(TLevel::Mittel), LevelName(TLevel::Schwer),
             LevelName(TLevel::SehrSchwer), LevelName(TLevel::Extrem)) +
           QStringLiteral("\n\n") + DailyTexts::Help();
}

QString HelpTitle()
{
    // The dash is not ASCII. translate reads its source text as UTF-8, so this file has to stay in
    // that encoding, as the umlauts of the help need too.
    return QCoreApplication::translate("Help", "Hilfe – Quorvane", "the help window's title");
}

QString HelpName()
{
    // The same word may need another translation elsewhere; the third argument tells translators
    // where this one is used and is part of the lookup, so changing it loses the translation.
    return QCoreApplication::translate("Help", "Hilfe", "what a screen reader calls the help's text");
}
