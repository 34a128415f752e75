// The hint over many played positions of each board size: a new puzzle, a
// random part of its tiling laid, and now and then a few wrong dominoes on
// top, and in half of them some of the player's "no domino here" marks, most
// right, a few wrong. Prints, per size, the median and the largest time of
// one FindHint and how often each kind of hint came up.
//
// Then, per size, whole games of new puzzles played by following the hint
// alone (lay its domino, set its marks), with the kinds of hint counted and
// the slowest hint on the way.
//
// Then whole 10 x 9 "Extrem" games from the codes in extrem_codes.txt,
// played by the hint alone: every hint timed (the best of three calls), the
// ones from the deepest assumption apart, and the length of their chains.
//
// bench_hint [positions per size, default 10000] [games per size, default 100] [Extrem codes file]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "model/Code.h"
#include "model/Position.h"
#include "model/Puzzle.h"
#include "model/Rules.h"
#include "model/Hint.h"

#include "PlayHint.h"

namespace {

struct TPlayed {
    TPosition Position;
    THintContext Context;
};

// The position a player reaches from a new puzzle made from seed.
TPlayed Play(std::int32_t rows, std::uint32_t seed, std::mt19937& moves)
{
    ClockRandom random(seed);
    TPuzzle puzzle(random);
    puzzle.Cols = rows + 1;
    puzzle.Rows = rows;
    puzzle.BackColor = 0xF0FFFF;
    puzzle.InitBoard();
    puzzle.PlaceDominoes(1, 0, 1);
    puzzle.DealNumbers();
    TPlayed played;
    played.Context.Hidden = TilingOf(puzzle.Board, puzzle.Cols, puzzle.Rows);
    puzzle.ClearBoard();
    puzzle.SortSet();
    TPosition& position = played.Position;
    position = BuildPosition(puzzle.Board, puzzle.Cols, puzzle.Rows, puzzle.Dominoes);

    // Each domino of the tiling laid with one chance for the whole position.
    const int percent = static_cast<int>(moves() % 101);
    std::vector<TPlacement> order = played.Context.Hidden;
    std::shuffle(order.begin(), order.end(), moves);
    for (const TPlacement& placement : order)
        if (static_cast<int>(moves() % 100) < percent) {
            LayDomino(position, placement);
            played.Context.RecentFirst.insert(played.Context.RecentFirst.begin(), placement.Anchor);
        }

    // Half the positions get up to three wrong lays on free neighbours.
    const int wrong = moves() % 2 == 0 ? 0 : static_cast<int>(moves() % 3) + 1;
    for (int attempt = 0, laid = 0; laid < wrong && attempt < 200; ++attempt) {
        const TCellAt cell{static_cast<std::int32_t>(moves() % static_cast<unsigned>(position.Cols)) + 1,
                           static_cast<std::int32_t>(moves() % static_cast<unsigned>(position.Rows)) + 1};
        const TCellAt next = moves() % 2 == 0 ? TCellAt{cell.Col + 1, cell.Row} : TCellAt{cell.Col, cell.Row + 1};
        const TPlacement placement{cell, next};
        if (!position.IsPlayingCell(next) || position.IsCovered(cell) || position.IsCovered(next) ||
            !position.IsAvailable(position.Number(cell), position.Number(next)) ||
            std::find(played.Context.Hidden.begin(), played.Context.Hidden.end(), placement) != played.Context.Hidden.end())
            continue;
        LayDomino(position, placement);
        played.Context.RecentFirst.insert(played.Context.RecentFirst.begin(), cell);
        ++laid;
    }

    // Half the positions get marks on free neighbours: one in six across a
    // domino of the tiling, the others where the tiling has none.
    position.EdgeMarks.Reset(position.Cols, position.Rows);
    const int marks = moves() % 2 == 0 ? 0 : static_cast<int>(moves() % 12) + 1;
    for (int attempt = 0, set = 0; set < marks && attempt < 200; ++attempt) {
        const TCellAt cell{static_cast<std::int32_t>(moves() % static_cast<unsigned>(position.Cols)) + 1,
                           static_cast<std::int32_t>(moves() % static_cast<unsigned>(position.Rows)) + 1};
        const TCellAt next = moves() % 2 == 0 ? TCellAt{cell.Col + 1, cell.Row} : TCellAt{cell.Col, cell.Row + 1};
        if (!position.IsPlayingCell(next) || position.IsCovered(cell) || position.IsCovered(next) ||
            position.EdgeMarks.Has(cell, next))
            continue;
        const bool wrong = std::find(played.Context.Hidden.begin(), played.Context.Hidden.end(), TPlacement{cell, next}) !=
                           played.Context.Hidden.end();
        if (wrong != (moves() % 6 == 0))
            continue;
        position.EdgeMarks.Toggle(cell, next);
        ++set;
    }
    return played;
}

// A whole game from a new puzzle by the hint alone. Where only trying
// helps, the outlined cell's first partner that keeps the game completable
// is laid, as a player would find by trying.
void PlayByHint(std::int32_t rows, std::uint32_t seed, int kinds[7], double& slowest, std::vector<double>& micros)
{
    std::mt19937 none(seed);
    TPlayed played = Play(rows, seed, none);
    TPosition& position = played.Position;
    // A new puzzle: nothing laid, no marks.
    TPosition fresh = position;
    for (const TLaidDomino& laid : position.Laid)
        fresh.Available.push_back({laid.High(), laid.Low()});
    fresh.Laid.clear();
    std::fill(fresh.Cover.begin(), fresh.Cover.end(), -1);
    fresh.EdgeMarks.Reset(position.Cols, position.Rows);
    position = fresh;
    played.Context.RecentFirst.clear();
    for (int step = 0; step < 1000; ++step) {
        // The best of three calls, as above, against a busy machine.
        THint hint;
        double best = 0;
        for (int call = 0; call < 3; ++call) {
            const auto start = std::chrono::steady_clock::now();
            hint = FindHint(position, played.Context);
            const auto stop = std::chrono::steady_clock::now();
            const double micros = std::chrono::duration<double, std::micro>(stop - start).count();
            best = call == 0 ? micros : std::min(best, micros);
        }
        slowest = std::max(slowest, best);
        micros.push_back(best);
        ++kinds[static_cast<int>(hint.Kind)];
        switch (hint.Kind) {
        case THintKind::Lay:
        case THintKind::Several:
            LayDomino(position, hint.Domino);
            break;
        case THintKind::Marks:
            for (const TPlacement& mark : hint.ProposedMarks)
                position.EdgeMarks.Toggle(mark.Anchor, mark.Partner);
            break;
        case THintKind::TryOut: {
            const TCellAt cell = hint.Outlined.front();
            for (const TCellAt partner : hint.Proof) {
                TPosition tried = position;
                const TCellAt anchor = AnchorOfPair(cell, partner);
                LayDomino(tried, {anchor, anchor == cell ? partner : cell});
                if (IsCompletable(tried, true)) {
                    position = tried;
                    break;
                }
            }
            break;
        }
        default:
            return;
        }
    }
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A code's puzzle as a new game: nothing laid, every domino available.
TPosition NewGameOfCode(const std::string& code)
{
    const TCodeCheck check = ReadCode(code);
    TPosition position;
    if (!check.Accepted())
        return position;
    position.Cols = check.Cols;
    position.Rows = check.Rows;
    position.Numbers = check.Numbers;
    position.Cover.assign(check.Numbers.size(), -1);
    for (std::int32_t a = 1; a <= check.Rows; ++a)
        for (std::int32_t b = 1; b <= a; ++b)
            position.Available.push_back({a, b});
    position.EdgeMarks.Reset(check.Cols, check.Rows);
    return position;
}

// Every code's game by the hint alone, as a player who lays each domino and
// sets each mark it proposes.
void ExtremGames(const char* path)
{
    std::ifstream file(path);
    std::vector<double> all;
    std::vector<double> deep;
    std::vector<double> links;
    int games = 0;
    int unfinished = 0;
    for (std::string code; std::getline(file, code);) {
        if (code.empty() || code.front() == '#')
            continue;
        TPosition position = NewGameOfCode(code);
        if (position.Numbers.empty())
            continue;
        ++games;
        for (int step = 0; step < 400 && position.FreeCells() > 0; ++step) {
            THint hint;
            double best = 0;
            for (int call = 0; call < 3; ++call) {
                const auto start = std::chrono::steady_clock::now();
                hint = FindHint(position);
                const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                best = call == 0 ? ms : std::min(best, ms);
            }
            all.push_back(best);
            if (hint.Rule == TRule::DeepAssumption) {
                deep.push_back(best);
                links.push_back(static_cast<double>(hint.Chain.size()));
            }
            if (!PlayHint(position, hint))
                break;
        }
        unfinished += position.FreeCells() > 0 ? 1 : 0;
    }
    if (games == 0) {
        std::printf("hint size=10x9 level=extrem: no codes read from %s\n", path);
        return;
    }
    const auto longest = [](const std::vector<double>& values) {
        return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
    };
    std::printf("hint size=10x9 level=extrem games=%d hints=%zu median_ms=%.2f max_ms=%.2f unfinished=%d"
                " (target: median_ms<=20 max_ms<=250)\n",
                games, all.size(), Median(all), longest(all), unfinished);
    std::printf("hint size=10x9 level=extrem rule=deepest hints=%zu median_ms=%.2f max_ms=%.2f chain_links_median=%.0f"
                " chain_links_max=%.0f\n",
                deep.size(), Median(deep), longest(deep), Median(links), longest(links));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const int positions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int games = argc > 2 ? std::max(0, std::atoi(argv[2])) : 100;
    const char* extremCodes = argc > 3 ? argv[3] : QUORVANE_EXTREM_CODES;
    const auto elapsed = [](const TPlayed& played, THint& hint) {
        const auto start = std::chrono::steady_clock::now();
        hint = FindHint(played.Position, played.Context);
        const auto stop = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::micro>(stop - start).count();
    };
    for (std::int32_t rows = MinRows; rows <= MaxRows; ++rows) {
        std::mt19937 moves(static_cast<std::uint32_t>(rows) * 7919u);
        // Per position the best of three calls, so a preempted call on a busy
        // machine does not stand for the solver; the first call's worst is
        // shown beside it.
        std::vector<double> micros;
        micros.reserve(static_cast<std::size_t>(positions));
        double firstMax = 0;
        double slowest = 0;
        int slowestAt = 0;
        int kinds[7] = {};
        for (int i = 0; i < positions; ++i) {
            const TPlayed played = Play(rows, static_cast<std::uint32_t>(i + 1) * 2654435761u, moves);
            THint hint;
            const double first = elapsed(played, hint);
            const double best = std::min({first, elapsed(played, hint), elapsed(played, hint)});
            firstMax = std::max(firstMax, first);
            if (micros.empty() || best > slowest) {
                slowest = best;
                slowestAt = i;
            }
            micros.push_back(best);
            ++kinds[static_cast<int>(hint.Kind)];
        }
        std::sort(micros.begin(), micros.end());
        std::printf("%d x %d: positions=%d median_us=%.1f p99_us=%.1f max_us=%.1f first_call_max_us=%.1f"
                    " (slowest #%d; solved %d, wrong mark %d, dead end %d, lay %d, marks %d, several %d,"
                    " try out %d)\n",
                    rows + 1, rows, positions, micros[micros.size() / 2], micros[micros.size() * 99 / 100],
                    micros.back(), firstMax, slowestAt, kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], kinds[5],
                    kinds[6]);
        std::fflush(stdout);
    }
    for (std::int32_t rows = MinRows; rows <= MaxRows && games > 0; ++rows) {
        int kinds[7] = {};
        double slowest = 0;
        std::vector<double> micros;
        for (int i = 0; i < games; ++i)
            PlayByHint(rows, static_cast<std::uint32_t>(i + 1) * 40503u, kinds, slowest, micros);
        std::sort(micros.begin(), micros.end());
        int hints = 0;
        for (int k = 1; k < 7; ++k)
            hints += kinds[k];
        std::printf("%d x %d: games=%d by the hint alone, hints=%d median_us=%.1f max_us=%.1f (solved %d, lay %d, marks %d, several %d,"
                    " try out %d = %.2f %%; wrong mark %d, dead end %d)\n",
                    rows + 1, rows, games, hints, micros[micros.size() / 2], slowest, kinds[0], kinds[3], kinds[4], kinds[5], kinds[6],
                    hints > 0 ? 100.0 * kinds[6] / hints : 0.0, kinds[1], kinds[2]);
        std::fflush(stdout);
    }
    ExtremGames(extremCodes);
    return 0;
}
