#pragma once
// What a screen reader hears: the announcer's sentences after each action,
// and the names and descriptions of the board's cells. Each function gives
// whole sentences; a count of laid dominoes follows as a sentence of its own.

#include <QString>

#include "model/Cells.h"
#include "model/History.h"

namespace SpokenText {
// A domino as it is read: "4 - 3" in German, "4–3" in English. The lists
// keep their own padded labels.
QString DominoName(int a, int b);
// How many dominoes lie: "3 von 15 Steinen liegen.", "Alle 15 Steine liegen."
QString Count(int laid, int setSize);
// Two sentences, one after the other.
QString Then(const QString& first, const QString& second);

QString NothingToUndo();
QString NothingToRedo();
// A new puzzle, with what the rating label says of it.
QString NewPuzzle(int cols, int rows, int setSize, const QString& rating);

QString LaidByKeys();
QString Laid(const QString& label, bool horizontal);
QString TakenOff(const QString& label);
QString ResetDone();
QString SolutionShown();
// A change named by its kind alone, as a whole sentence.
QString Changed(TChange kind);
// Undo (back) or redo of one domino laid again or taken off again, or of a
// change named by its kind.
QString StepRelaid(bool back, const QString& label);
QString StepRetaken(bool back, const QString& label);
QString Step(bool back, TChange kind);

QString MarkSet(int first, int second, TCellAt where);
QString MarkRemoved(int first, int second, TCellAt where);
QString ProposedMarksSet(int count);

QString Picked(int number);
QString PickDropped(int number);
QString NumberMarked(int number, int cells);
QString NumberUnmarked(int number);
QString AllUnmarked();

// S on the board: the cursor's cell and what lies on it.
QString CellStatusFree(TCellAt where, int number);
QString CellStatusCovered(TCellAt where, int number, const QString& label, bool horizontal);

// A board cell's name: its number, covered or free, then what else holds
// for it, each after a comma.
QString CellName(int number, bool covered, bool marked, bool hinted, bool reason);
// A free cell's description: a mark on a side, (dc, dr) towards the
// neighbour; the player's own, or one the hint proposes.
QString MarkOnSide(int dc, int dr, bool proposed);
// A covered cell's description: its domino.
QString CellDomino(const QString& label, bool horizontal);
// Parts of a description, one after another.
QString Listed(const QStringList& parts);
} // namespace SpokenText
