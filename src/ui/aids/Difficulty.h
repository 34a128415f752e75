#pragma once
// The difficulty the player chooses in "Schwierigkeit" and the rating of the
// puzzle on the board, "Dieses Puzzle:". "Zufall" is the deal as it always
// was, where any covering counts; every other item asks for a puzzle with one
// covering that the rules of that level find and those of the level below do
// not.

#include <QString>
#include <QStringList>

class QLabel;

#include "model/Generate.h"
#include "model/Levels.h"
#include "model/Puzzle.h"
#include "model/Rules.h"

// A level's name as the player reads it.
QString LevelName(TLevel level);

// The items of "Schwierigkeit": the levels of the table, in its order.
inline constexpr int LevelItemCount = static_cast<int>(LevelTable.size());
QStringList LevelItems();

// The level an item of the group asks for; None for "Zufall".
TLevel LevelOfItem(int itemIndex);

// What the rating label says of a dealt puzzle (which has at least the
// covering it was dealt on): its level, or for a deal with several coverings
// "mehrere Lösungen", with one that no level finishes "eine Lösung".
QString RatingText(const TRating& rating);

// Shows the rating in the label, and to a screen reader as the label's
// description under its name "Dieses Puzzle".
void ShowRating(QLabel& label, const TRating& rating);
