<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
    <context>
        <name>CodeTexts</name>
        <message>
            <source>das Zeichen „%1“</source>
            <translation>the character “%1”</translation>
        </message>
        <message>
            <source>das Zeichen U+%1</source>
            <translation>the character U+%1</translation>
        </message>
        <message>
            <source>Der Code ist leer.</source>
            <translation>The code is empty.</translation>
        </message>
        <message>
            <source>Der Code ist zu lang: Ein Puzzle-Code hat höchstens %1 Zeichen.</source>
            <translation>The code is too long: a puzzle code has at most %1 characters.</translation>
        </message>
        <message>
            <source>Der Code beginnt nicht mit der Größe, etwa „6x5:“.</source>
            <translation>The code does not start with the size, such as “6x5:”.</translation>
        </message>
        <message>
            <source>Die Größe %1 x %2 gibt es nicht, nur 5 x 4, 6 x 5, 7 x 6, 8 x 7, 9 x 8 und 10 x 9.</source>
            <translation>There is no %1 x %2 board; the sizes are 5 x 4, 6 x 5, 7 x 6, 8 x 7, 9 x 8 and 10 x 9.</translation>
        </message>
        <message>
            <source>Der Code enthält %1; nach dem Doppelpunkt stehen nur Ziffern.</source>
            <translation>The code contains %1; only digits may follow the colon.</translation>
        </message>
        <message numerus="yes">
            <source>Der Code hat %n Ziffern statt %1.</source>
            <translation>
                <numerusform>The code has %n digit instead of %1.</numerusform>
                <numerusform>The code has %n digits instead of %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>Die Ziffer %1 an Stelle %2 passt nicht: Bei %3 Zeilen gehen die Zahlen von 1 bis %3.</source>
            <translation>The digit %1 at position %2 is out of range: with %3 rows, the numbers run from 1 to %3.</translation>
        </message>
        <message>
            <source>Dieses Puzzle hat keine Lösung.</source>
            <translation>This puzzle has no solution.</translation>
        </message>
        <message>
            <source>Puzzle-Code kopiert.</source>
            <translation>Puzzle code copied.</translation>
        </message>
        <message>
            <source>Puzzle aus dem Code: %1 x %2, %3.</source>
            <translation>Puzzle from the code: %1 x %2, %3.</translation>
        </message>
        <message>
            <source>Lösungen</source>
            <translation>Solutions</translation>
        </message>
        <message numerus="yes">
            <source>Die Zahl %1 kommt %n-mal vor statt %2-mal.</source>
            <comment>%n: how often it is found</comment>
            <translation>
                <numerusform>The code has %n cell with the number %1 instead of %2.</numerusform>
                <numerusform>The code has %n cells with the number %1 instead of %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>Quorvane – %1 x %2, %3</source>
            <comment>the sheet's title: size and level</comment>
            <translation>Quorvane – %1 x %2, %3</translation>
        </message>
        <message>
            <source>Lege alle Domino-Steine so auf das Spielfeld, dass jeder Stein zwei benachbarte Felder mit seinen beiden Zahlen bedeckt. Jedes Zahlenpaar kommt genau einmal vor.</source>
            <comment>the rules under the sheet's title</comment>
            <translation>Place every domino on the board so that it covers two neighbouring cells showing its two numbers. Each pair of numbers appears exactly once.</translation>
        </message>
        <message>
            <source>Puzzle %1</source>
            <comment>the heading of a puzzle and its solution on the sheet</comment>
            <translation>Puzzle %1</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>%1 braucht einen Wert (Hilfe: quorvane --help)</source>
            <translation>%1 needs a value (see quorvane --help)</translation>
        </message>
        <message>
            <source>unbekannte Sprache: %1 (bekannt: %2)</source>
            <translation>unknown language: %1 (known languages: %2)</translation>
        </message>
        <message>
            <source>unbekannte Option: %1 (Hilfe: quorvane --help)</source>
            <translation>unknown option: %1 (see quorvane --help)</translation>
        </message>
        <message>
            <source>es gibt die Tage %1 bis %2</source>
            <translation>the days there are: %1 to %2</translation>
        </message>
        <message>
            <source>für heute, %1, gibt es kein Puzzle des Tages (%2)</source>
            <translation>there is no puzzle of the day for today, %1 (%2)</translation>
        </message>
        <message>
            <source>%1 und %2 gehen nicht zusammen</source>
            <translation>%1 and %2 do not go together</translation>
        </message>
        <message>
            <source>--daily will ein Datum als JJJJ-MM-TT, nicht „%1“ (%2)</source>
            <translation>--daily wants a date as YYYY-MM-DD, not “%1” (%2)</translation>
        </message>
        <message>
            <source>--puzzle und --generate gehen nicht zusammen</source>
            <translation>--puzzle and --generate cannot be used together</translation>
        </message>
        <message>
            <source>--new-game und --generate gehen nicht zusammen</source>
            <translation>--new-game and --generate cannot be used together</translation>
        </message>
        <message>
            <source>%1 gilt nur mit --generate</source>
            <translation>%1 can only be used with --generate</translation>
        </message>
        <message>
            <source>--generate will eine Anzahl von 1 bis 1000, nicht „%1“</source>
            <translation>--generate needs a number from 1 to 1000, not “%1”</translation>
        </message>
        <message>
            <source>unbekannte Größe „%1“ (es gibt 5x4, 6x5, 7x6, 8x7, 9x8 und 10x9)</source>
            <translation>unknown size “%1” (the sizes are 5x4, 6x5, 7x6, 8x7, 9x8 and 10x9)</translation>
        </message>
        <message>
            <source>unbekannte Schwierigkeit „%1“ (es gibt zufall, leicht, mittel, schwer, sehr-schwer und extrem)</source>
            <translation>unknown difficulty “%1” (there are zufall, leicht, mittel, schwer, sehr-schwer and extrem)</translation>
        </message>
        <message>
            <source>%1 gibt es nicht in der Größe %2x%3</source>
            <translation>there is no %1 at the size %2x%3</translation>
        </message>
        <message>
            <source>--pdf braucht einen Dateinamen</source>
            <translation>--pdf needs a file name</translation>
        </message>
        <message>
            <source>die Datei „%1“ lässt sich nicht schreiben: %2</source>
            <translation>cannot write the file “%1”: %2</translation>
        </message>
        <message>
            <source>die Standardausgabe lässt sich nicht schreiben: %1</source>
            <translation>standard output cannot be written: %1</translation>
        </message>
        <message>
            <source>ein Quorvane mit dem Datenordner %1 läuft schon, antwortet aber nicht; es bleibt alles, wie es ist</source>
            <translation>a Quorvane with the data folder %1 is already running but does not answer; everything stays as it is</translation>
        </message>
        <message>
            <source>Aufruf: quorvane [--new-game | --help | --version]
        quorvane [--puzzle CODE | --puzzle-of-the-day]
        quorvane --daily [DATUM]
        quorvane --generate N [--size CxR] [--level STUFE] [--pdf DATEI]
        jeweils auch mit --language de|en

