/*
 * Finds rows of LevelTable by id, key or rule, and reaches a level's neighbours by its place
 * there, so the order of the rows is the order of difficulty. Unknown texts give null.
 */
#include "model/Levels.h"

namespace {

int PlaceOf(TLevel level)
{
    for (std::size_t i = 0; i < LevelTable.size(); ++i)
        if (LevelTable[i].Id == level)
            return static_cast<int>(i);
    // An id without a row falls back to the first row, so LevelInfo can always return a reference.
    return 0;
}

} // namespace

const TLevelInfo& LevelInfo(TLevel level)
{
    return LevelTable[static_cast<std::size_t>(PlaceOf(level))];
}

const TLevelInfo* LevelOfKey(std::string_view key)
{
    for (const TLevelInfo& level : LevelTable)
        if (key == level.Key)
            return &level;
    return nullptr;
}

const TLevelInfo* LevelOfName(std::string_view name)
{
    for (const TLevelInfo& level : LevelTable)
        if (name == level.Key || name == level.EnglishKey)
            return &level;
    return nullptr;
}

TLevel LevelOf(TRule rule)
{
    if (rule != TRule::None)
        for (const TLevelInfo& level : LevelTable)
            for (const TRule own : level.Rules)
                if (own == rule)
                    return level.Id;
    return TLevel::None;
}

TLevel LevelBelow(TLevel level)
{
    const int place = PlaceOf(level);
    // The check keeps the index from going below row 0; Leicht at place 1 gives None from row 0.
    return place > 0 ? LevelTable[static_cast<std::size_t>(place - 1)].Id : TLevel::None;
}

TLevel LevelAbove(TLevel level)
{
    const std::size_t place = static_cast<std::size_t>(PlaceOf(level)) + 1;
    return place < LevelTable.size() ? LevelTable[place].Id : TLevel::None;
}
