/*
 * Loads the shipped archive of daily puzzles from the program's resources once, and converts
 * between Qt's dates and the model's TDate, so that today and a result's moment both come out as
 * local calendar dates.
 */
#include "data/DailyArchive.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>

const TDailyArchive& DailyArchive()
{
    static const TDailyArchive archive = [] {
        QFile file(QStringLiteral(":/daily/daily-archive.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return TDailyArchive{};
        const QByteArray text = file.readAll();
        return TDailyArchive::Read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())))
            .value_or(TDailyArchive{});
    }();
    return archive;
}

TDate DateOf(const QDate& date)
{
    return {date.year(), date.month(), date.day()};
}

QDate QDateOf(const TDate& date)
{
    return QDate(date.Year, date.Month, date.Day);
}

TDate Today()
{
    return DateOf(QDate::currentDate());
}

std::optional<TDate> LocalDateOf(std::string_view when)
{
    const QDateTime moment = QDateTime::fromString(
        QString::fromLatin1(when.data(), static_cast<qsizetype>(when.size())), Qt::ISODate);
    if (!moment.isValid())
        return std::nullopt;
    // Converted before the date is taken: 23:30 UTC is already the next day two hours further
    // east.
    return DateOf(moment.toLocalTime().date());
}