Quorvane, ein Domino-Logikrätsel: Finde heraus, wo die Domino-Steine unter
den Zahlen liegen. Ohne Option startet das Spiel mit dem gespeicherten
Spiel, wenn eines nicht fertig ist.

Optionen:
  --new-game  mit einem neuen Puzzle starten
  --help      diese Hilfe anzeigen und beenden
  --version   die Version anzeigen und beenden
  --puzzle CODE    das Spiel mit dem Puzzle dieses Codes starten
                   (etwa 5x4: und 20 Ziffern, wie "Puzzle-Code kopieren" ihn gibt)
  --puzzle-of-the-day  das Spiel mit dem Puzzle des Tages starten
  --daily [DATUM]  Code und Stufe des Puzzles des Tages ausgeben (DATUM als
                   JJJJ-MM-TT, sonst heute), ohne Fenster
  --generate N     N neue Puzzle-Codes ausgeben, einen je Zeile (1 bis 1000),
                   ohne Fenster
  --size CxR       ihre Größe: 5x4, 6x5, 7x6, 8x7, 9x8 oder 10x9 (sonst 6x5)
  --level STUFE    ihre Schwierigkeit: %1 (sonst %2)
  --pdf DATEI      dazu die Puzzles mit ihren Lösungen als PDF zum Drucken
  --language de|en auf Deutsch oder Englisch (sonst in der Sprache des
                   Desktops, Deutsch, wo das Spiel sie nicht spricht)

Spielregeln und Tasten: man 6 quorvane
</source>
            <comment>--help; keep the options' names and the lines under 80 characters; %1 the level keys, %2 the default one</comment>
            <translation>Usage: quorvane [--new-game | --help | --version]
       quorvane [--puzzle CODE | --puzzle-of-the-day]
       quorvane --daily [DATE]
       quorvane --generate N [--size CxR] [--level LEVEL] [--pdf FILE]
       each also with --language de|en

Quorvane, a domino logic puzzle: work out where the dominoes lie under the
numbers. Without options, the game carries on with the saved game if that is
not finished.

Options:
  --new-game  start with a new puzzle
  --help      show this help and exit
  --version   show the version and exit
  --puzzle CODE    start the game with the puzzle of this code
                   (such as 5x4: and 20 digits, as “Copy puzzle code” gives)
  --puzzle-of-the-day  start the game with the puzzle of the day
  --daily [DATE]   print the code and level of the puzzle of the day (DATE as
                   YYYY-MM-DD, else today), without a window
  --generate N     print N new puzzle codes, one per line (1 to 1000),
                   without opening a window
  --size CxR       their size: 5x4, 6x5, 7x6, 8x7, 9x8 or 10x9 (default 6x5)
  --level LEVEL    their difficulty: %1 (default %2)
  --pdf FILE       also write the puzzles and their solutions to FILE, as a
                   PDF for printing
  --language de|en German or English (default: the desktop's language, or
                   German if the game does not speak it)

Rules and keys: man 6 quorvane
</translation>
        </message>
        <message>
            <source>%1 oder %2</source>
            <comment>the last two of a list of choices</comment>
            <translation>%1 or %2</translation>
        </message>
        <message>
            <source>unbekannte Schwierigkeit „%1“ (es gibt %2)</source>
            <translation>unknown level “%1” (the levels are %2)</translation>
        </message>
        <message>
            <source>%1 und %2</source>
            <comment>the last two of a list</comment>
            <translation>%1 and %2</translation>
        </message>
    </context>
    <context>
        <name>Help</name>
        <message>
            <source>Hilfe – Quorvane</source>
            <comment>the help window's title</comment>
            <translation>Help – Quorvane</translation>
        </message>
        <message>
            <source>Hilfe</source>
            <comment>what a screen reader calls the help's text</comment>
            <translation>Help</translation>
        </message>
        <message>
            <source>Unter den Zahlen liegen Domino-Steine verborgen: jedes Zahlenpaar von 1 bis zur Zeilenzahl genau einmal. Lege alle Steine so auf das Spielfeld, dass jeder Stein zwei benachbarte Zellen mit seinen beiden Zahlen bedeckt.

Maus: von einer freien Zelle zu einer freien Nachbarzelle ziehen legt einen Stein; ein Klick auf einen Stein oder auf seinen Eintrag in der Liste der verwendeten Steine nimmt ihn weg. Ein Rechtsklick nah an der Kante zwischen zwei freien Zellen setzt dort einen Trennstrich (kein Stein über diese beiden Zellen) oder nimmt ihn weg.

Schwierigkeit: "%1" verteilt die Zahlen wie immer; das Puzzle kann mehrere Lösungen haben, jede zählt. Die Stufen geben ein Puzzle mit genau einer Lösung, die sich mit den Regeln der Stufe ohne Raten finden lässt, mit denen der Stufe darunter aber nicht. Jede Stufe nimmt die Regeln der leichteren dazu:
%2: Hat eine freie Zelle nur noch einen Nachbarn, mit dem sie einen Stein bilden kann, liegt dieser Stein dort; passt ein Stein nur noch an eine Stelle, liegt er dort.
%3: Bedecken alle Stellen, die einem Stein bleiben, dieselbe Zelle, kommt kein anderer Stein auf diese Zelle. Passt auf eine Zelle nur noch ein und derselbe Stein, liegt er auf ihr und nirgends sonst.
%4: Ein Stein, der eine abgeschlossene Gruppe aus einer ungeraden Zahl freier Zellen übrig ließe, liegt dort nicht. Können zwei oder drei nicht benachbarte Zellen zusammen nur so viele verschiedene Steine aufnehmen, wie es Zellen sind, gehören diese Steine ihnen.
%5: eine Annahme: Lässt ein Stein an einer Stelle, mit den Regeln darunter weitergedacht, eine Zelle oder einen Stein ohne Platz, liegt er dort nicht.
%6: dieselbe Annahme eine Stufe tiefer: Lässt ein Stein an einer Stelle, mit allen Regeln von "%5" weitergedacht, auch ihren Annahmen, eine Zelle oder einen Stein ohne Platz, liegt er dort nicht. Der Tipp zeigt dann die ganze Kette, Schritt für Schritt, mit den Nummern der Schritte auf dem Spielfeld.
"Dieses Puzzle:" nennt die Stufe des Puzzles auf dem Spielfeld, bei "%1" auch "mehrere Lösungen".

