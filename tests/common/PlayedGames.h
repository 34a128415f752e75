#pragma once
// Games played by a seeded walk over every kind of step, and a comparison of
// two games by what a player sees and what the record holds: for the game
// file's suites, its fuzz loop and its benchmarks.

#include <QString>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/Game.h"
#include "model/Random.h"

// One random step of every kind the game has, drawn from walk: lays (mostly
// of the hidden tiling, sometimes anywhere), take-offs, marks one by one and
// several at once, reset, the solution, undo and redo, the hint and play time.
inline void RandomStep(TGame& game, ClockRandom& walk, bool commands = true)
{
    const TPosition& position = game.Position();
    const TCellAt cell{walk.Next(position.Cols) + 1, walk.Next(position.Rows) + 1};
    const TCellAt right{cell.Col + 1, cell.Row};
    const TCellAt below{cell.Col, cell.Row + 1};
    const int kind = walk.Next(commands ? 20 : 17);
    if (kind < 6) {
        const std::vector<TPlacement> hidden = game.Puzzle().Tiling;
        const TPlacement& p = hidden[static_cast<std::size_t>(walk.Next(static_cast<int>(hidden.size())))];
        game.Lay(p.Anchor, p.Partner);
    } else if (kind < 8)
        game.Lay(cell, walk.Next(2) ? right : below);
    else if (kind < 10) {
        if (position.IsCovered(cell))
            game.TakeOff(cell);
    } else if (kind < 12)
        game.ToggleMark(cell, walk.Next(2) ? right : below);
    else if (kind == 12)
        game.SetMarks({{cell, right}, {cell, below}});
    else if (kind < 15)
        game.Undo();
    else if (kind == 15)
        game.Redo();
    else if (kind == 16) {
        game.UseHint();
        game.AddPlayTime(walk.Next(5000));
    } else if (kind < 19)
        game.Reset();
    else
        game.ShowSolution();
}

// Where two games differ as a player sees them (the board's dominoes, their
// colours and numbers, both lists, the count, the marks) or in what their
// records keep; empty when they are the same.
inline QString GameDifference(const TGame& a, const TGame& b)
{
    const TPosition& p = a.Position();
    const TPosition& q = b.Position();
    if (p.Cols != q.Cols || p.Rows != q.Rows)
        return QStringLiteral("size");
    const TGameState sa = a.State();
    const TGameState sb = b.State();
    for (std::int32_t c = 1; c <= p.Cols; ++c)
        for (std::int32_t r = 1; r <= p.Rows; ++r) {
            const TCell& x = sa.Board[c][r];
            const TCell& y = sb.Board[c][r];
            if (x.Value != y.Value || x.Occupied != y.Occupied || x.Color != y.Color ||
                (x.Occupied && (x.Dir != y.Dir || x.DominoNo != y.DominoNo)))
                return QStringLiteral("cell %1,%2").arg(c).arg(r);
        }
    if (a.SetPlaces() != b.SetPlaces())
        return QStringLiteral("available list");
    const auto laid = [](const TGame& game) {
        std::vector<std::pair<TCellAt, TDomino>> dominoes;
        for (const TLaidDomino& domino : game.Position().Laid)
            dominoes.emplace_back(domino.Anchor, domino.Pair());
        return dominoes;
    };
    if (laid(a) != laid(b))
        return QStringLiteral("used list");
    if (a.Placed() != b.Placed())
        return QStringLiteral("count");
    if (!(sa.EdgeMarks == sb.EdgeMarks))
        return QStringLiteral("marks");
    if (a.UndoSteps() != b.UndoSteps() || a.RedoSteps() != b.RedoSteps())
        return QStringLiteral("undo and redo steps");
    if (!(a.Record() == b.Record()))
        return QStringLiteral("record");
    return {};
}
