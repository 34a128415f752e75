#pragma once
// Every completion of a position by the plainest search, independent of the
// game's own: the first free cell row by row goes with its right or its lower
// neighbour, on a pair not used yet, over no edge mark when marks count. The
// model suites judge the rules, the search and the hint by it; the window's
// suites finish a game with it without reading the solution, which is how a
// covering other than the generated one is shown to count.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "model/Position.h"

using TCompletion = std::vector<TPlacement>;

// Calls accept with every completion, in search order, until it returns true.
inline void ForEachCompletion(const TPosition& position, bool countMarks, const std::function<bool(const TCompletion&)>& accept)
{
    std::vector<std::vector<bool>> taken(std::size_t(position.Cols + 2), std::vector<bool>(std::size_t(position.Rows + 2), true));
    for (int c = 1; c <= position.Cols; ++c)
        for (int r = 1; r <= position.Rows; ++r)
            taken[std::size_t(c)][std::size_t(r)] = position.IsCovered({c, r});
    std::set<std::pair<int, int>> left;
    for (const TDomino& pair : position.Available)
        left.insert({std::max(pair.A, pair.B), std::min(pair.A, pair.B)});
    TCompletion current;
    bool done = false;
    std::function<void()> search = [&] {
        for (int r = 1; r <= position.Rows; ++r)
            for (int c = 1; c <= position.Cols; ++c) {
                if (taken[std::size_t(c)][std::size_t(r)])
                    continue;
                for (const TCellAt other : {TCellAt{c + 1, r}, TCellAt{c, r + 1}}) {
                    if (done || taken[std::size_t(other.Col)][std::size_t(other.Row)])
                        continue;
                    if (countMarks && position.EdgeMarks.Has({c, r}, other))
                        continue;
                    const int a = position.Number({c, r});
                    const int b = position.Number(other);
                    const auto pair = left.find({std::max(a, b), std::min(a, b)});
                    if (pair == left.end())
                        continue;
                    const auto kept = *pair;
                    left.erase(pair);
                    taken[std::size_t(c)][std::size_t(r)] = taken[std::size_t(other.Col)][std::size_t(other.Row)] = true;
                    current.push_back({{c, r}, other});
                    search();
                    current.pop_back();
                    taken[std::size_t(c)][std::size_t(r)] = taken[std::size_t(other.Col)][std::size_t(other.Row)] = false;
                    left.insert(kept);
                }
                return;
            }
        done = accept(current);
    };
    search();
}

inline std::vector<TCompletion> AllCompletions(const TPosition& position, bool countMarks = false)
{
    std::vector<TCompletion> all;
    ForEachCompletion(position, countMarks, [&all](const TCompletion& completion) {
        all.push_back(completion);
        return false;
    });
    return all;
}

inline bool Contains(const TCompletion& completion, const TPlacement& placement)
{
    return std::find(completion.begin(), completion.end(), placement) != completion.end();
}

// A covering of a board by its numbers alone, as the window's and the
// generator's suites see it: anchor (left or upper) and partner.
struct Placement {
    int c1, r1, c2, r2;
    friend bool operator==(const Placement&, const Placement&) = default;
};
using Covering = std::vector<Placement>;

// values[c][r] for c in 1..cols, r in 1..rows (other indices ignored): every
// pair of the numbers shown once. Calls accept for every covering found, in
// search order, until it returns true.
inline void ForEachCovering(const std::vector<std::vector<int>>& values, int cols, int rows,
                            const std::function<bool(const Covering&)>& accept)
{
    TPosition board;
    board.Cols = cols;
    board.Rows = rows;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            board.Numbers.push_back(values[std::size_t(c)][std::size_t(r)]);
    board.Cover.assign(board.Numbers.size(), -1);
    // Every pair of the values shown: a covering may use each once at most.
    if (!board.Numbers.empty()) {
        const auto [low, high] = std::minmax_element(board.Numbers.begin(), board.Numbers.end());
        for (std::int32_t a = *low; a <= *high; ++a)
            for (std::int32_t b = *low; b <= a; ++b)
                board.Available.push_back({a, b});
    }
    ForEachCompletion(board, false, [&accept](const TCompletion& completion) {
        Covering covering;
        for (const TPlacement& p : completion)
            covering.push_back({p.Anchor.Col, p.Anchor.Row, p.Partner.Col, p.Partner.Row});
        return accept(covering);
    });
}
