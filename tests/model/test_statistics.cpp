// The statistics from a fixed list of games, each figure written out by hand.

#include <QTest>
#include <vector>

#include "model/Statistics.h"

// Told in full when a comparison fails.
char* toString(const TStatisticsRow& row)
{
    const auto time = [](const std::optional<std::int64_t>& t) { return t ? QByteArray::number(*t) : QByteArray("none"); };
    return qstrdup(QByteArray::number(row.Cols) + "x" + QByteArray::number(row.Rows) + " level " +
                   QByteArray::number(static_cast<int>(row.Level)) + ": played " + QByteArray::number(row.Played) +
                   ", solved " + QByteArray::number(row.Solved) + ", without help " +
                   QByteArray::number(row.WithoutHelp) + ", best " + time(row.Best) + ", median " +
                   time(row.Median) + ", run " + QByteArray::number(row.Run));
}

namespace {
TResult Game(int cols, int rows, TLevel level, qint64 ms, bool solved, bool hint = false)
{
    TResult result;
    result.When = "2026-12-17T18:00:00Z";
    result.Cols = cols;
    result.Rows = rows;
    result.Level = level;
    result.Milliseconds = ms;
    result.Solved = solved;
    result.Hint = hint;
    return result;
}

// The games in the order they were played, sizes and levels mixed.
std::vector<TResult> Games()
{
    return {
        Game(6, 5, TLevel::None, 200'000, true),
        Game(10, 9, TLevel::SehrSchwer, 600'000, true),
        Game(6, 5, TLevel::None, 100'000, true, true),
        Game(10, 9, TLevel::Leicht, 40'000, false),
        Game(6, 5, TLevel::None, 50'000, false),
        Game(10, 9, TLevel::SehrSchwer, 3'723'000, true),
        Game(6, 5, TLevel::None, 300'000, true),
        Game(5, 4, TLevel::Mittel, 61'000, true, true),
        Game(6, 5, TLevel::None, 150'001, true),
        Game(10, 9, TLevel::SehrSchwer, 601'001, true),
    };
}

TStatisticsRow Row(int cols, int rows, TLevel level, int played, int solved, int withoutHelp,
                   std::optional<std::int64_t> best, std::optional<std::int64_t> median, int run)
{
    return {cols, rows, level, played, solved, withoutHelp, best, median, run};
}
} // namespace

class StatisticsTest : public QObject {
    Q_OBJECT
private slots:
    void fromAFixedListOfGames()
    {
        const std::vector<TStatisticsRow> rows = Statistics(Games());
        QCOMPARE(rows.size(), std::size_t(4));
        // By size, then level.
        // 5 x 4, Mittel: one solved with the hint.
        QCOMPARE(rows[0], Row(5, 4, TLevel::Mittel, 1, 1, 0, 61'000, 61'000, 1));
        // 6 x 5, Zufall: five played, the third left; solved 200, 100 (hint),
        // 300 and 150.001 s: the median of four is the mean of 150.001 and
        // 200 s rounded down; the run is the two since the left one.
        QCOMPARE(rows[1], Row(6, 5, TLevel::None, 5, 4, 3, 100'000, 175'000, 2));
        // 10 x 9, Leicht: one left, nothing solved.
        QCOMPARE(rows[2], Row(10, 9, TLevel::Leicht, 1, 0, 0, std::nullopt, std::nullopt, 0));
        // 10 x 9, Sehr schwer: three solved, the median the middle one.
        QCOMPARE(rows[3], Row(10, 9, TLevel::SehrSchwer, 3, 3, 3, 600'000, 601'001, 3));
    }

    void aLeftGameEndsTheRun()
    {
        std::vector<TResult> games = Games();
        games.push_back(Game(10, 9, TLevel::SehrSchwer, 1, false));
        const std::vector<TStatisticsRow> rows = Statistics(games);
        QCOMPARE(rows[3].Run, 0);
        QCOMPARE(rows[3].Played, 4);
        // The other rows keep theirs.
        QCOMPARE(rows[1].Run, 2);
        games.push_back(Game(10, 9, TLevel::SehrSchwer, 500'000, true));
        QCOMPARE(Statistics(games)[3].Run, 1);
        QCOMPARE(Statistics(games)[3].Best, std::optional<std::int64_t>(500'000));
    }

    void nothingPlayedIsNoRow()
    {
        QVERIFY(Statistics({}).empty());
    }

    void bestTimeSoFar()
    {
        const std::vector<TResult> games = Games();
        QCOMPARE(BestTime(games, 6, 5, TLevel::None), std::optional<std::int64_t>(100'000));
        QCOMPARE(BestTime(games, 10, 9, TLevel::SehrSchwer), std::optional<std::int64_t>(600'000));
        // A left game has no time that counts.
        QCOMPARE(BestTime(games, 10, 9, TLevel::Leicht), std::nullopt);
        QCOMPARE(BestTime(games, 7, 6, TLevel::None), std::nullopt);
        // Another level of the same size is another best.
        QCOMPARE(BestTime(games, 5, 4, TLevel::Leicht), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(StatisticsTest)
#include "test_statistics.moc"
