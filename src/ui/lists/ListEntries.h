#pragma once
// What the two lists beside the board show, entry for entry, made from the
// game's data: the labels of the set in its order, the blank entry of a laid
// domino, the used list's labels in byte order with the tag that ties each to
// its domino's anchor cell. No Qt here: what fills or searches a list takes
// any list with Count, Text, Clear and Append, a list box or, in tests, a
// MemoryList.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/Game.h"
#include "model/Labels.h"
#include "model/Position.h"

class MemoryList final {
public:
    MemoryList() = default;
    explicit MemoryList(std::vector<std::string> entries) : entries_(std::move(entries)) {}
    int Count() const { return static_cast<int>(entries_.size()); }
    std::string Text(int index) const { return entries_.at(static_cast<std::size_t>(index)); }
    void Clear() { entries_.clear(); }
    void Append(const std::string& text) { entries_.push_back(text); }
    const std::vector<std::string>& Entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

// An entry's text and tag.
using TEntries = std::vector<std::pair<std::string, std::int32_t>>;

// Stands in the available list while its domino lies on the board.
inline const std::string BlankEntry = " ";

// The tag of the anchor cell (column, row) on a board of `rows` rows, and back.
inline std::int32_t ListTag(std::int32_t rows, std::int32_t column, std::int32_t row) { return rows * column + row - 1; }
inline std::int32_t TagColumn(std::int32_t rows, std::int32_t tag) { return tag / rows; }
inline std::int32_t TagRow(std::int32_t rows, std::int32_t tag) { return tag % rows + 1; }

// The first entry that begins with label: true and its position, or false and -1.
template <class List>
bool FindLabel(const List& list, const std::string& label, int& index)
{
    index = -1;
    const int count = list.Count();
    for (int i = 0; i < count; ++i) {
        if (list.Text(i).compare(0, label.size(), label) == 0) {
            index = i;
            return true;
        }
    }
    return false;
}

// Empties the list and lists the set's labels in the set's order.
template <class List>
void FillDominoList(const std::vector<TDomino>& set, List& list)
{
    list.Clear();
    for (const TDomino& domino : set)
        list.Append(DominoLabel(domino.A, domino.B));
}

// A domino's entry in the available list: its label while it is to lay, the
// blank entry while the player's lay holds it, empty while the shown solution does.
std::string AvailableEntry(TDomino domino, TSetPlace place);

// The available list: one entry per domino of the set, in the set's order.
TEntries AvailableEntries(const std::vector<TDomino>& set, const std::vector<TSetPlace>& places);

// The used list: the label of every laid domino, tagged with its anchor, in
// plain byte order of the labels, as the sorted list box keeps it.
TEntries UsedEntries(const TPosition& position);
