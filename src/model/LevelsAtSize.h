#pragma once
// Which level a deal at a size is made at: a level the generator does not
// make at that size in its budget is never asked of it; the hardest level
// below it that it makes takes its place. No Qt here.

#include <cstdint>

#include "model/Levels.h"

// level itself where the generator makes it at rows, else the hardest level
// below it that it makes there ("Zufall" is made everywhere).
TLevel LevelMadeAt(TLevel level, std::int32_t rows);
