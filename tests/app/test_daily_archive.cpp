// The archive of the puzzles of the day as the game ships it: every date from
// 2026-12-01 to 2036-12-31 at least, every code a puzzle of exactly one
// covering by the plain enumeration, at its weekday's level; and a few dates
// pinned to their codes, so that any change to a date that is there fails.

#include <QTest>

#include <functional>
#include <set>
#include <string>

#include "AllCompletions.h"
#include "data/DailyArchive.h"
#include "model/Code.h"
#include "model/Generate.h"

namespace {

TDate D(const char* text)
{
    return ReadDate(text).value();
}

// A plain enumeration (the first free cell in column order goes with its
// right or its lower neighbour, on a pair not used yet) on flat arrays, so
// that the whole archive is counted in seconds: the coverings of a board's
// numbers (row by row), up to limit. The shared one, ForEachCovering
// (AllCompletions.h), is too slow for the archive; the two are compared below.
int CountCoverings(const std::vector<std::int32_t>& numbers, int cols, int rows, int limit)
{
    std::vector<char> taken(numbers.size(), 0);
    std::vector<char> used(100, 0);
    int found = 0;
    const auto at = [cols](int c, int r) { return std::size_t(r * cols + c); };
    const auto pairOf = [&](std::size_t a, std::size_t b) {
        const int x = numbers[a], y = numbers[b];
        return std::size_t(x > y ? x * 10 + y : y * 10 + x);
    };
    std::function<void(int)> search = [&](int from) {
        int cell = from;
        while (cell < cols * rows && taken[at(cell / rows, cell % rows)])
            ++cell;
        if (cell == cols * rows) {
            ++found;
            return;
        }
        const int c = cell / rows, r = cell % rows;
        for (const auto& [c2, r2] : {std::pair{c + 1, r}, std::pair{c, r + 1}}) {
            if (found >= limit || c2 >= cols || r2 >= rows || taken[at(c2, r2)])
                continue;
            const std::size_t pair = pairOf(at(c, r), at(c2, r2));
            if (used[pair])
                continue;
            used[pair] = taken[at(c, r)] = taken[at(c2, r2)] = 1;
            search(cell + 1);
            used[pair] = taken[at(c, r)] = taken[at(c2, r2)] = 0;
        }
    };
    search(0);
    return found;
}

std::vector<std::vector<int>> Values(const std::vector<std::int32_t>& numbers, int cols, int rows)
{
    std::vector<std::vector<int>> values(std::size_t(cols + 1), std::vector<int>(std::size_t(rows + 1), 0));
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            values[std::size_t(c)][std::size_t(r)] = numbers[std::size_t((r - 1) * cols + c - 1)];
    return values;
}

} // namespace

class DailyArchiveTest : public QObject {
    Q_OBJECT
private slots:
    void countAgreesWithForEachCovering();
    void whole();
    void pinned_data();
    void pinned();
};

// The flat enumeration counts as ForEachCovering does, on the archive's
// first codes and on boards of several coverings.
void DailyArchiveTest::countAgreesWithForEachCovering()
{
    std::vector<std::string> codes;
    for (int day = 0; day < 20; ++day)
        codes.push_back(DailyArchive().CodeOf(AddDays(D("2026-12-01"), day)).value_or(""));
    codes.push_back("5x4:33434122241424321113");
    codes.push_back("6x5:" + std::string(30, '0'));
    int several = 0;
    for (const std::string& code : codes) {
        TCodeCheck check = ReadCode(code);
        if (!check.Accepted()) {
            // 6 x 5 in plain stripes of its numbers: many coverings.
            check.Cols = 6;
            check.Rows = 5;
            check.Numbers.clear();
            for (int i = 0; i < 30; ++i)
                check.Numbers.push_back(int("111122223333444455555112233445"[i] - '0'));
        }
        for (const int limit : {2, 50}) {
            int plain = 0;
            ForEachCovering(Values(check.Numbers, check.Cols, check.Rows), check.Cols, check.Rows,
                            [&](const Covering&) { return ++plain >= limit; });
            QCOMPARE(CountCoverings(check.Numbers, check.Cols, check.Rows, limit), plain);
            several += plain > 1 ? 1 : 0;
        }
    }
    QVERIFY(several > 0);
}

void DailyArchiveTest::whole()
{
    const TDailyArchive& archive = DailyArchive();
    QVERIFY(archive.First() == D("2026-12-01"));
    QVERIFY(archive.Last() >= D("2036-12-31"));
    QCOMPARE(static_cast<std::int64_t>(archive.Size()), DayNumber(archive.Last()) - DayNumber(archive.First()) + 1);
    std::set<std::string> seen;
    for (TDate date = archive.First(); date <= archive.Last(); date = AddDays(date, 1)) {
        const std::string where = WriteDate(date);
        const std::string code = archive.CodeOf(date).value_or("");
        QVERIFY2(seen.insert(code).second, ("the same code twice, at " + where).c_str());
        const TCodeCheck check = ReadCode(code);
        QVERIFY2(check.Accepted(), where.c_str());
        QCOMPARE(check.Cols, DailyCols);
        QCOMPARE(check.Rows, DailyRows);
        QVERIFY2(CountCoverings(check.Numbers, DailyCols, DailyRows, 2) == 1, where.c_str());
        // The level its rules reach, by the table of the levels.
        QVERIFY2(RateNumbers(DailyCols, DailyRows, check.Numbers).Level == DailyLevel(date), where.c_str());
    }
}

void DailyArchiveTest::pinned_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("code");
    // A date that is there never changes; the Sundays were made anew once,
    // at "Extrem", before anyone played from the archive.
    QTest::newRow("2026-12-01, Tuesday") << "2026-12-01"
                                    << "10x9:589785592624637941866548133851429997364434116727318492381488767314656185753917922257356229";
    QTest::newRow("2026-12-14, Monday") << "2026-12-14"
                                    << "10x9:689859292854245786881142558647322816293131335551464272396778571981169563313992367476449477";
    QTest::newRow("2026-12-17, Thursday") << "2026-12-17"
                                    << "10x9:773936757815491873744918663325179261615414474955887338296961423459824355188866672251223992";
    QTest::newRow("2026-12-19, Saturday") << "2026-12-19"
                                    << "10x9:239888799966212733773384496452547653916546118134398842217948425697121541178369726625537558";
    QTest::newRow("2026-12-20, Sunday") << "2026-12-20"
                                    << "10x9:997161281683519528262363387299614645856897774729741379465555768618123483421494522549183373";
    QTest::newRow("2028-02-29, Tuesday") << "2028-02-29"
                                    << "10x9:746543159766699258373463769242718386758915811894481922121228859775665935253321349477318446";
    QTest::newRow("2031-07-04, Friday") << "2031-07-04"
                                    << "10x9:434697691171169256341873986579587445451229823584523563837528893974486126691117932246775283";
    QTest::newRow("2036-12-31, Wednesday") << "2036-12-31"
                                    << "10x9:315784258138693635256716883415244859168429712167855629772935544428912273736341499917798366";
}

void DailyArchiveTest::pinned()
{
    QFETCH(QString, date);
    QFETCH(QString, code);
    QCOMPARE(QString::fromStdString(DailyArchive().CodeOf(D(qPrintable(date))).value_or("")), code);
}

QTEST_APPLESS_MAIN(DailyArchiveTest)
#include "test_daily_archive.moc"
