#include "model/Labels.h"

#include <cstdio>
#include <utility>

namespace {
std::string FormatLabel(std::int32_t larger, std::int32_t smaller)
{
    // Room for two full 32-bit values with their signs and the separator.
    char text[32];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int length = std::snprintf(text, sizeof text, LabelFormat, larger, smaller);
#pragma GCC diagnostic pop
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}
} // namespace

std::string DominoLabel(std::int32_t a, std::int32_t b)
{
    return b < a ? FormatLabel(a, b) : FormatLabel(b, a);
}

bool FindLabel(const DominoList& list, const std::string& label, int& index)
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

void SortDominoes(std::vector<TDomino>& set)
{
    const std::size_t n = set.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (set[j].A < set[i].A || (set[j].A == set[i].A && set[j].B < set[i].B))
                std::swap(set[i], set[j]);
}
