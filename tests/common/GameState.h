#pragma once
// Everything a player can see of a game, read from the window for comparing:
// every cell with its colour, both lists with their tags, the count of laid
// dominoes.

#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "TdomiProbe.h"

struct GameState {
    TBoard Board;
    std::vector<std::pair<std::string, int>> Available;
    std::vector<std::pair<std::string, int>> Used;
    std::int32_t Placed = 0;
    friend bool operator==(const GameState&, const GameState&) = default;
};

inline std::vector<std::pair<std::string, int>> TaggedEntries(const TListBox& list)
{
    std::vector<std::pair<std::string, int>> entries;
    for (int i = 0; i < list.Count(); ++i)
        entries.emplace_back(list.Text(i), list.Tag(i));
    return entries;
}

inline GameState StateOf(Tdomi& window)
{
    TdomiProbe probe(window);
    return {probe.Board(), TaggedEntries(*window.AvailListBox), TaggedEntries(*window.AddedListBox), probe.Placed()};
}

namespace QTest {
// Names the first difference when a comparison fails.
template <>
inline char* toString(const GameState& state)
{
    std::string text = "placed " + std::to_string(state.Placed) + ", used [";
    for (const auto& [label, tag] : state.Used)
        text += label + "#" + std::to_string(tag) + " ";
    text += "], available [";
    for (const auto& [label, tag] : state.Available)
        text += label + "|";
    text += "], covered";
    for (std::size_t c = 0; c < state.Board.size(); ++c)
        for (std::size_t r = 0; r < state.Board[c].size(); ++r)
            if (state.Board[c][r].Occupied && c > 0 && r > 0 && c + 1 < state.Board.size() &&
                r + 1 < state.Board[c].size())
                text += " " + std::to_string(c) + "," + std::to_string(r) + state.Board[c][r].Dir;
    return qstrdup(text.c_str());
}
} // namespace QTest
