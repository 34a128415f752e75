// New puzzles at each level: 100 per level on 10 x 9 and 5 x 4, each from a
// fresh seed, timed from the tiling to the finished deal as the window makes
// them ("Extrem" a tenth as many, at every size it is offered at). Then the rating
// of whole 10 x 9 puzzles: random deals of today (mostly several coverings)
// and generated ones with one covering; and on "Extrem" puzzles the hint at
// every step of a game played by hints, and the rating.
//
// bench_generate [puzzles per level and size, default 100]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/Candidates.h"
#include "model/Generate.h"
#include "model/Hint.h"
#include "model/Levels.h"
#include "model/Puzzle.h"
#include "model/Rules.h"

#include "PlayHint.h"

namespace {

void Shape(TPuzzle& puzzle, std::int32_t rows)
{
    puzzle.Cols = rows + 1;
    puzzle.Rows = rows;
    puzzle.BackColor = 0xF0FFFF;
    puzzle.InitBoard();
}

double Millis(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct TStats {
    double Median = 0;
    double Mean = 0;
    double Max = 0;
};

TStats Stats(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (const double value : values)
        sum += value;
    return {values[values.size() / 2], sum / static_cast<double>(values.size()), values.back()};
}

std::vector<std::int32_t> Numbers(const TPuzzle& puzzle)
{
    std::vector<std::int32_t> numbers(static_cast<std::size_t>(puzzle.Cols * puzzle.Rows));
    for (std::int32_t c = 1; c <= puzzle.Cols; ++c)
        for (std::int32_t r = 1; r <= puzzle.Rows; ++r)
            numbers[static_cast<std::size_t>((r - 1) * puzzle.Cols + (c - 1))] = puzzle.Board[c][r].Value;
    return numbers;
}

// The best of three calls of Rate: one preempted call on a busy machine
// does not stand for the rules.
double RateMillis(const std::vector<std::int32_t>& numbers, std::int32_t cols, std::int32_t rows)
{
    const TCandidateGrid grid(cols, rows, numbers);
    const TCandidates state(grid);
    double best = 0;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        volatile TLevel level = Rate(state);
        (void)level;
        const double ms = Millis(start, std::chrono::steady_clock::now());
        best = i == 0 ? ms : std::min(best, ms);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    const int puzzles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    std::vector<std::vector<std::int32_t>> unique10x9;
    std::vector<std::vector<std::int32_t>> extrem10x9;
    // The levels up to "Sehr schwer" on 10 x 9 and 5 x 4, "Extrem" at every
    // size it is offered at.
    for (const std::int32_t rows : {9, 8, 7, 6, 5, 4}) {
        for (const TLevelInfo& info : RuledLevels) {
            const TLevel level = info.Id;
            if (!IsMadeAtSize(level, rows) || (level != TLevel::Extrem && rows != 9 && rows != 4))
                continue;
            // "Extrem" takes seconds a puzzle: a tenth as many.
            const int count = level == TLevel::Extrem ? std::max(1, puzzles / 10) : puzzles;
            std::vector<double> times;
            std::vector<double> deals;
            int failed = 0;
            for (int i = 0; i < count; ++i) {
                ClockRandom random(static_cast<std::uint32_t>(i + 1) * 2654435761u + static_cast<std::uint32_t>(level));
                TPuzzle puzzle(random);
                Shape(puzzle, rows);
                const auto start = std::chrono::steady_clock::now();
                puzzle.PlaceDominoes(1, 0, 1);
                const TDealResult result = DealNumbersAtLevel(puzzle, level);
                times.push_back(Millis(start, std::chrono::steady_clock::now()));
                deals.push_back(result.Deals);
                failed += result.Found ? 0 : 1;
                if (rows == 9)
                    (level == TLevel::Extrem ? extrem10x9 : unique10x9).push_back(Numbers(puzzle));
            }
            const TStats t = Stats(times);
            const TStats d = Stats(deals);
            std::printf("level=%s size=%dx%d puzzles=%d median_ms=%.2f mean_ms=%.2f max_ms=%.2f median_deals=%.0f max_deals=%.0f"
                        " failed=%d (target on 10x9: %s)\n",
                        info.Key, rows + 1, rows, count, t.Median, t.Mean, t.Max, d.Median, d.Max, failed,
                        level == TLevel::Extrem ? "mean_ms<=1000" : "mean_ms<=1.5 max_ms<=20");
            std::fflush(stdout);
        }
    }

    std::vector<double> random;
    for (int i = 0; i < 4 * puzzles; ++i) {
        ClockRandom source(static_cast<std::uint32_t>(i + 7) * 40503u);
        TPuzzle puzzle(source);
        Shape(puzzle, 9);
        puzzle.PlaceDominoes(1, 0, 1);
        puzzle.DealNumbers();
        random.push_back(RateMillis(Numbers(puzzle), 10, 9));
    }
    std::vector<double> generated;
    for (const auto& numbers : unique10x9)
        generated.push_back(RateMillis(numbers, 10, 9));
    // "Extrem" positions: each puzzle played by its hints, every hint timed,
    // and the rating of the whole puzzle.
    std::vector<double> hints;
    std::vector<double> extremRates;
    for (const auto& numbers : extrem10x9) {
        extremRates.push_back(RateMillis(numbers, 10, 9));
        TPosition position;
        position.Cols = 10;
        position.Rows = 9;
        position.Numbers = numbers;
        position.Cover.assign(numbers.size(), -1);
        for (std::int32_t a = 1; a <= 9; ++a)
            for (std::int32_t b = 1; b <= a; ++b)
                position.Available.push_back({a, b});
        position.EdgeMarks.Reset(10, 9);
        for (int step = 0; step < 400 && position.FreeCells() > 0; ++step) {
            const auto start = std::chrono::steady_clock::now();
            const THint hint = FindHint(position);
            hints.push_back(Millis(start, std::chrono::steady_clock::now()));
            if (!PlayHint(position, hint))
                break;
        }
    }
    if (!extrem10x9.empty()) {
        const TStats h = Stats(hints);
        const TStats e = Stats(extremRates);
        std::printf("hint size=10x9 level=extrem positions=%zu median_ms=%.2f max_ms=%.2f (target: median_ms<=20 max_ms<=250)\n",
                    hints.size(), h.Median, h.Max);
        std::printf("rate size=10x9 level=extrem positions=%zu median_ms=%.2f max_ms=%.2f\n", extremRates.size(), e.Median,
                    e.Max);
    }
    const TStats r = Stats(random);
    const TStats g = Stats(generated);
    std::printf("rate size=10x9 deals=random positions=%zu median_ms=%.3f max_ms=%.3f (target: median_ms<=5)\n",
                random.size(), r.Median, r.Max);
    std::printf("rate size=10x9 deals=one_covering positions=%zu median_ms=%.3f max_ms=%.3f (target: median_ms<=5)\n",
                generated.size(), g.Median, g.Max);
    return 0;
}
