#pragma once
// What the command line answers to --help.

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
} // namespace CommandLineText
