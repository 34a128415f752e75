/*
 * Turns levels and ratings into the words the player reads; the item list and the lookup of a
 * chosen item both index LevelTable, so an item's position is its table index.
 */
#include "ui/aids/Difficulty.h"

#include <QLabel>
#include <QStringList>

#include "ui/text/LevelText.h"

QString LevelName(TLevel level)
{
    return LevelText::Name(LevelInfo(level).Name);
}

QStringList LevelItems()
{
    QStringList names;
    for (int i = 0; i < LevelItemCount; ++i)
        names << LevelText::Name(LevelTable[static_cast<std::size_t>(i)].Name);
    return names;
}

TLevel LevelOfItem(int itemIndex)
{
    if (itemIndex < 0 || itemIndex >= LevelItemCount)
        return TLevel::None;
    return LevelTable[static_cast<std::size_t>(itemIndex)].Id;
}

QString RatingText(const TRating& rating)
{
    // The count is tested first, so a level is named only for exactly one covering.
    if (rating.Coverings != 1)
        return LevelText::SeveralSolutions();
    if (rating.Level == TLevel::None)
        return LevelText::OneSolution();
    return LevelName(rating.Level);
}

void ShowRating(QLabel& label, const TRating& rating)
{
    const QString text = RatingText(rating);
    label.setText(text);
    label.setAccessibleDescription(text);
}
