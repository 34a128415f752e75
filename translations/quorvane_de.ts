<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
    <context>
        <name>CodeTexts</name>
        <message numerus="yes">
            <source>Der Code hat %n Ziffern statt %1.</source>
            <translation>
                <numerusform>Der Code hat %n Ziffer statt %1.</numerusform>
                <numerusform>Der Code hat %n Ziffern statt %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Die Zahl %1 kommt %n-mal vor statt %2-mal.</source>
            <comment>%n: how often it is found</comment>
            <translation>
                <numerusform>Die Zahl %1 kommt %n-mal vor statt %2-mal.</numerusform>
                <numerusform>Die Zahl %1 kommt %n-mal vor statt %2-mal.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Hint</name>
        <message numerus="yes">
            <source>Sackgasse: %n freie Felder sind eingeschlossen, eine ungerade Zahl.</source>
            <translation>
                <numerusform>Sackgasse: %n freies Feld ist eingeschlossen, eine ungerade Zahl.</numerusform>
                <numerusform>Sackgasse: %n freie Felder sind eingeschlossen, eine ungerade Zahl.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Hier hilft nur Ausprobieren: Die %1 in Zeile %2, Spalte %3 hat noch %n mögliche Partner; lege einen probeweise und sieh, ob alles aufgeht.</source>
            <translation>
                <numerusform>Hier hilft nur Ausprobieren: Die %1 in Zeile %2, Spalte %3 hat noch %n möglichen Partner; lege ihn probeweise und sieh, ob alles aufgeht.</numerusform>
                <numerusform>Hier hilft nur Ausprobieren: Die %1 in Zeile %2, Spalte %3 hat noch %n mögliche Partner; lege einen probeweise und sieh, ob alles aufgeht.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Läge hier Stein %1, hätten %n Felder nur noch untereinander Partner, eine ungerade Zahl.</source>
            <translation>
                <numerusform>Läge hier Stein %1, bliebe %n Feld allein.</numerusform>
                <numerusform>Läge hier Stein %1, hätten %n Felder nur noch untereinander Partner, eine ungerade Zahl.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Spoken</name>
        <message numerus="yes">
            <source>%n von %1 Steinen liegen.</source>
            <comment>dominoes laid of the set</comment>
            <translation>
                <numerusform>%n von %1 Steinen liegt.</numerusform>
                <numerusform>%n von %1 Steinen liegen.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n vorgeschlagene Trennstriche gesetzt.</source>
            <translation>
                <numerusform>%n vorgeschlagener Trennstrich gesetzt.</numerusform>
                <numerusform>%n vorgeschlagene Trennstriche gesetzt.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 markiert, %n Felder.</source>
            <comment>a number, and the cells that show it</comment>
            <translation>
                <numerusform>%1 markiert, %n Feld.</numerusform>
                <numerusform>%1 markiert, %n Felder.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Alle %n Steine liegen.</source>
            <translation>
                <numerusform>%n Stein liegt.</numerusform>
                <numerusform>Alle %n Steine liegen.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Neues Puzzle: %1 x %2, %n Steine, %3.</source>
            <comment>columns x rows, dominoes in the set, the rating</comment>
            <translation>
                <numerusform>Neues Puzzle: %1 x %2, %n Stein, %3.</numerusform>
                <numerusform>Neues Puzzle: %1 x %2, %n Steine, %3.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Statistics</name>
        <message numerus="yes">
            <source>Nicht lesbare Zeilen übersprungen: %n.</source>
            <translation>
                <numerusform>Nicht lesbare Zeilen übersprungen: %n.</numerusform>
                <numerusform>Nicht lesbare Zeilen übersprungen: %n.</numerusform>
            </translation>
        </message>
    </context>
</TS>
