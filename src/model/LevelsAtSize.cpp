/*
 * Walks down the levels until the generator makes one or None is reached.
 */
#include "model/LevelsAtSize.h"

#include "model/Generate.h"

TLevel LevelMadeAt(TLevel level, std::int32_t rows)
{
    while (level != TLevel::None && !IsMadeAtSize(level, rows))
        level = LevelBelow(level);
    return level;
}
