#pragma once
// The games the writer's suite and its killed helper write: three played
// games of different sizes, the same from the same seeds in both programs.

#include <vector>

#include "PlayedGames.h"

inline std::vector<TGameSnapshot> WrittenGames()
{
    std::vector<TGameSnapshot> records;
    for (const int rows : {4, 7, 9}) {
        ClockRandom random(static_cast<std::uint32_t>(rows));
        TGame game(random);
        game.NewGame(rows, TLevel::None);
        ClockRandom walk(static_cast<std::uint32_t>(rows) + 100);
        for (int i = 0; i < 60 * rows; ++i)
            RandomStep(game, walk);
        records.push_back(game.Snapshot());
    }
    return records;
}
