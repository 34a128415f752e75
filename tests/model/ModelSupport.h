#pragma once

#include "CountingRandom.h"
// Small fixtures shared by the model suites: a shaped puzzle, a draw counter
// and a board comparison that names the first cell that differs.

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <vector>

#include "model/Puzzle.h"

namespace support {

// The picture as laid out in the window, and the game's background colour.
inline constexpr TPoint LaidOutPicture{613, 529};
inline constexpr TColor Background = 0xF0FFFF;

// A puzzle shaped for one of the game's sizes, as the new-puzzle command
// leaves it after InitBoard.
inline void Shape(TPuzzle& puzzle, std::int32_t rows)
{
    puzzle.Cols = rows + 1;
    puzzle.Rows = rows;
    puzzle.BackColor = Background;
    puzzle.InitBoard();
}

inline QString Describe(const TCell& cell)
{
    return QStringLiteral("{occ %1, no %2, dir '%3', value %4, color %5, halves %6/%7}")
        .arg(cell.Occupied)
        .arg(cell.DominoNo)
        .arg(QChar::fromLatin1(cell.Dir))
        .arg(cell.Value)
        .arg(cell.Color, 6, 16, QLatin1Char('0'))
        .arg(cell.Half1)
        .arg(cell.Half2);
}

// Empty when both boards have the same shape and every cell is equal.
inline QString FirstDifference(const TBoard& actual, const TBoard& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("%1 columns, expected %2").arg(actual.size()).arg(expected.size());
    for (std::size_t c = 0; c < actual.size(); ++c) {
        if (actual[c].size() != expected[c].size())
            return QStringLiteral("column %1 has %2 cells, expected %3").arg(c).arg(actual[c].size()).arg(expected[c].size());
        for (std::size_t r = 0; r < actual[c].size(); ++r)
            if (!(actual[c][r] == expected[c][r]))
                return QStringLiteral("cell (%1,%2) is %3, expected %4")
                    .arg(c)
                    .arg(r)
                    .arg(Describe(actual[c][r]), Describe(expected[c][r]));
    }
    return {};
}

// The cell a domino's anchor points at: right for "H", below otherwise.
inline TCell& PartnerOf(TBoard& board, std::int32_t c, std::int32_t r)
{
    return board[c][r].Dir == 'H' ? board[c + 1][r] : board[c][r + 1];
}

} // namespace support

Q_DECLARE_METATYPE(TPoint)

inline char* toString(const TDomino& domino)
{
    return QTest::toString(QStringLiteral("(%1, %2)").arg(domino.A).arg(domino.B));
}

inline char* toString(const std::vector<TDomino>& set)
{
    QStringList parts;
    for (const TDomino& domino : set)
        parts << QStringLiteral("(%1, %2)").arg(domino.A).arg(domino.B);
    return QTest::toString(parts.join(QLatin1Char(' ')));
}

namespace QTest {
template <>
inline char* toString(const std::vector<int>& values)
{
    QStringList parts;
    for (int value : values)
        parts << QString::number(value);
    return QTest::toString(QStringLiteral("{%1}").arg(parts.join(QLatin1Char(','))));
}
} // namespace QTest

// Found by QCOMPARE, so a failed comparison shows both values.
inline char* toString(const TPoint& point)
{
    return QTest::toString(QStringLiteral("(%1, %2)").arg(point.X).arg(point.Y));
}

#define QVERIFY_SAME_BOARD(actual, expected)                                             \
    do {                                                                                 \
        const QString difference_ = support::FirstDifference((actual), (expected));      \
        QVERIFY2(difference_.isEmpty(), qPrintable(difference_));                        \
    } while (false)
