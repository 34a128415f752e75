#pragma once
// What "Dieses Puzzle:" says of a puzzle that no level names. The levels' own
// names are the table's (model/Levels.h), translated in the context "Level".

#include <QString>

namespace LevelText {
QString SeveralSolutions();
QString OneSolution();
// The tooltip of a level's item at a size where no puzzle of it is made.
QString NotMadeAtSize(int cols, int rows);
// A level's name from the table, in the language installed.
QString Name(const char* tableName);
} // namespace LevelText