Tipp: ein Schritt des Nachdenkens über das Spielfeld, wie es liegt, mit deinen Trennstrichen: ein falscher Trennstrich, eine Sackgasse und welcher Stein wieder weg muss, ein Stein, der nur noch an einen Platz passt, oder Plätze, die eine Regel ausschließt, als vorgeschlagene Trennstriche (gestrichelt). Der Satz nennt die Regel; die Zellen, auf denen sie beruht, sind fein gepunktet umrahmt, der Stein oder Trennstrich, um den es geht, gestrichelt. Am Spiel ändert ein Tipp nichts.

Tastatur (auf dem Spielfeld):
Pfeiltasten: Cursor bewegen
Leertaste oder Eingabe auf einer freien Zelle: erste Zelle wählen, dann eine Pfeiltaste: Stein in diese Richtung legen
Leertaste, Eingabe, Entf oder Rücktaste auf einem Stein: Stein wegnehmen
Esc: Wahl aufheben, sonst Markierung aufheben
1 bis Zeilenzahl: Zellen mit dieser Zahl markieren (höchstens zwei Zahlen)
0: Markierung aufheben
Umschalt+Pfeiltaste: Trennstrich zur Nachbarzelle in diese Richtung setzen oder wegnehmen
H: Tipp
Umschalt+H: die vorgeschlagenen Trennstriche setzen (ein Schritt zum Rückgängigmachen)
S: sagt, wo der Cursor steht und wie viele Steine liegen

Überall im Fenster:
Strg+Z: Rückgängig
Strg+Y oder Strg+Umschalt+Z: Wiederholen
Tab: zum nächsten Bedienelement
F1: diese Hilfe
Strg+C: Puzzle-Code kopieren
Strg+V: Puzzle aus der Zwischenablage
Strg+Q: Beenden
Alt+M: das Menü mit diesen und weiteren Befehlen

Mit einem Bildschirmleser wird nach jeder Aktion gesagt, was sie bewirkt hat. Orca liest beim Wechsel der Zeile die ganze Zeile vor; Orca+F11 schaltet auf die einzelne Zelle um.</source>
            <comment>F1's help: the rules and the keys; %1 to %6 are the levels' names, %1 the deal at random</comment>
            <translation>Dominoes lie hidden under the numbers: one for every pair of numbers from 1 up to the number of rows. Place all the dominoes on the board so that each one covers two neighbouring cells that show its two numbers.

Mouse: drag from a free cell to a free neighbour to place a domino; click a domino, or its entry in the list of used dominoes, to remove it. Right-click near the edge between two free cells to set a divider there (no domino covers both cells), or to remove it.

Difficulty: “%1” deals the numbers as the game always has; the puzzle may have several solutions, and any of them counts. The levels deal a puzzle with exactly one solution, which the rules of that level find without guessing and the rules of the level below do not. Each level adds its rules to those of the easier ones:
%2: if a free cell has only one neighbour left to share a domino with, that domino goes there; if a domino fits in only one place, it goes there.
%3: if every place left for a domino covers the same cell, no other domino goes on that cell. If only one domino can still cover a cell, it goes on that cell and nowhere else.
%4: a domino that would cut off an odd number of free cells cannot go there. If two or three cells, no two of them neighbours, can only be covered by as many dominoes as there are cells, those dominoes go on them and nowhere else.
%5: one assumption: if placing a domino somewhere and then applying the easier rules leaves a cell or a domino with no place, that domino cannot go there.
%6: the same assumption one level deeper: if placing a domino somewhere and then applying every rule of "%5", its assumptions included, leaves a cell or a domino with no place, that domino cannot go there. The hint then shows the whole chain, step by step, with the steps' numbers on the board.
“This puzzle:” shows the level of the puzzle on the board; for “%1” it may also say “several solutions”.

Hint: one step of reasoning about the board as it is now, counting your dividers: a wrong divider; a dead end, and which domino to remove; a domino that fits in only one place; or places a rule rules out, shown as proposed dividers (dashed). The sentence names the rule. The cells it rests on get a fine dotted frame, and the domino or divider it is about gets a dashed one. A hint changes nothing on the board.

Keyboard (on the board):
Arrow keys: move the cursor
Space or Enter on a free cell: pick it as the first cell; an arrow key then places the domino in that direction
Space, Enter, Delete or Backspace on a domino: remove it
Esc: drop the pick, or else clear the highlights
1 up to the number of rows: highlight the cells with that number (two numbers at most)
0: clear the highlights
Shift+arrow key: set or remove the divider towards the neighbour in that direction
H: hint
Shift+H: set the proposed dividers (undone as one step)
S: say where the cursor is and how many dominoes are placed

Anywhere in the window:
Ctrl+Z: undo
Ctrl+Y or Ctrl+Shift+Z: redo
Tab: next control
F1: this help
Ctrl+C: copy the puzzle code
Ctrl+V: play the puzzle on the clipboard
Ctrl+Q: quit
Alt+M: the menu, with these commands and more

