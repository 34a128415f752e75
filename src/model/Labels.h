#pragma once
// Domino labels, the lists that show them, and the tag that ties a used-list
// entry to its domino's anchor cell.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Types.h"

// What the model needs of a list control. The window's list boxes implement it;
// MemoryList stands in for them in tests.
class DominoList {
public:
    virtual ~DominoList() = default;
    virtual int Count() const = 0;
    virtual std::string Text(int index) const = 0;
    virtual void Clear() = 0;
    virtual void Append(const std::string& text) = 0;
};

class MemoryList final : public DominoList {
public:
    MemoryList() = default;
    explicit MemoryList(std::vector<std::string> entries) : entries_(std::move(entries)) {}
    int Count() const override { return static_cast<int>(entries_.size()); }
    std::string Text(int index) const override { return entries_.at(static_cast<std::size_t>(index)); }
    void Clear() override { entries_.clear(); }
    void Append(const std::string& text) override { entries_.push_back(text); }
    const std::vector<std::string>& Entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

// The one format every label is made with: larger value first.
inline constexpr const char* LabelFormat = "%2d - %2d";

// Stands in the available list while its domino lies on the board.
inline const std::string BlankEntry = " ";

// The label of the domino with values a and b, in either order.
std::string DominoLabel(std::int32_t a, std::int32_t b);

// A label read back: true and its two values, larger first, for a text the
// format made; false for anything else, a blanked entry among them.
bool ParseLabel(const std::string& text, std::int32_t& high, std::int32_t& low);

// The label as it is read out: "4 - 3", without the padding of the lists.
std::string SpokenLabel(std::int32_t a, std::int32_t b);

// The first entry that begins with label: true and its position, or false and -1.
bool FindLabel(const DominoList& list, const std::string& label, int& index);

// Ascending by A, then by B.
void SortDominoes(std::vector<TDomino>& set);

// The tag of the anchor cell (column, row) on a board of `rows` rows, and back.
inline std::int32_t ListTag(std::int32_t rows, std::int32_t column, std::int32_t row) { return rows * column + row - 1; }
inline std::int32_t TagColumn(std::int32_t rows, std::int32_t tag) { return tag / rows; }
inline std::int32_t TagRow(std::int32_t rows, std::int32_t tag) { return tag % rows + 1; }
