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

// Under each puzzle on the printed sheet: its code and its level.
QString SheetCaptionText(const QString& code, const QString& rating);
// The heading of the sheet's pages of solutions.
QString SheetSolutionsText();
