#include "ui/aids/Difficulty.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QStringList>

const QStringList& LevelItems()
{
    static const QStringList items{QStringLiteral("Zufall"), QStringLiteral("Leicht"), QStringLiteral("Mittel"),
                                   QStringLiteral("Schwer"), QStringLiteral("Sehr schwer")};
    return items;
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
        return QStringLiteral("mehrere Lösungen");
    switch (rating.Level) {
    case TLevel::Leicht:
        return QStringLiteral("Leicht");
    case TLevel::Mittel:
        return QStringLiteral("Mittel");
    case TLevel::Schwer:
        return QStringLiteral("Schwer");
    case TLevel::SehrSchwer:
        return QStringLiteral("Sehr schwer");
    case TLevel::None:
        break;
    }
    return QStringLiteral("eine Lösung");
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
