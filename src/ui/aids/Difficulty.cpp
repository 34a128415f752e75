#include "ui/aids/Difficulty.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QStringList>

#include "ui/text/LevelText.h"

QStringList LevelItems()
{
    return {LevelText::Random(), LevelText::Name(TLevel::Leicht), LevelText::Name(TLevel::Mittel),
            LevelText::Name(TLevel::Schwer), LevelText::Name(TLevel::SehrSchwer)};
}

TLevel LevelOfItem(int itemIndex)
{
    switch (itemIndex) {
    case 1:
        return TLevel::Leicht;
    case 2:
        return TLevel::Mittel;
    case 3:
        return TLevel::Schwer;
    case 4:
        return TLevel::SehrSchwer;
    default:
        return TLevel::None;
    }
}

QString RatingText(const TRating& rating)
{
    if (rating.Coverings != 1)
        return LevelText::SeveralSolutions();
    return rating.Level == TLevel::None ? LevelText::OneSolution() : LevelText::Name(rating.Level);
}

void ShowRating(QLabel& label, const TRating& rating)
{
    const QString text = RatingText(rating);
    label.setText(text);
    label.setAccessibleDescription(text);
}

TDealResult DealWithBusyCursor(TPuzzle& game, TLevel level, const TDealBudget& budget)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const TDealResult result = DealNumbersAtLevel(game, level, budget);
    QGuiApplication::restoreOverrideCursor();
    return result;
}
