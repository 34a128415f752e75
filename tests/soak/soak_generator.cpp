// The generator at scale: many puzzles of every size, each made as the
// new-puzzle command makes it and checked in full.
//
//   soak_generator [puzzles per size] [seed]      (seed: the clock by default)
//
// Every puzzle has a seed of its own, printed with any failure, so that one
// puzzle can be made again alone.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "SoakGenerated.h"
#include "model/Labels.h"
#include "model/Puzzle.h"
#include "model/Random.h"
#include "ui/lists/ListEntries.h"

namespace {

// Runs one puzzle object per board size through seeding, tiling and dealing, then through a chain
// of checks in which each helper returns an empty string for success or a text naming the first
// difference. A check runs only while that text is still empty, and the first failure ends the
// whole run with exit code 1. The order matters: the deal check and the tiling key need the dealt
// board and the unsorted set, while the last check clears the board and sorts the set. The
// distinct tilings are only counted and reported; their number fails nothing.
constexpr TColor Background = 0xF0FFFF;

// The sum wraps modulo 2^32. As 97 is odd, two indexes below 2^32 never share a seed within one
// size. With seed 0, 6 rows and index 2 it gives 243018 + 194 = 243212. A failure prints this
// result, which goes straight to ClockRandom; it is not the program's seed argument.
std::uint32_t PuzzleSeed(std::uint32_t seed, int rows, long index)
{
    return seed * 2654435761u + std::uint32_t(rows) * 40503u + std::uint32_t(index) * 97u;
}

// After the deal the set stands in the reverse order of dealing, and dealing
// goes along the anchors in column order.
std::string DealOrderProblem(const TPuzzle& puzzle)
{
    std::size_t dealt = 0;
    for (int c = 1; c <= puzzle.Cols; ++c) {
        for (int r = 1; r <= puzzle.Rows; ++r) {
            const TCell& cell = puzzle.Board[std::size_t(c)][std::size_t(r)];
            if (cell.DominoNo <= 0)
                continue;
            ++dealt;
            // The first anchor met belongs to the last entry. With 21 dominoes, anchor 1 is held
            // against index 20 and anchor 21 against index 0.
            const TDomino& kept = puzzle.Dominoes[puzzle.Dominoes.size() - dealt];
            // Both pairs are put in ascending order first, so a domino laid as 5-2 matches one
            // kept as 2-5.
            if (std::minmax(kept.A, kept.B) != std::minmax<int>(cell.Half1, cell.Half2))
                return "anchor " + soak::CellName(c, r) + " holds " + DominoLabel(cell.Half1, cell.Half2) + ", the set has " +
                       DominoLabel(kept.A, kept.B) + " there";
        }
    }
    return {};
}

// The rest of the new-puzzle command on the model: the copy taken as the
// solution, the board cleared for play, the set listed.
std::string ReadyForPlayProblem(TPuzzle& puzzle)
{
    CopyBoard(puzzle.Board, puzzle.Solution);
    if (puzzle.Solution != puzzle.Board)
        return "the solution is no copy of the board";
    puzzle.ClearBoard();
    // Runs from 0 to one past the last column and row, so the border is compared too: it must come
    // through the clearing unchanged.
    for (int c = 0; c <= puzzle.Cols + 1; ++c) {
        for (int r = 0; r <= puzzle.Rows + 1; ++r) {
            const TCell& cell = puzzle.Board[std::size_t(c)][std::size_t(r)];
            const TCell& solved = puzzle.Solution[std::size_t(c)][std::size_t(r)];
            TCell expected = solved;
            // Only these two fields may differ on a playing cell; every other field must still
            // equal the solution's.
            if (puzzle.IsPlayingCell(c, r)) {
                expected.Occupied = false;
                expected.DominoNo = 0;
            }
            if (!(cell == expected))
                return "cleared cell " + soak::CellName(c, r) + " is not the solution's cell, freed";
        }
    }
    MemoryList list;
    puzzle.SortSet();
    FillDominoList(puzzle.Dominoes, list);
    std::vector<std::string> labels;
    // Builds the expected order, larger half first: (1,1), (2,1), (2,2), (3,1) and so on, Rows *
    // (Rows + 1) / 2 labels in all.
    for (int a = 1; a <= puzzle.Rows; ++a)
        for (int b = 1; b <= a; ++b)
            labels.push_back(DominoLabel(a, b));
    if (list.Entries() != labels)
        return "the list is not the sorted set";
    return {};
}

// Writes one character per cell, the direction at an anchor and a dot elsewhere. The numbers stay
// out, so two deals on the same tiling count once.
std::string TilingKey(const TBoard& board)
{
    std::string key;
    for (const auto& column : board)
        for (const TCell& cell : column)
            key += cell.DominoNo > 0 ? cell.Dir : '.';
    return key;
}

} // namespace

int main(int argc, char** argv)
{
    const long perSize = argc > 1 ? std::atol(argv[1]) : 100000;
    const auto clockSeed = std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count() % 1000000000);
    const auto seed = std::uint32_t(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : clockSeed);
    // Text that is no number becomes 0 in atol and ends here as well.
    if (perSize < 1) {
        std::fprintf(stderr, "usage: soak_generator [puzzles per size] [seed]\n");
        return 2;
    }
    using Clock = std::chrono::steady_clock;
    std::printf("soak_generator: %ld puzzles of each size from seed %u\n", perSize, seed);
    std::fflush(stdout);
    const auto start = Clock::now();
    long total = 0;
    for (int rows = MinRows; rows <= MaxRows; ++rows) {
        const auto sizeStart = Clock::now();
        ClockRandom random;
        TPuzzle puzzle(random);
        // One column more than rows makes the set fit exactly: 7 x 6 is 42 cells for 21 dominoes.
        puzzle.Cols = rows + 1;
        puzzle.Rows = rows;
        puzzle.BackColor = Background;
        std::unordered_set<std::string> tilings;
        for (long i = 0; i < perSize; ++i) {
            const std::uint32_t puzzleSeed = PuzzleSeed(seed, rows, i);
            // Seeded anew before the board is set up, so that a puzzle does not depend on the
            // draws of the ones before it.
            random.Seed(puzzleSeed);
            puzzle.InitBoard();
            std::string problem;
            if (!puzzle.PlaceDominoes(1, 0, 1)) {
                problem = "no tiling found";
            } else {
                puzzle.DealNumbers();
                problem = soak::GeneratedProblem(puzzle.Board, puzzle.Cols, puzzle.Rows, Background);
                if (problem.empty())
                    problem = DealOrderProblem(puzzle);
                // Taken before ReadyForPlayProblem, which sets DominoNo to 0 on the playing cells
                // and would leave no anchors to record.
                if (problem.empty())
                    tilings.insert(TilingKey(puzzle.Board));
                if (problem.empty())
                    problem = ReadyForPlayProblem(puzzle);
            }
            if (!problem.empty()) {
                std::printf("soak_generator: FAILED on %d x %d, puzzle %ld (ClockRandom seed %u): %s\n", rows + 1, rows, i,
                            puzzleSeed, problem.c_str());
                return 1;
            }
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - sizeStart).count();
        std::printf("soak_generator: %2d x %d: %ld puzzles, %zu different tilings, %.1f s (%.0f puzzles/s)\n", rows + 1, rows,
                    perSize, tilings.size(), seconds, double(perSize) / seconds);
        std::fflush(stdout);
        total += perSize;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("soak_generator: %ld puzzles in %.1f s, no finding\n", total, seconds);
    return 0;
}