With a screen reader, every action is followed by a sentence saying what it did. When the cursor moves to another row, Orca reads the whole row; Orca+F11 switches it to reading just the cell.</translation>
        </message>
    </context>
    <context>
        <name>Hint</name>
        <message>
            <source>in Zeile %1, Spalte %2 und %3</source>
            <comment>where a domino lies across</comment>
            <translation>in row %1, columns %2 and %3</translation>
        </message>
        <message>
            <source>in Spalte %1, Zeile %2 und %3</source>
            <comment>where a domino stands</comment>
            <translation>in column %1, rows %2 and %3</translation>
        </message>
        <message>
            <source>Dann bliebe für Stein %1 kein Platz.</source>
            <translation>Then domino %1 would have no place left.</translation>
        </message>
        <message>
            <source>Dann bliebe für die %1 in Zeile %2, Spalte %3 kein Partner.</source>
            <translation>Then the %1 in row %2, column %3 would have no partner left.</translation>
        </message>
        <message>
            <source>Angenommen, Stein %1 läge %2:</source>
            <translation>Suppose domino %1 went %2:</translation>
        </message>
        <message>
            <source>Läge dann noch Stein %1 %2:</source>
            <translation>If domino %1 then went %2 as well:</translation>
        </message>
        <message>
            <source>Stein %1 müsste %2 liegen.</source>
            <translation>Domino %1 would have to go %2.</translation>
        </message>
        <message>
            <source>Stein %1 könnte nicht mehr %2 liegen.</source>
            <translation>Domino %1 could no longer go %2.</translation>
        </message>
        <message>
            <source>Jeder Platz von Stein %4 deckte dann die %1 in Zeile %2, Spalte %3.</source>
            <translation>Wherever domino %4 went then, it would cover the %1 in row %2, column %3.</translation>
        </message>
        <message>
            <source>Die %1 in Zeile %2, Spalte %3 könnte dann nur zu Stein %4 gehören.</source>
            <translation>The %1 in row %2, column %3 could then only be covered by domino %4.</translation>
        </message>
        <message>
            <source>Sonst hätte die %1 in Zeile %2, Spalte %3 keinen Partner mehr.</source>
            <translation>Otherwise the %1 in row %2, column %3 would have no partner left.</translation>
        </message>
        <message numerus="yes">
            <source>Sonst hätten %n Felder nur noch untereinander Partner, eine ungerade Zahl.</source>
            <translation>
                <numerusform>Otherwise %n cell would be cut off on its own.</numerusform>
                <numerusform>Otherwise %n cells would be cut off, and an odd number of cells can never be covered.</numerusform>
            </translation>
        </message>
        <message>
            <source>Die %1 in Zeile %2, Spalte %3 und die %4 in Zeile %5, Spalte %6 könnten dann nur zu den Steinen %7 und %8 gehören, jede zu einem eigenen.</source>
            <translation>The %1 in row %2, column %3 and the %4 in row %5, column %6 could then only be covered by dominoes %7 and %8, one each.</translation>
        </message>
        <message>
            <source>Die %1 in Zeile %2, Spalte %3, die %4 in Zeile %5, Spalte %6 und die %7 in Zeile %8, Spalte %9 könnten dann nur zu den Steinen %10, %11 und %12 gehören, jede zu einem eigenen.</source>
            <translation>The %1 in row %2, column %3, the %4 in row %5, column %6 and the %7 in row %8, column %9 could then only be covered by dominoes %10, %11 and %12, one each.</translation>
        </message>
        <message>
            <source>Also liegt Stein %1 dort nicht.</source>
            <translation>So domino %1 does not go there.</translation>
        </message>
        <message>
            <source>Also liegt Stein %1 hier nicht.</source>
            <translation>So domino %1 does not go here.</translation>
        </message>
        <message>
            <source>Der Trennstrich zwischen der %1 und der %2 in Zeile %3 stimmt nicht: Ohne einen Stein hier lassen sich die freien Felder nicht mehr bedecken.</source>
            <translation>The divider between the %1 and the %2 in row %3 is wrong: the free cells cannot be covered unless a domino lies here.</translation>
        </message>
        <message>
            <source>Der Trennstrich zwischen der %1 und der %2 in Spalte %3 stimmt nicht: Ohne einen Stein hier lassen sich die freien Felder nicht mehr bedecken.</source>
            <translation>The divider between the %1 and the %2 in column %3 is wrong: the free cells cannot be covered unless a domino lies here.</translation>
        </message>
        <message>
            <source>Der Trennstrich zwischen der %1 und der %2 in Zeile %3 stimmt nicht: Mit ihm lassen sich die freien Felder nicht mehr bedecken, ohne ihn schon.</source>
            <translation>The divider between the %1 and the %2 in row %3 is wrong: with it in place, the free cells cannot be covered; without it, they can.</translation>
        </message>
        <message>
            <source>Der Trennstrich zwischen der %1 und der %2 in Spalte %3 stimmt nicht: Mit ihm lassen sich die freien Felder nicht mehr bedecken, ohne ihn schon.</source>
            <translation>The divider between the %1 and the %2 in column %3 is wrong: with it in place, the free cells cannot be covered; without it, they can.</translation>
        </message>
        <message>
            <source>Der Trennstrich zwischen der %1 und der %2 in Zeile %3 stimmt nicht: Mit allen Trennstrichen lassen sich die freien Felder nicht mehr bedecken. Nimm ihn und weitere weg.</source>
            <translation>The divider between the %1 and the %2 in row %3 is wrong: with all your dividers in place, the free cells cannot be covered. Remove it and some of the others.</translation>
        </message>
        <message>
            <source>Der Trennstrich zwischen der %1 und der %2 in Spalte %3 stimmt nicht: Mit allen Trennstrichen lassen sich die freien Felder nicht mehr bedecken. Nimm ihn und weitere weg.</source>
            <translation>The divider between the %1 and the %2 in column %3 is wrong: with all your dividers in place, the free cells cannot be covered. Remove it and some of the others.</translation>
        </message>
        <message>
            <source>Sackgasse: Die %1 in Zeile %2, Spalte %3 kann kein verfügbarer Stein mehr bedecken.</source>
            <translation>Dead end: no domino left can cover the %1 in row %2, column %3.</translation>
        </message>
        <message>
            <source>Sackgasse: Der Stein %1 passt nirgends mehr hin.</source>
            <translation>Dead end: there is nowhere left for domino %1.</translation>
        </message>
        <message numerus="yes">
            <source>Sackgasse: %n freie Felder sind eingeschlossen, eine ungerade Zahl.</source>
            <translation>
                <numerusform>Dead end: %n free cell is cut off on its own.</numerusform>
                <numerusform>Dead end: %n free cells are cut off, and an odd number of cells can never be covered.</numerusform>
            </translation>
        </message>
        <message>
            <source>Sackgasse: Nach den Regeln bleibt für die %1 in Zeile %2, Spalte %3 kein Partner.</source>
            <translation>Dead end: the rules leave the %1 in row %2, column %3 with no partner.</translation>
        </message>
        <message>
            <source>Sackgasse: Nach den Regeln bleibt für Stein %1 kein Platz.</source>
            <translation>Dead end: the rules leave nowhere for domino %1.</translation>
        </message>
        <message>
            <source>Sackgasse: Die freien Felder lassen sich mit den verfügbaren Steinen nicht mehr bedecken.</source>
            <translation>Dead end: the dominoes left cannot cover the free cells.</translation>
        </message>
        <message>
            <source>Nimm den Stein %1 wieder weg.</source>
            <translation>Remove domino %1.</translation>
        </message>
        <message>
            <source>Nimm mehrere Steine wieder weg.</source>
            <translation>Remove some of the dominoes you placed.</translation>
        </message>
        <message>
            <source>Die %1 in Zeile %2, Spalte %3 hat nur noch einen Partner: die %4 rechts daneben.</source>
            <translation>The %1 in row %2, column %3 has only one partner left: the %4 to its right.</translation>
        </message>
        <message>
            <source>Die %1 in Zeile %2, Spalte %3 hat nur noch einen Partner: die %4 links daneben.</source>
            <translation>The %1 in row %2, column %3 has only one partner left: the %4 to its left.</translation>
        </message>
        <message>
            <source>Die %1 in Zeile %2, Spalte %3 hat nur noch einen Partner: die %4 darüber.</source>
            <translation>The %1 in row %2, column %3 has only one partner left: the %4 above it.</translation>
        </message>
        <message>
            <source>Die %1 in Zeile %2, Spalte %3 hat nur noch einen Partner: die %4 darunter.</source>
            <translation>The %1 in row %2, column %3 has only one partner left: the %4 below it.</translation>
        </message>
        <message>
            <source>Stein %1 passt nur hier: Einen anderen Platz gibt es für ihn nicht.</source>
            <translation>Domino %1 can only go here: there is no other place for it.</translation>
        </message>
        <message>
            <source>Stein %1 passt nur noch hier: seine anderen Plätze sind belegt oder getrennt.</source>
            <translation>Domino %1 can only go here now: its other places are covered or blocked by dividers.</translation>
        </message>
        <message>
            <source>Die %1 in Zeile %2, Spalte %3 und die %4 in Zeile %5, Spalte %6 können nur zu den Steinen %7 und %8 gehören, jede zu einem eigenen; also liegen diese Steine nirgends sonst.</source>
            <translation>The %1 in row %2, column %3 and the %4 in row %5, column %6 can only be covered by dominoes %7 and %8, one each, so those dominoes cannot go anywhere else.</translation>
        </message>
        <message>
            <source>Die %1 in Zeile %2, Spalte %3, die %4 in Zeile %5, Spalte %6 und die %7 in Zeile %8, Spalte %9 können nur zu den Steinen %10, %11 und %12 gehören, jede zu einem eigenen; also liegen diese Steine nirgends sonst.</source>
            <translation>The %1 in row %2, column %3, the %4 in row %5, column %6 and the %7 in row %8, column %9 can only be covered by dominoes %10, %11 and %12, one each, so those dominoes cannot go anywhere else.</translation>
        </message>
        <message>
            <source>Jeder Platz von Stein %1 deckt die %2 in Zeile %3, Spalte %4; also liegt dort kein anderer Stein.</source>
            <translation>Wherever domino %1 goes, it covers the %2 in row %3, column %4, so no other domino can go there.</translation>
        </message>
        <message>
            <source>Die %1 in Zeile %2, Spalte %3 kann nur zu Stein %4 gehören; also liegt Stein %4 nirgends sonst.</source>
            <translation>The %1 in row %2, column %3 can only be covered by domino %4, so domino %4 cannot go anywhere else.</translation>
        </message>
        <message>
            <source>Läge hier Stein %1, hätte die %2 in Zeile %3, Spalte %4 keinen Partner mehr.</source>
            <translation>If domino %1 went here, the %2 in row %3, column %4 would have no partner left.</translation>
        </message>
        <message>
            <source>Läge hier Stein %1, bliebe nach einer weiteren Annahme für Stein %2 kein Platz.</source>
            <translation>If domino %1 lay here, then after one more assumption there would be no place left for domino %2.</translation>
        </message>
        <message>
            <source>Läge hier Stein %1, bliebe nach einer weiteren Annahme für die %2 in Zeile %3, Spalte %4 kein Partner.</source>
            <translation>If domino %1 lay here, then after one more assumption the %2 in row %3, column %4 would have no partner left.</translation>
        </message>
        <message>
            <source>Läge hier Stein %1, bliebe für Stein %2 kein Platz.</source>
            <translation>If domino %1 went here, the rules would leave nowhere for domino %2.</translation>
        </message>
        <message>
            <source>Läge hier Stein %1, bliebe für die %2 in Zeile %3, Spalte %4 kein Partner.</source>
            <translation>If domino %1 went here, the rules would leave the %2 in row %3, column %4 with no partner.</translation>
        </message>
        <message>
            <source>Alle Steine liegen.</source>
            <translation>All the dominoes are in place.</translation>
        </message>
        <message>
            <source>Hier gibt es mehrere Möglichkeiten; Stein %1 passt hier. Jede Lösung zählt.</source>
            <translation>More than one solution is possible from here. Domino %1 fits here, and any solution counts.</translation>
        </message>
        <message numerus="yes">
            <source>Hier hilft nur Ausprobieren: Die %1 in Zeile %2, Spalte %3 hat noch %n mögliche Partner; lege einen probeweise und sieh, ob alles aufgeht.</source>
            <translation>
                <numerusform>Only trial and error will help now: the %1 in row %2, column %3 has %n possible partner. Try it and see whether everything works out.</numerusform>
                <numerusform>Only trial and error will help now: the %1 in row %2, column %3 has %n possible partners. Try one and see whether everything works out.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Läge hier Stein %1, hätten %n Felder nur noch untereinander Partner, eine ungerade Zahl.</source>
            <translation>
                <numerusform>If domino %1 went here, %n cell would be cut off on its own.</numerusform>
                <numerusform>If domino %1 went here, %n cells would be cut off, and an odd number of cells can never be covered.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Level</name>
        <message>
            <source>Leicht</source>
            <translation>Easy</translation>
        </message>
        <message>
            <source>Mittel</source>
            <translation>Medium</translation>
        </message>
        <message>
            <source>Schwer</source>
            <translation>Hard</translation>
        </message>
        <message>
            <source>Sehr schwer</source>
            <translation>Very hard</translation>
        </message>
        <message>
            <source>Extrem</source>
            <translation>Extreme</translation>
        </message>
        <message>
            <source>mehrere Lösungen</source>
            <comment>what a puzzle with more than one covering is</comment>
            <translation>several solutions</translation>
        </message>
        <message>
            <source>eine Lösung</source>
            <comment>what a puzzle is whose one covering no level finds</comment>
            <translation>one solution</translation>
        </message>
        <message>
            <source>Bei %1 x %2 kann das Spiel noch keine Puzzles dieser Stufe erzeugen.</source>
            <comment>tooltip of a level's greyed item</comment>
            <translation>Puzzles of this level cannot be made at %1 x %2 yet.</translation>
        </message>
        <message>
            <source>Zufall</source>
            <translation>Random</translation>
        </message>
    </context>
    <context>
        <name>Saving</name>
        <message>
            <source>Das Spiel kann gerade nicht unter %1 gespeichert werden (%2). Du kannst weiterspielen: Die Datei bleibt, wie sie zuletzt gespeichert wurde, und das Spiel versucht es bei jedem Schritt wieder.</source>
            <translation>The game cannot be saved as %1 just now (%2). You can play on: the file stays as it was last saved, and the game tries again at every step.</translation>
        </message>
        <message>
            <source>Das gespeicherte Spiel unter %1 konnte nicht gelesen und nicht beiseitegelegt werden. Es bleibt unverändert, und dieses Spiel wird nicht gespeichert.</source>
            <translation>The saved game at %1 could not be read and could not be moved aside. It stays unchanged, and this game is not saved.</translation>
        </message>
        <message>
            <source>Das Ergebnis kann gerade nicht in %1 eingetragen werden (%2). Das Spiel behält es und trägt es beim nächsten Ergebnis, bei „Statistik“ oder beim Beenden nach.</source>
            <translation>The result cannot be added to %1 just now (%2). The game keeps it and adds it with the next result, at “Statistics” or when it ends.</translation>
        </message>
    </context>
    <context>
        <name>Spoken</name>
        <message numerus="yes">
            <source>%n von %1 Steinen liegen.</source>
            <comment>dominoes laid of the set</comment>
            <translation>
                <numerusform>%n of %1 dominoes placed.</numerusform>
                <numerusform>%n of %1 dominoes placed.</numerusform>
            </translation>
        </message>
        <message>
            <source>Nichts rückgängig zu machen.</source>
            <translation>Nothing to undo.</translation>
        </message>
        <message>
            <source>Nichts zu wiederholen.</source>
            <translation>Nothing to redo.</translation>
        </message>
        <message>
            <source>Gelegt.</source>
            <comment>a domino laid by keys</comment>
            <translation>Domino placed.</translation>
        </message>
        <message>
            <source>Stein %1 gelegt, waagerecht.</source>
            <translation>Domino %1 placed horizontally.</translation>
        </message>
        <message>
            <source>Stein %1 gelegt, senkrecht.</source>
            <translation>Domino %1 placed vertically.</translation>
        </message>
        <message>
            <source>Stein %1 weggenommen.</source>
            <translation>Domino %1 removed.</translation>
        </message>
        <message>
            <source>Zurückgesetzt.</source>
            <translation>Board reset.</translation>
        </message>
        <message>
            <source>Lösung gezeigt.</source>
            <translation>Solution shown.</translation>
        </message>
        <message>
            <source>Zurücksetzen.</source>
            <translation>Reset.</translation>
        </message>
        <message>
            <source>Lösung.</source>
            <translation>Solution.</translation>
        </message>
        <message>
            <source>Stein weggenommen.</source>
            <translation>Domino removed.</translation>
        </message>
        <message>
            <source>Trennstrich.</source>
            <translation>Divider.</translation>
        </message>
        <message>
            <source>Stein gelegt.</source>
            <translation>Domino placed.</translation>
        </message>
        <message>
            <source>Rückgängig: Stein %1 wieder gelegt.</source>
            <translation>Undone: domino %1 put back.</translation>
        </message>
        <message>
            <source>Wiederholt: Stein %1 wieder gelegt.</source>
            <translation>Redone: domino %1 placed.</translation>
        </message>
        <message>
            <source>Rückgängig: Stein %1 wieder weggenommen.</source>
            <translation>Undone: domino %1 removed.</translation>
        </message>
        <message>
            <source>Wiederholt: Stein %1 wieder weggenommen.</source>
            <translation>Redone: domino %1 removed.</translation>
        </message>
        <message>
            <source>Rückgängig: Zurücksetzen.</source>
            <translation>Reset undone.</translation>
        </message>
        <message>
            <source>Wiederholt: Zurücksetzen.</source>
            <translation>Reset redone.</translation>
        </message>
        <message>
            <source>Rückgängig: Lösung.</source>
            <translation>Solution undone.</translation>
        </message>
        <message>
            <source>Wiederholt: Lösung.</source>
            <translation>Solution redone.</translation>
        </message>
        <message>
            <source>Rückgängig: Stein weggenommen.</source>
            <translation>Removal undone.</translation>
        </message>
        <message>
            <source>Wiederholt: Stein weggenommen.</source>
            <translation>Removal redone.</translation>
        </message>
        <message>
            <source>Rückgängig: Trennstrich.</source>
            <translation>Divider undone.</translation>
        </message>
        <message>
            <source>Wiederholt: Trennstrich.</source>
            <translation>Divider redone.</translation>
        </message>
        <message>
            <source>Rückgängig: Stein gelegt.</source>
            <translation>Placing undone.</translation>
        </message>
        <message>
            <source>Wiederholt: Stein gelegt.</source>
            <translation>Placing redone.</translation>
        </message>
        <message numerus="yes">
            <source>%n vorgeschlagene Trennstriche gesetzt.</source>
            <translation>
                <numerusform>%n proposed divider set.</numerusform>
                <numerusform>%n proposed dividers set.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 gewählt.</source>
            <translation>%1 picked.</translation>
        </message>
        <message>
            <source>Wahl der %1 aufgehoben.</source>
            <translation>%1 no longer picked.</translation>
        </message>
        <message numerus="yes">
            <source>%1 markiert, %n Felder.</source>
            <comment>a number, and the cells that show it</comment>
            <translation>
                <numerusform>%1 highlighted, %n cell.</numerusform>
                <numerusform>%1 highlighted, %n cells.</numerusform>
            </translation>
        </message>
        <message>
            <source>Markierung der %1 aufgehoben.</source>
            <translation>%1 no longer highlighted.</translation>
        </message>
        <message>
            <source>Alle Markierungen aufgehoben.</source>
            <translation>All highlights cleared.</translation>
        </message>
        <message>
            <source>%1, belegt</source>
            <comment>a cell's number, covered</comment>
            <translation>%1, covered</translation>
        </message>
        <message>
            <source>%1, frei</source>
            <comment>a cell's number, free</comment>
            <translation>%1, free</translation>
        </message>
        <message>
            <source>markiert</source>
            <comment>a cell whose number is marked</comment>
            <translation>highlighted</translation>
        </message>
        <message>
            <source>Tipp</source>
            <comment>a cell the hint outlines</comment>
            <translation>hint</translation>
        </message>
        <message>
            <source>Grund</source>
            <comment>a cell the hint's reason rests on</comment>
            <translation>reason</translation>
        </message>
        <message>
            <source>Trennstrich vorgeschlagen nach oben</source>
            <translation>divider proposed above</translation>
        </message>
        <message>
            <source>Trennstrich vorgeschlagen nach rechts</source>
            <translation>divider proposed to the right</translation>
        </message>
        <message>
            <source>Trennstrich vorgeschlagen nach unten</source>
            <translation>divider proposed below</translation>
        </message>
        <message>
            <source>Trennstrich vorgeschlagen nach links</source>
            <translation>divider proposed to the left</translation>
        </message>
        <message>
            <source>kein Stein nach oben</source>
            <translation>divider above</translation>
        </message>
        <message>
            <source>kein Stein nach rechts</source>
            <translation>divider to the right</translation>
        </message>
        <message>
            <source>kein Stein nach unten</source>
            <translation>divider below</translation>
        </message>
        <message>
            <source>kein Stein nach links</source>
            <translation>divider to the left</translation>
        </message>
        <message>
            <source>Stein %1, waagerecht</source>
            <translation>domino %1, horizontal</translation>
        </message>
        <message>
            <source>Stein %1, senkrecht</source>
            <translation>domino %1, vertical</translation>
        </message>
        <message>
            <source>, </source>
            <comment>between the parts of a cell's name</comment>
            <translation>, </translation>
        </message>
        <message>
            <source>Trennstrich zwischen %1 und %2 gesetzt, Zeile %3, Spalte %4.</source>
            <comment>a "no domino here" mark between two numbers, where the first lies</comment>
            <translation>Divider set between %1 and %2, row %3, column %4.</translation>
        </message>
        <message>
            <source>Trennstrich zwischen %1 und %2 entfernt, Zeile %3, Spalte %4.</source>
            <translation>Divider removed between %1 and %2, row %3, column %4.</translation>
        </message>
        <message>
            <source>Zeile %1, Spalte %2: %3, frei.</source>
            <comment>where the cell is: its number, free</comment>
            <translation>Row %1, column %2: %3, free.</translation>
        </message>
        <message>
            <source>Zeile %1, Spalte %2: %3, belegt, Stein %4 waagerecht.</source>
            <translation>Row %1, column %2: %3, covered, domino %4 horizontal.</translation>
        </message>
        <message>
            <source>Zeile %1, Spalte %2: %3, belegt, Stein %4 senkrecht.</source>
            <translation>Row %1, column %2: %3, covered, domino %4 vertical.</translation>
        </message>
        <message>
            <source>%1 - %2</source>
            <comment>a domino's two numbers as read, the larger first</comment>
            <translation>%1–%2</translation>
        </message>
        <message numerus="yes">
            <source>Alle %n Steine liegen.</source>
            <translation>
                <numerusform>%n domino placed.</numerusform>
                <numerusform>All %n dominoes placed.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Neues Puzzle: %1 x %2, %n Steine, %3.</source>
            <comment>columns x rows, dominoes in the set, the rating</comment>
            <translation>
                <numerusform>New puzzle: %1 x %2, %n domino, %3.</numerusform>
                <numerusform>New puzzle: %1 x %2, %n dominoes, %3.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Statistics</name>
        <message>
            <source>Zeit</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>Gelöst in %1.</source>
            <translation>Solved in %1.</translation>
        </message>
        <message>
            <source>Neue Bestzeit für %1 x %2, %3.</source>
            <translation>New best time for %1 x %2, %3.</translation>
        </message>
        <message>
            <source>%1 x %2</source>
            <translation>%1 x %2</translation>
        </message>
        <message>
            <source>Statistik</source>
            <translation>Statistics</translation>
        </message>
        <message>
            <source>Statistik nach Größe und Schwierigkeit</source>
            <translation>Statistics by size and difficulty</translation>
        </message>
        <message>
            <source>Größe</source>
            <translation>Size</translation>
        </message>
        <message>
            <source>Schwierigkeit</source>
            <translation>Difficulty</translation>
        </message>
        <message>
            <source>Gespielt</source>
            <translation>Played</translation>
        </message>
        <message>
            <source>Gelöst</source>
            <translation>Solved</translation>
        </message>
        <message>
            <source>Ohne Hilfe</source>
            <translation>Without hints</translation>
        </message>
        <message>
            <source>Bestzeit</source>
            <translation>Best time</translation>
        </message>
        <message>
            <source>Median</source>
            <translation>Median</translation>
        </message>
        <message>
            <source>Serie</source>
            <translation>Streak</translation>
        </message>
        <message>
            <source>Statistik löschen</source>
            <translation>Clear statistics</translation>
        </message>
        <message>
            <source>Schließen</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Die ganze Statistik löschen? Das lässt sich nicht rückgängig machen.</source>
            <translation>Clear all the statistics? This cannot be undone.</translation>
        </message>
        <message>
            <source>Löschen</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>Abbrechen</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Noch kein Puzzle gespielt.</source>
            <translation>No puzzle played yet.</translation>
        </message>
        <message numerus="yes">
            <source>Nicht lesbare Zeilen übersprungen: %n.</source>
            <translation>
                <numerusform>%n unreadable line skipped.</numerusform>
                <numerusform>%n unreadable lines skipped.</numerusform>
            </translation>
        </message>
        <message>
            <source>Die Statistik konnte nicht gelesen werden; sie liegt jetzt unter %1.</source>
            <translation>The statistics could not be read; they have been moved to %1.</translation>
        </message>
        <message>
            <source>Die Statistik konnte nicht gelöscht werden: %1</source>
            <translation>The statistics could not be cleared: %1</translation>
        </message>
    </context>
    <context>
        <name>TCodeDialog</name>
        <message>
            <source>Puzzle-Code eingeben</source>
            <translation>Enter puzzle code</translation>
        </message>
        <message>
            <source>&amp;Puzzle-Code, etwa 6x5: und 30 Ziffern:</source>
            <translation>&amp;Puzzle code (such as 6x5: and 30 digits):</translation>
        </message>
        <message>
            <source>Spielen</source>
            <translation>Play</translation>
        </message>
        <message>
            <source>Abbrechen</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>TGameMenu</name>
        <message>
            <source>&amp;Menü</source>
            <translation>&amp;Menu</translation>
        </message>
        <message>
            <source>Menü</source>
            <translation>Menu</translation>
        </message>
        <message>
            <source>Puzzle-Code kopieren</source>
            <translation>Copy puzzle code</translation>
        </message>
        <message>
            <source>Puzzle-Code eingeben…</source>
            <translation>Enter puzzle code…</translation>
        </message>
        <message>
            <source>Puzzle aus der Zwischenablage</source>
            <translation>Puzzle from clipboard</translation>
        </message>
        <message>
            <source>Puzzles drucken…</source>
            <translation>Print puzzles…</translation>
        </message>
        <message>
            <source>Beenden</source>
            <translation>Quit</translation>
        </message>
        <message>
            <source>Hilfe	F1</source>
            <translation>Help	F1</translation>
        </message>
    </context>
    <context>
        <name>TGameStore</name>
        <message>
            <source>Das gespeicherte Spiel konnte nicht gelesen werden; es liegt jetzt unter %1.</source>
            <translation>The saved game could not be read; it has been moved to %1.</translation>
        </message>
    </context>
    <context>
        <name>TPrintDialog</name>
        <message>
            <source>Puzzles drucken</source>
            <translation>Print puzzles</translation>
        </message>
        <message>
            <source>&amp;Anzahl:</source>
            <translation>&amp;Puzzles:</translation>
        </message>
        <message>
            <source>%1 x %2</source>
            <translation>%1 x %2</translation>
        </message>
        <message>
            <source>&amp;Spielfeldgröße:</source>
            <translation>&amp;Board size:</translation>
        </message>
        <message>
            <source>S&amp;chwierigkeit:</source>
            <translation>&amp;Difficulty:</translation>
        </message>
        <message>
            <source>Weiter…</source>
            <translation>Continue…</translation>
        </message>
        <message>
            <source>Abbrechen</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Die Datei %1 lässt sich nicht schreiben: %2</source>
            <translation>Cannot write the file “%1”: %2</translation>
        </message>
        <message>
            <source>Quorvane-Puzzles</source>
            <translation>Quorvane puzzles</translation>
        </message>
        <message>
            <source>Die Puzzles lassen sich nicht drucken.</source>
            <translation>The puzzles cannot be printed.</translation>
        </message>
    </context>
    <context>
        <name>Window</name>
        <message>
            <source>Spielfeldgröße</source>
            <translation>Board size</translation>
        </message>
        <message>
            <source>%1 x %2</source>
            <comment>a board size: columns x rows</comment>
            <translation>%1 x %2</translation>
        </message>
        <message>
            <source>Neues Puzzle</source>
            <translation>New puzzle</translation>
        </message>
        <message>
            <source>Lösung</source>
            <comment>the button that shows the solution</comment>
            <translation>Solution</translation>
        </message>
        <message>
            <source>Zurücksetzen</source>
            <comment>the button that empties the board</comment>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Tipp</source>
            <comment>the button that gives a hint</comment>
            <translation>Hint</translation>
        </message>
        <message>
            <source>Schwierigkeit</source>
            <translation>Difficulty</translation>
        </message>
        <message>
            <source>Dieses Puzzle:</source>
            <comment>before the rating of the puzzle on the board</comment>
            <translation>This puzzle:</translation>
        </message>
        <message>
            <source>Dieses Puzzle</source>
            <comment>what a screen reader calls the rating</comment>
            <translation>This puzzle</translation>
        </message>
        <message>
            <source>Verfügbare
