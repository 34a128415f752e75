#pragma once
// Every sentence about a file the game cannot read or write: the saved game,
// the record of results, the sheet and the codes on the command line, and
// the second start on a data folder in use. German, through Qt's translations.

#include <QString>

namespace SavingTexts {
// A write of the saved game failed; the file on disk stays as it was.
QString CannotSave(const QString& path, const QString& reason);
// An unreadable saved game that could not be renamed: it stays, and this
// game is not written over it.
QString NotMovedAside(const QString& path);
// The saved game could not be read, and lies under path now.
QString MovedAside(const QString& path);
// A result that could not be added to the record; it waits in memory.
QString ResultWaits(const QString& path, const QString& reason);
// The command line's one line (after "quorvane: ") for a file or standard
// output that could not be written.
QString CannotWriteFile(const QString& path, const QString& reason);
QString CannotWriteOutput(const QString& reason);
// The box of "Puzzles drucken…" when the sheet's file could not be written.
QString SheetNotWritten(const QString& path, const QString& reason);
// The line of a second start whose running game did not answer.
QString NoAnswer(const QString& folder);
} // namespace SavingTexts
