// One whole new puzzle in the model, as the new-puzzle command runs it, for
// each of the six board sizes.

#include <benchmark/benchmark.h>

#include <string>

#include "model/Puzzle.h"

namespace {

void NewPuzzle(benchmark::State& state)
{
    const auto rows = static_cast<std::int32_t>(state.range(0));
    // Seeded once, like the game; a fixed seed keeps runs comparable.
    ClockRandom random(20240611);
    TPuzzle puzzle(random);
    puzzle.BackColor = 0xF0FFFF;
    bool tiled = true;

    for (auto _ : state) {
        puzzle.Cols = rows + 1;
        puzzle.Rows = rows;
        puzzle.InitBoard();
        benchmark::DoNotOptimize(puzzle.Board);
        tiled = puzzle.PlaceDominoes(1, 0, 1) && tiled;
        puzzle.DealNumbers();
        CopyBoard(puzzle.Board, puzzle.Solution);
        puzzle.ClearBoard();
        puzzle.SortSet();
        benchmark::DoNotOptimize(puzzle.Dominoes.data());
        benchmark::ClobberMemory();
    }
    if (!tiled)
        state.SkipWithError("a board could not be tiled");
    state.SetLabel(std::to_string(rows + 1) + " x " + std::to_string(rows));
}

} // namespace

BENCHMARK(NewPuzzle)->DenseRange(4, 9)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
