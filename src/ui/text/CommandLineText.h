#pragma once
// What the command line answers to --help, and its refusals.

#include <QString>

#include "model/Levels.h"

namespace CommandLineText {
QString Help();
// A level as the command line names it in the language installed: its key, or
// its English key.
QString LevelKey(const TLevelInfo& level);
// Every level's name, listed with lastTwo ("%1 or %2") joining the last two.
QString LevelKeys(const QString& lastTwo);
// The refusal of a level the table does not know, naming those it does.
QString UnknownLevel(const QString& given);

// The days the archive has, first to last, for a refusal of a day.
QString ArchiveDates(const QString& first, const QString& last);
QString NoDailyToday(const QString& today, const QString& dates);
QString DailyWantsDate(const QString& given, const QString& dates);
// An option given without the value it takes, or one the game does not know.
QString NeedsValue(const QString& option);
QString UnknownOption(const QString& given);
QString UnknownLanguage(const QString& given, const QString& known);
// Options that do not go together, or only with --generate.
QString NotTogether(const QString& option, const QString& other);
QString OnlyWithGenerate(const QString& option);
QString PuzzleWithGenerate();
QString NewGameWithGenerate();
// --generate's refusals: the count, the size, a level not made at a size, --pdf.
QString GenerateWantsCount(const QString& given);
QString UnknownSize(const QString& given);
QString NotAtSize(const QString& level, int cols, int rows);
QString PdfNeedsName();
} // namespace CommandLineText
