#pragma once
// Every completion of a position by the plainest search, independent of the
// game's own: the first free cell row by row goes with its right or its lower
// neighbour, on a pair not used yet, over no edge mark when marks count. The
// model suites judge the rules, the search and the hint by it.

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "model/Position.h"

using TCompletion = std::vector<TPlacement>;

inline std::vector<TCompletion> AllCompletions(const TPosition& position, bool countMarks = false)
{
    std::vector<std::vector<bool>> taken(std::size_t(position.Cols + 2), std::vector<bool>(std::size_t(position.Rows + 2), true));
    for (int c = 1; c <= position.Cols; ++c)
        for (int r = 1; r <= position.Rows; ++r)
            taken[std::size_t(c)][std::size_t(r)] = position.IsCovered({c, r});
    std::set<std::pair<int, int>> left;
    for (const TDomino& pair : position.Available)
        left.insert({std::max(pair.A, pair.B), std::min(pair.A, pair.B)});
    std::vector<TCompletion> all;
    TCompletion current;
    std::function<void()> search = [&] {
        for (int r = 1; r <= position.Rows; ++r)
            for (int c = 1; c <= position.Cols; ++c) {
                if (taken[std::size_t(c)][std::size_t(r)])
                    continue;
                for (const TCellAt other : {TCellAt{c + 1, r}, TCellAt{c, r + 1}}) {
                    if (taken[std::size_t(other.Col)][std::size_t(other.Row)])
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
        all.push_back(current);
    };
    search();
    return all;
}

inline bool Contains(const TCompletion& completion, const TPlacement& placement)
{
    return std::find(completion.begin(), completion.end(), placement) != completion.end();
}
