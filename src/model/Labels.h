#pragma once
// Domino labels: the one format a domino is named with, read back and spoken.
// Pure functions; the lists that show them are the view's (ui/lists).

#include <cstdint>
#include <string>
#include <vector>

#include "model/Types.h"

// The one format every label is made with: larger value first.
inline constexpr const char* LabelFormat = "%2d - %2d";

// The label of the domino with values a and b, in either order.
std::string DominoLabel(std::int32_t a, std::int32_t b);

// A label read back: true and its two values, larger first, for a text the
// format made; false for anything else, a blanked entry among them.
bool ParseLabel(const std::string& text, std::int32_t& high, std::int32_t& low);

// The label as it is read out: "4 - 3", without the padding of the lists.
std::string SpokenLabel(std::int32_t a, std::int32_t b);

// Ascending by A, then by B.
void SortDominoes(std::vector<TDomino>& set);
