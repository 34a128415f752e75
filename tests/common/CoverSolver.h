#pragma once
// A small exact-cover search over the numbers a board shows: every domino of the
// set exactly once. Tests use it to finish a game without reading the solution,
// which is how a covering other than the generated one is shown to count.

#include <functional>
#include <set>
#include <utility>
#include <vector>

struct Placement {
    int c1, r1, c2, r2;  // anchor (left or upper) and partner
    friend bool operator==(const Placement&, const Placement&) = default;
};
using Covering = std::vector<Placement>;

// values[c][r] for c in 1..cols, r in 1..rows (other indices ignored).
// Calls accept for every covering found, in search order, until it returns true.
inline void ForEachCovering(const std::vector<std::vector<int>>& values, int cols, int rows,
                            const std::function<bool(const Covering&)>& accept)
{
    std::vector<std::vector<bool>> taken(static_cast<std::size_t>(cols + 2),
                                         std::vector<bool>(static_cast<std::size_t>(rows + 2), false));
    std::set<std::pair<int, int>> used;
    Covering covering;
    bool done = false;
    const auto key = [](int a, int b) { return a > b ? std::pair{a, b} : std::pair{b, a}; };
    std::function<void(int)> search = [&](int from) {
        int cell = from;
        while (cell < cols * rows && taken[static_cast<std::size_t>(cell / rows + 1)][static_cast<std::size_t>(cell % rows + 1)])
            ++cell;
        if (cell == cols * rows) {
            done = accept(covering);
            return;
        }
        const int c = cell / rows + 1;
        const int r = cell % rows + 1;
        const auto tryPartner = [&](int c2, int r2) {
            if (done || c2 > cols || r2 > rows || taken[static_cast<std::size_t>(c2)][static_cast<std::size_t>(r2)])
                return;
            const auto pair = key(values[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)],
                                  values[static_cast<std::size_t>(c2)][static_cast<std::size_t>(r2)]);
            if (used.count(pair))
                return;
            used.insert(pair);
            taken[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = true;
            taken[static_cast<std::size_t>(c2)][static_cast<std::size_t>(r2)] = true;
            covering.push_back({c, r, c2, r2});
            search(cell + 1);
            covering.pop_back();
            taken[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = false;
            taken[static_cast<std::size_t>(c2)][static_cast<std::size_t>(r2)] = false;
            used.erase(pair);
        };
        tryPartner(c + 1, r);
        tryPartner(c, r + 1);
    };
    search(0);
}
