#pragma once
// "Puzzles drucken": the dialog's title, fields and buttons, the printed
// document's name, and what it says when the printer cannot print it.

#include <QString>

namespace PrintTexts {
QString Title();
QString Count();
QString Size(int cols, int rows);
QString SizeCaption();
QString LevelCaption();
QString Next();
QString Cancel();
QString DocumentName();
QString CannotPrint();
} // namespace PrintTexts