Domino-Steine</source>
            <comment>a caption of two lines over a narrow list</comment>
            <translation>Available
dominoes</translation>
        </message>
        <message>
            <source>Verwendete 
Domino-Steine
(Mausklick löscht)</source>
            <comment>a caption of three lines over a narrow list</comment>
            <translation>Used
dominoes
(click to remove)</translation>
        </message>
        <message>
            <source>Verfügbare Domino-Steine</source>
            <translation>Available dominoes</translation>
        </message>
        <message>
            <source>Verwendete Domino-Steine</source>
            <translation>Used dominoes</translation>
        </message>
        <message>
            <source>Spielfeld</source>
            <comment>the board, as a screen reader names it</comment>
            <translation>Board</translation>
        </message>
        <message>
            <source>Domino passt nicht</source>
            <translation>The domino does not fit</translation>
        </message>
        <message>
            <source>Dieser Domino-Stein ist nicht mehr verfügbar</source>
            <translation>That domino is no longer available</translation>
        </message>
        <message>
            <source>Gratulation! Das Puzzle wurde korrekt gelöst!</source>
            <translation>Congratulations! You solved the puzzle!</translation>
        </message>
    </context>
    <context>
        <name>Daily</name>
        <message>
            <source>Puzzle des Tages</source>
            <translation>Puzzle of the day</translation>
        </message>
        <message>
            <source>Puzzle des Tages</source>
            <comment>the row of the statistics</comment>
            <translation>Puzzle of the day</translation>
        </message>
        <message>
            <source>Tage in Folge</source>
            <translation>Days in a row</translation>
        </message>
        <message>
            <source>Längste Serie</source>
            <translation>Longest streak</translation>
        </message>
        <message>
            <source>Montag</source>
            <translation>Monday</translation>
        </message>
        <message>
            <source>Dienstag</source>
            <translation>Tuesday</translation>
        </message>
        <message>
            <source>Mittwoch</source>
            <translation>Wednesday</translation>
        </message>
        <message>
            <source>Donnerstag</source>
            <translation>Thursday</translation>
        </message>
        <message>
            <source>Freitag</source>
            <translation>Friday</translation>
        </message>
        <message>
            <source>Samstag</source>
            <translation>Saturday</translation>
        </message>
        <message>
            <source>Sonntag</source>
            <translation>Sunday</translation>
        </message>
        <message>
            <source>Januar</source>
            <translation>January</translation>
        </message>
        <message>
            <source>Februar</source>
            <translation>February</translation>
        </message>
        <message>
            <source>März</source>
            <translation>March</translation>
        </message>
        <message>
            <source>April</source>
            <translation>April</translation>
        </message>
        <message>
            <source>Mai</source>
            <translation>May</translation>
        </message>
        <message>
            <source>Juni</source>
            <translation>June</translation>
        </message>
        <message>
            <source>Juli</source>
            <translation>July</translation>
        </message>
        <message>
            <source>August</source>
            <translation>August</translation>
        </message>
        <message>
            <source>September</source>
            <translation>September</translation>
        </message>
        <message>
            <source>Oktober</source>
            <translation>October</translation>
        </message>
        <message>
            <source>November</source>
            <translation>November</translation>
        </message>
        <message>
            <source>Dezember</source>
            <translation>December</translation>
        </message>
        <message>
            <source>%1, %2. %3</source>
            <comment>weekday, day of the month, month: Donnerstag, 17. Dezember</comment>
            <translation>%1, %2 %3</translation>
        </message>
        <message>
            <source>Puzzle des Tages, %1: %2 x %3, %4.</source>
            <translation>Puzzle of the day, %1: %2 x %3, %4.</translation>
        </message>
        <message>
            <source>Neue Bestzeit für das Puzzle des Tages.</source>
            <translation>New best time for the puzzle of the day.</translation>
        </message>
        <message>
            <source>Für heute, %1, gibt es kein Puzzle des Tages. Es gibt sie für die Tage vom %2 bis zum %3.</source>
            <translation>There is no puzzle of the day for today, %1. There are puzzles for the days from %2 to %3.</translation>
        </message>
        <message>
            <source>Menü &gt; Puzzle des Tages (Strg+T): jeden Tag ein Puzzle in 10 x 9, für alle Spieler dasselbe. Montag %1, Dienstag und Mittwoch %2, Donnerstag und Freitag %3, Samstag %4, Sonntag %5. An seinem Tag gelöst, zählt es für die Serie in der Statistik.</source>
            <translation>Menu &gt; Puzzle of the day (Ctrl+T): a 10 x 9 puzzle every day, the same for every player. Monday %1, Tuesday and Wednesday %2, Thursday and Friday %3, Saturday %4, Sunday %5. Solved on its day, it counts for the streak in the statistics.</translation>
        </message>
    </context>
</TS>
