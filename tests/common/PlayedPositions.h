#pragma once
// Positions for the model suites that judge the rules, the hint and its
// search against every completion (AllCompletions.h): new games of a size,
// the pieces their played positions are drawn from, hand-made boards, and
// how positions, placements and cells are named in the suites' messages.
// (Whole games played step by step are in PlayedGames.h.)

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "AllCompletions.h"
#include "ModelSupport.h"
#include "model/Generate.h"
#include "model/Hint.h"
#include "model/Solver.h"

inline bool Free(const TPosition& position, TCellAt cell)
{
    return position.IsPlayingCell(cell) && !position.IsCovered(cell);
}

// Every placement on two free neighbours that an available pair fits.
inline std::vector<TPlacement> FreePlacements(const TPosition& position)
{
    std::vector<TPlacement> fits;
    for (int c = 1; c <= position.Cols; ++c)
        for (int r = 1; r <= position.Rows; ++r)
            for (const TCellAt other : {TCellAt{c + 1, r}, TCellAt{c, r + 1}})
                if (Free(position, {c, r}) && Free(position, other) &&
                    position.IsAvailable(position.Number({c, r}), position.Number(other)))
                    fits.push_back({{c, r}, other});
    return fits;
}

// A position in play and what the hint knows of it.
struct TPlayedPosition {
    TPosition Position;
    THintContext Context;
};

// A new game of the size from the seed, its numbers dealt at random or, given
// a level, as that level deals them; nothing laid yet, the tiling hidden.
inline TPlayedPosition NewGame(int rows, std::uint32_t seed, std::optional<TLevel> level = std::nullopt)
{
    ClockRandom random(seed);
    TPuzzle puzzle(random);
    support::Shape(puzzle, rows);
    if (!puzzle.PlaceDominoes(1, 0, 1))
        qFatal("seed %u gave no tiling", seed);
    if (level)
        DealNumbersAtLevel(puzzle, *level);
    else
        puzzle.DealNumbers();
    TPlayedPosition game;
    game.Context.Hidden = TilingOf(puzzle.Board, puzzle.Cols, puzzle.Rows);
    puzzle.ClearBoard();
    puzzle.SortSet();
    game.Position = BuildPosition(puzzle.Board, puzzle.Cols, puzzle.Rows, puzzle.Dominoes);
    game.Position.EdgeMarks.Reset(game.Position.Cols, game.Position.Rows);
    return game;
}

// Lays placement as the player's latest domino.
inline void Play(TPlayedPosition& game, const TPlacement& placement)
{
    LayDomino(game.Position, placement);
    game.Context.RecentFirst.insert(game.Context.RecentFirst.begin(), placement.Anchor);
}

// Lays each domino of the hidden tiling with a chance of keep in a hundred.
inline void PlayPartOfTiling(TPlayedPosition& game, std::mt19937& draw, unsigned keep)
{
    for (const TPlacement& placement : game.Context.Hidden)
        if (draw() % 100 < keep)
            Play(game, placement);
}

// Lays a domino of some available pair on free neighbours, drawn from all
// that fit, right or wrong; false when none fits.
inline bool PlayAnyFit(TPlayedPosition& game, std::mt19937& draw)
{
    const std::vector<TPlacement> fits = FreePlacements(game.Position);
    if (fits.empty())
        return false;
    Play(game, fits[draw() % fits.size()]);
    return true;
}

// A cell and its right or lower neighbour, drawn anywhere on the board.
inline TPlacement DrawNeighbours(const TPosition& position, std::mt19937& draw)
{
    const TCellAt cell{int(draw() % unsigned(position.Cols)) + 1, int(draw() % unsigned(position.Rows)) + 1};
    const TCellAt other = draw() % 2 == 0 ? TCellAt{cell.Col + 1, cell.Row} : TCellAt{cell.Col, cell.Row + 1};
    return {cell, other};
}

