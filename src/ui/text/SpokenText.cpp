/*
 * Turns what happened on the board into sentences and cell names for a screen reader. The
 * functions keep no state: the caller passes numbers, labels and flags, and gets text looked up in
 * the context "Spoken" at that moment. The sentences end in a full stop and can be chained with
 * Then(); the cell names and descriptions have none and can be joined with Listed(). Where a flag
 * decides the wording, a whole text is chosen rather than a word put in, so a translation can
 * order its words freely.
 */
#include "ui/text/SpokenText.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace SpokenText {
QString DominoName(int a, int b)
{
    // The order of the arguments does not matter: (3, 4) and (4, 3) both give "4 - 3".
    return QCoreApplication::translate("Spoken", "%1 - %2", "a domino's two numbers as read, the larger first")
        .arg(std::max(a, b))
        .arg(std::min(a, b));
}

QString Count(int laid, int setSize)
{
    // A full set has a sentence of its own: 15 of 15 gives "Alle 15 Steine liegen."
    if (laid == setSize)
        return QCoreApplication::translate("Spoken", "Alle %n Steine liegen.", nullptr, setSize);
    // The plural form follows laid, the number passed for %n. translate() fills that one in
    // itself, and arg() then puts setSize into %1: 3 and 15 give "3 von 15 Steinen liegen."
    return QCoreApplication::translate("Spoken", "%n von %1 Steinen liegen.", "dominoes laid of the set", laid)
        .arg(setSize);
}

QString Then(const QString& first, const QString& second) { return first + QLatin1Char(' ') + second; }

QString NothingToUndo() { return QCoreApplication::translate("Spoken", "Nichts rückgängig zu machen."); }
QString NothingToRedo() { return QCoreApplication::translate("Spoken", "Nichts zu wiederholen."); }

QString NewPuzzle(int cols, int rows, int setSize, const QString& rating)
{
    // setSize goes in as %n during the lookup, the other three afterwards in the order of their
    // markers. 6, 5 and 15 give "Neues Puzzle: 6 x 5, 15 Steine, " and the rating. The full stop
    // is in the sentence, so the rating should not bring one.
    return QCoreApplication::translate("Spoken", "Neues Puzzle: %1 x %2, %n Steine, %3.",
                                       "columns x rows, dominoes in the set, the rating", setSize)
        .arg(cols)
        .arg(rows)
        .arg(rating);
}

QString LaidByKeys() { return QCoreApplication::translate("Spoken", "Gelegt.", "a domino laid by keys"); }

QString Laid(const QString& label, bool horizontal)
{
    return (horizontal ? QCoreApplication::translate("Spoken", "Stein %1 gelegt, waagerecht.")
                       : QCoreApplication::translate("Spoken", "Stein %1 gelegt, senkrecht."))
        .arg(label);
}

QString TakenOff(const QString& label) { return QCoreApplication::translate("Spoken", "Stein %1 weggenommen.").arg(label); }
QString ResetDone() { return QCoreApplication::translate("Spoken", "Zurückgesetzt."); }
QString SolutionShown() { return QCoreApplication::translate("Spoken", "Lösung gezeigt."); }

QString Changed(TChange kind)
{
    switch (kind) {
    case TChange::Reset:
        return QCoreApplication::translate("Spoken", "Zurücksetzen.");
    case TChange::Solution:
        return QCoreApplication::translate("Spoken", "Lösung.");
    case TChange::TakenOff:
        return QCoreApplication::translate("Spoken", "Stein weggenommen.");
    case TChange::EdgeMark:
        return QCoreApplication::translate("Spoken", "Trennstrich.");
    // Kinds without a case end here, TChange::Laid among them. A new kind needs its own case, here
    // and in Step(), or it is read out as a laid domino.
    default:
        return QCoreApplication::translate("Spoken", "Stein gelegt.");
    }
}

QString StepRelaid(bool back, const QString& label)
{
    // Both directions can lay a domino again: undoing its removal, or redoing its laying. So back
    // changes only the first word.
    return (back ? QCoreApplication::translate("Spoken", "Rückgängig: Stein %1 wieder gelegt.")
                 : QCoreApplication::translate("Spoken", "Wiederholt: Stein %1 wieder gelegt."))
        .arg(label);
}

QString StepRetaken(bool back, const QString& label)
{
    // The counterpart of StepRelaid(): undoing a laying or redoing a removal takes the domino off.
    return (back ? QCoreApplication::translate("Spoken", "Rückgängig: Stein %1 wieder weggenommen.")
                 : QCoreApplication::translate("Spoken", "Wiederholt: Stein %1 wieder weggenommen."))
        .arg(label);
}

QString Step(bool back, TChange kind)
{
    // Names the change that is undone or redone, not its effect on the board: undoing a laid
    // domino gives "Rückgängig: Stein gelegt." For the effect on one domino there are StepRelaid()
    // and StepRetaken().
    switch (kind) {
    case TChange::Reset:
        return back ? QCoreApplication::translate("Spoken", "Rückgängig: Zurücksetzen.") : QCoreApplication::translate("Spoken", "Wiederholt: Zurücksetzen.");
    case TChange::Solution:
        return back ? QCoreApplication::translate("Spoken", "Rückgängig: Lösung.") : QCoreApplication::translate("Spoken", "Wiederholt: Lösung.");
    case TChange::TakenOff:
        return back ? QCoreApplication::translate("Spoken", "Rückgängig: Stein weggenommen.") : QCoreApplication::translate("Spoken", "Wiederholt: Stein weggenommen.");
    case TChange::EdgeMark:
        return back ? QCoreApplication::translate("Spoken", "Rückgängig: Trennstrich.") : QCoreApplication::translate("Spoken", "Wiederholt: Trennstrich.");
    default:
        return back ? QCoreApplication::translate("Spoken", "Rückgängig: Stein gelegt.") : QCoreApplication::translate("Spoken", "Wiederholt: Stein gelegt.");
    }
}

