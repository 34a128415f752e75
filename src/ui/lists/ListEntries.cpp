/*
 * Turns game data into list entries without touching a list box. Available entries keep the set's
 * order, so an entry's position is the domino's index in the set; used entries are sorted by
 * label.
 */
#include "ui/lists/ListEntries.h"

#include <algorithm>

std::string AvailableEntry(TDomino domino, TSetPlace place)
{
    switch (place) {
    case TSetPlace::Available:
        return DominoLabel(domino.A, domino.B);
    case TSetPlace::Laid:
        return BlankEntry;
    case TSetPlace::Shown:
        break;
    }
    return {};
}

TEntries AvailableEntries(const std::vector<TDomino>& set, const std::vector<TSetPlace>& places)
{
    TEntries entries;
    // The shorter vector decides: 28 dominoes with 20 places give 20 entries.
    const std::size_t listed = std::min(set.size(), places.size());
    entries.reserve(listed);
    for (std::size_t i = 0; i < listed; ++i)
        entries.emplace_back(AvailableEntry(set[i], places[i]), 0);
    return entries;
}

TEntries UsedEntries(const TPosition& position)
{
    TEntries entries;
    entries.reserve(position.Laid.size());
    // With 7 rows, an anchor at column 2, row 3 gets tag 7 * 2 + 3 - 1 = 16.
    for (const TLaidDomino& domino : position.Laid)
        entries.emplace_back(DominoLabel(domino.AnchorValue, domino.PartnerValue),
                             ListTag(position.Rows, domino.Anchor.Col, domino.Anchor.Row));
    // Equal labels keep board order, as the list box puts a new entry after its equals.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}
