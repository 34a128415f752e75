#pragma once
// What the player reads and hears about puzzle codes: what is wrong with a
// code, the announcements, the code dialog's and the sheet's words.

#include <QString>

struct TCodeCheck;
struct TRating;

// The sentence that says what is wrong with a refused code.
QString CodeFaultText(const TCodeCheck& check);

// Said when the code is on the clipboard.
QString CodeCopiedText();
// Said when a code's puzzle is on the board: its size and its rating.
QString CodePlayedText(int cols, int rows, const QString& rating);

// The sheet's title line, its line of rules, and a puzzle's heading.
QString SheetTitleText(int cols, int rows, const QString& level);
QString SheetRulesText();
QString SheetPuzzleText(int number);
// The heading of the sheet's pages of solutions.
QString SheetSolutionsText();