QString MarkSet(int first, int second, TCellAt where)
{
    // The row is read before the column, the other way round from board sizes. Row and Col go in
    // unchanged, so they must already be counted as the player is to hear them.
    return QCoreApplication::translate("Spoken", "Trennstrich zwischen %1 und %2 gesetzt, Zeile %3, Spalte %4.",
                                       "a \"no domino here\" mark between two numbers, where the first lies")
        .arg(first)
        .arg(second)
        .arg(where.Row)
        .arg(where.Col);
}

QString MarkRemoved(int first, int second, TCellAt where)
{
    return QCoreApplication::translate("Spoken", "Trennstrich zwischen %1 und %2 entfernt, Zeile %3, Spalte %4.")
        .arg(first)
        .arg(second)
        .arg(where.Row)
        .arg(where.Col);
}

QString ProposedMarksSet(int count)
{
    return QCoreApplication::translate("Spoken", "%n vorgeschlagene Trennstriche gesetzt.", nullptr, count);
}

QString Picked(int number) { return QCoreApplication::translate("Spoken", "%1 gewählt.").arg(number); }
QString PickDropped(int number) { return QCoreApplication::translate("Spoken", "Wahl der %1 aufgehoben.").arg(number); }

QString NumberMarked(int number, int cells)
{
    // cells decides the plural form, not number: 3 on 5 cells gives "3 markiert, 5 Felder."
    return QCoreApplication::translate("Spoken", "%1 markiert, %n Felder.", "a number, and the cells that show it", cells)
        .arg(number);
}

QString NumberUnmarked(int number)
{
    return QCoreApplication::translate("Spoken", "Markierung der %1 aufgehoben.").arg(number);
}

QString AllUnmarked() { return QCoreApplication::translate("Spoken", "Alle Markierungen aufgehoben."); }

QString CellStatusFree(TCellAt where, int number)
{
    return QCoreApplication::translate("Spoken", "Zeile %1, Spalte %2: %3, frei.", "where the cell is: its number, free")
        .arg(where.Row)
        .arg(where.Col)
        .arg(number);
}

QString CellStatusCovered(TCellAt where, int number, const QString& label, bool horizontal)
{
    // The label goes in last, after the plain numbers, so no later arg() can mistake something in
    // it for a marker.
    return (horizontal ? QCoreApplication::translate("Spoken", "Zeile %1, Spalte %2: %3, belegt, Stein %4 waagerecht.")
                       : QCoreApplication::translate("Spoken", "Zeile %1, Spalte %2: %3, belegt, Stein %4 senkrecht."))
        .arg(where.Row)
        .arg(where.Col)
        .arg(number)
        .arg(label);
}

QString CellName(int number, bool covered, bool marked, bool hinted, bool reason)
{
    // The number with covered or free is there in every case, so the list is never empty. The
    // three flags after it are independent and add their words in a fixed order: 4, covered and
    // marked, gives "4, belegt, markiert".
    QStringList parts{covered ? QCoreApplication::translate("Spoken", "%1, belegt", "a cell's number, covered").arg(number)
                              : QCoreApplication::translate("Spoken", "%1, frei", "a cell's number, free").arg(number)};
    if (marked)
        parts << QCoreApplication::translate("Spoken", "markiert", "a cell whose number is marked");
    if (hinted)
        parts << QCoreApplication::translate("Spoken", "Tipp", "a cell the hint outlines");
    if (reason)
        parts << QCoreApplication::translate("Spoken", "Grund", "a cell the hint's reason rests on");
    return Listed(parts);
}

QString MarkOnSide(int dc, int dr, bool proposed)
{
    // Both halves test the sides in the same order: up, right, down, left. Rows grow downwards, so
    // (0, -1) is up and (0, 1) is down.
    if (proposed) {
        if (dr < 0)
            return QCoreApplication::translate("Spoken", "Trennstrich vorgeschlagen nach oben");
        if (dc > 0)
            return QCoreApplication::translate("Spoken", "Trennstrich vorgeschlagen nach rechts");
        if (dr > 0)
            return QCoreApplication::translate("Spoken", "Trennstrich vorgeschlagen nach unten");
        return QCoreApplication::translate("Spoken", "Trennstrich vorgeschlagen nach links");
    }
    if (dr < 0)
        return QCoreApplication::translate("Spoken", "kein Stein nach oben");
    if (dc > 0)
        return QCoreApplication::translate("Spoken", "kein Stein nach rechts");
    if (dr > 0)
        return QCoreApplication::translate("Spoken", "kein Stein nach unten");
    // Reached by (-1, 0), but also by (0, 0): the caller has to pass a real step to a neighbour.
    return QCoreApplication::translate("Spoken", "kein Stein nach links");
}

QString CellDomino(const QString& label, bool horizontal)
{
    return (horizontal ? QCoreApplication::translate("Spoken", "Stein %1, waagerecht") : QCoreApplication::translate("Spoken", "Stein %1, senkrecht")).arg(label);
}

QString Listed(const QStringList& parts)
{
    // The separator is translated too, and its space belongs to it. A single part comes back
    // without a separator, and an empty list gives an empty string.
    return parts.join(QCoreApplication::translate("Spoken", ", ", "between the parts of a cell's name"));
}
} // namespace SpokenText
