/*
 * Builds a puzzle in three passes over one shared Board. InitBoard sizes the set and lays an
 * occupied ring around the free cells, PlaceDominoes covers those cells by backtracking, and
 * DealNumbers draws values onto the covering. They must run in that order, since the deal finds
 * dominoes by the positive DominoNo that the tiling leaves on anchor cells. SortSet comes after
 * the deal, which leaves Dominoes shuffled.
 */
#include "model/Puzzle.h"

#include <cassert>
#include <utility>

#include "model/Cells.h"

void TPuzzle::InitBoard()
{
    assert(IsGameSize(Cols, Rows));

    // For a game size this equals the number of pairs DealNumbers builds: 5x4 gives 10 dominoes,
    // the pairs of the values 1 to 4 with doubles.
    Dominoes.resize(static_cast<std::size_t>(Cols * Rows / 2));
    const auto shape = [this](TBoard& board) {
        board.resize(static_cast<std::size_t>(Cols + 2));
        for (auto& column : board)
            column.resize(static_cast<std::size_t>(Rows + 2));
    };
    shape(Board);
    shape(Solution);

    for (std::int32_t i = 0; i <= Cols + 1; ++i) {
        for (std::int32_t j = 0; j <= Rows + 1; ++j) {
            TCell& cell = Board[i][j];
            cell.Occupied = i == 0 || i == Cols + 1 || j == 0 || j == Rows + 1;
            cell.Dir = ' ';
            cell.Color = BackColor;
            cell.Value = 0;
            cell.DominoNo = 0;
            cell.Half1 = 0;
            cell.Half2 = 0;
        }
    }
}

void TPuzzle::ClearBoard()
{
    // The limits leave out the border ring, which must stay occupied to stop the scan and the lays
    // in PlaceDominoes.
    for (std::int32_t c = 1; c <= Cols; ++c) {
        for (std::int32_t r = 1; r <= Rows; ++r) {
            Board[c][r].DominoNo = 0;
            Board[c][r].Occupied = false;
        }
    }
}

// The search only ever dead-ends in the last column, so the recursion depth
// stays at one frame per domino plus the final one.
bool TPuzzle::PlaceDominoes(std::int32_t c, std::int32_t r, std::int32_t n)
{
    // Scan on from (c, r), down each column, for the first free playing cell.
    for (;;) {
        // A start in the last row counts as covered. That holds in the recursion, which passes on
        // the anchor just laid, so no free cell is skipped.
        if (r >= Rows) {
            r = 1;
            ++c;
            if (c > Cols)
                return true;
        }
        while (r <= Rows && Board[c][r].Occupied)
            ++r;
        if (!Board[c][r].Occupied)
            break;
    }

    bool horizontalTried = false;
    bool verticalTried = false;
    const bool horizontalFirst = random_->Next(2) == 1;

    const auto TryHorizontal = [&]() -> bool {
        if (horizontalTried)
            return false;
        horizontalTried = true;
        // Everything before (c, r) in scan order is covered, so the right and lower neighbours are
        // the only possible partners. The border ring makes this test fail at the edge too.
        if (Board[c + 1][r].Occupied)
            return false;
        Board[c][r].Occupied = true;
        Board[c][r].DominoNo = n;
        Board[c][r].Dir = 'H';
        Board[c + 1][r].Occupied = true;
        Board[c + 1][r].Dir = 'H';
        // The partner keeps number 0, so that DealNumbers meets a domino once, at its anchor.
        Board[c + 1][r].DominoNo = 0;
        return true;
    };
    const auto TryVertical = [&]() -> bool {
        if (verticalTried)
            return false;
        verticalTried = true;
        if (Board[c][r + 1].Occupied)
            return false;
        Board[c][r].Occupied = true;
        Board[c][r].DominoNo = n;
        Board[c][r].Dir = 'V';
        Board[c][r + 1].Occupied = true;
        Board[c][r + 1].Dir = 'V';
        Board[c][r + 1].DominoNo = 0;
        return true;
    };
    const auto TakeBack = [&]() {
        TCell& anchor = Board[c][r];
        anchor.Occupied = false;
        anchor.DominoNo = 0;
        // The partner is found through the anchor's Dir, so that must not be blanked until the
        // end.
        const TCellAt to = PartnerOfAnchor({c, r}, anchor.Dir);
        TCell& partner = Board[to.Col][to.Row];
        partner.DominoNo = 0;
        partner.Occupied = false;
        partner.Dir = ' ';
        partner.Color = BackColor;
        anchor.Dir = ' ';
    };

    for (const bool horizontal : {horizontalFirst, !horizontalFirst}) {
        if (horizontal ? TryHorizontal() : TryVertical()) {
            if (PlaceDominoes(c, r, n + 1))
                return true;
            TakeBack();
        }
    }
    return false;
}

void TPuzzle::DealNumbers()
{
    // The set is rebuilt on each call, so the same draws give the same deal whatever order an
    // earlier one left.
    std::size_t k = 0;
    for (std::int32_t a = 1; a <= Cols - 1; ++a)
        for (std::int32_t b = 1; b <= a; ++b)
            Dominoes[k++] = {a, b};

    const std::int32_t length = static_cast<std::int32_t>(Dominoes.size());
    std::int32_t dealt = 0;
    for (std::int32_t c = 1; c <= Cols; ++c) {
        for (std::int32_t r = 1; r <= Rows; ++r) {
            TCell& anchor = Board[c][r];
            if (!anchor.Occupied || anchor.DominoNo <= 0)
                continue;
            assert(dealt < length);
            // Undealt dominoes fill the front of the list. With 10 dominoes and a first draw of 3,
            // entries 3 and 9 swap and the next draw is from 0..8.
            const std::int32_t i = random_->Next(length - dealt);
            // This is drawn for doubles too, so a deal takes exactly two draws per domino.
            const std::int32_t o = random_->Next(2);
            const TDomino& domino = Dominoes[static_cast<std::size_t>(i)];
            anchor.Half1 = static_cast<std::uint8_t>(o == 1 ? domino.A : domino.B);
            anchor.Half2 = static_cast<std::uint8_t>(o == 1 ? domino.B : domino.A);
            anchor.Value = anchor.Half1;
            const TCellAt to = PartnerOfAnchor({c, r}, anchor.Dir);
            Board[to.Col][to.Row].Value = anchor.Half2;
            ++dealt;
            // The swap has to follow the reading of the halves, because domino refers to the entry
            // being moved.
            SwapDominoes(Dominoes[static_cast<std::size_t>(i)], Dominoes[static_cast<std::size_t>(length - dealt)]);
        }
    }
}

void TPuzzle::SortSet()
{
    for (TDomino& domino : Dominoes)
        if (domino.A < domino.B)
            std::swap(domino.A, domino.B);
    SortDominoes(Dominoes);
}

void CopyBoard(const TBoard& source, TBoard& dest)
{
    for (std::size_t i = 0; i < source.size(); ++i)
        for (std::size_t j = 0; j < source[i].size(); ++j)
            dest[i][j] = source[i][j];
}

void SwapDominoes(TDomino& a, TDomino& b)
{
    std::swap(a, b);
}
