#pragma once
// The names of the levels and of what a puzzle is, as "Schwierigkeit" and
// "Dieses Puzzle:" show them.

#include <QString>

#include "model/Rules.h"

namespace LevelText {
// "Zufall": the deal as it always was.
QString Random();
// The level's name; empty for None.
QString Name(TLevel level);
QString SeveralSolutions();
QString OneSolution();
} // namespace LevelText
