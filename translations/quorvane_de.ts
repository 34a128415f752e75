<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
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
    </context>
</TS>