// A hand-made board: one string per row of digits, '.' for a cell covered by
// no domino of the set; the available pairs as two digits each ("21 33"); laid
// dominoes and edge marks as their two cells ("1121": (1,1) and (2,1)).
inline TPosition Board(const QStringList& rows, const QString& available, const QString& laid = {},
                       const QString& marks = {})
{
    TPosition position;
    position.Rows = int(rows.size());
    position.Cols = int(rows.front().size());
    for (const QString& row : rows)
        for (const QChar digit : row) {
            position.Numbers.push_back(digit == QLatin1Char('.') ? 0 : digit.digitValue());
            position.Cover.push_back(digit == QLatin1Char('.') ? 0 : -1);
        }
    for (const QString& pair : available.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        position.Available.push_back({pair[0].digitValue(), pair[1].digitValue()});
    for (const QString& cells : laid.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        LayDomino(position, {{cells[0].digitValue(), cells[1].digitValue()}, {cells[2].digitValue(), cells[3].digitValue()}});
    position.EdgeMarks.Reset(position.Cols, position.Rows);
    for (const QString& cells : marks.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        position.EdgeMarks.Toggle({cells[0].digitValue(), cells[1].digitValue()}, {cells[2].digitValue(), cells[3].digitValue()});
    return position;
}

// Placements as their two cells each ("1121 2232").
inline std::vector<TPlacement> Placements(const QString& text)
{
    std::vector<TPlacement> placements;
    for (const QString& cells : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        placements.push_back({{cells[0].digitValue(), cells[1].digitValue()}, {cells[2].digitValue(), cells[3].digitValue()}});
    return placements;
}

// Cells as column and row each ("11 21").
inline std::vector<TCellAt> Cells(const QString& text)
{
    std::vector<TCellAt> cells;
    for (const QString& cell : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        cells.push_back({cell[0].digitValue(), cell[1].digitValue()});
    return cells;
}

// The same forms back: "1121", "1121 2232", "11 21".
inline QString Describe(const TPlacement& placement)
{
    return QStringLiteral("%1%2%3%4")
        .arg(placement.Anchor.Col).arg(placement.Anchor.Row).arg(placement.Partner.Col).arg(placement.Partner.Row);
}

inline QString Describe(const std::vector<TPlacement>& placements)
{
    QStringList parts;
    for (const TPlacement& placement : placements)
        parts << Describe(placement);
    return parts.join(QLatin1Char(' '));
}

inline QString Describe(const std::vector<TCellAt>& cells)
{
    QStringList parts;
    for (const TCellAt& cell : cells)
        parts << QStringLiteral("%1%2").arg(cell.Col).arg(cell.Row);
    return parts.join(QLatin1Char(' '));
}

// The board row by row ('.' for a covered cell), the available pairs and the marks.
inline QString Describe(const TPosition& position)
{
    QString text;
    for (int r = 1; r <= position.Rows; ++r) {
        for (int c = 1; c <= position.Cols; ++c)
            text += position.IsCovered({c, r}) ? QLatin1Char('.') : QChar(QLatin1Char('0' + position.Number({c, r})));
        text += QLatin1Char('/');
    }
    for (const TDomino& pair : position.Available)
        text += QStringLiteral(" %1%2").arg(pair.A).arg(pair.B);
    for (const auto& [a, b] : position.EdgeMarks.All())
        text += QStringLiteral(" mark ") + Describe(TPlacement{a, b});
    return text;
}

// A code's puzzle with nothing laid and every domino available.
inline TPosition PositionOfCode(const QString& code)
{
    const QStringList parts = code.split(QLatin1Char(':'));
    const QStringList size = parts[0].split(QLatin1Char('x'));
    const int cols = size[0].toInt();
    const int rows = size[1].toInt();
    QStringList lines;
    for (int r = 0; r < rows; ++r)
        lines << parts[1].mid(r * cols, cols);
    QStringList available;
    for (int a = 1; a <= rows; ++a)
        for (int b = 1; b <= a; ++b)
            available << QStringLiteral("%1%2").arg(a).arg(b);
    return Board(lines, available.join(QLatin1Char(' ')));
}
