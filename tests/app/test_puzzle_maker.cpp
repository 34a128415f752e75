// The next puzzle made ahead on a worker thread: the one made is the one the
// session deals; a change of size or level drops the work in hand; the
// worker stands still while the window is minimised; and a session that ends
// while the worker is in the middle of a puzzle ends it and leaves no thread.

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "CountingRandom.h"
#include "app/PuzzleMaker.h"
#include "app/Session.h"

Q_DECLARE_METATYPE(TLevel)

namespace {
constexpr int MadeWithin = 900000; // ms: generous for the slowest machine under the sanitizers, beside other tests

using TKind = TPuzzleMaker::TKind;

// The numbers of a made board, row by row, as the game's position lists them.
std::vector<std::int32_t> NumbersOf(const TPuzzleMaker::TMade& made)
{
    std::vector<std::int32_t> numbers;
    for (std::int32_t r = 1; r <= made.Kind.Rows; ++r)
        for (std::int32_t c = 1; c <= made.Kind.Rows + 1; ++c)
            numbers.push_back(made.Board[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)].Value);
    return numbers;
}

// The other cell of each cell's domino on a made board, by the board's own
// directions: H covers the cell to the right, V the cell below.
std::vector<std::pair<int, int>> TilingOf(const TPuzzleMaker::TMade& made)
{
    std::vector<std::pair<int, int>> dominoes;
    for (std::int32_t c = 1; c <= made.Kind.Rows + 1; ++c)
        for (std::int32_t r = 1; r <= made.Kind.Rows; ++r) {
            const TCell& cell = made.Board[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            if (cell.DominoNo > 0 && (cell.Dir == 'H' || cell.Dir == 'V'))
                dominoes.emplace_back((r - 1) * (made.Kind.Rows + 1) + c - 1,
                                      cell.Dir == 'H' ? (r - 1) * (made.Kind.Rows + 1) + c : r * (made.Kind.Rows + 1) + c - 1);
        }
    std::sort(dominoes.begin(), dominoes.end());
    return dominoes;
}

std::vector<std::pair<int, int>> TilingOf(const TPuzzleData& puzzle)
{
    const int cols = puzzle.Rows + 1;
    std::vector<std::pair<int, int>> dominoes;
    for (const TPlacement& domino : puzzle.Tiling) {
        const int a = (domino.Anchor.Row - 1) * cols + domino.Anchor.Col - 1;
        const int b = (domino.Partner.Row - 1) * cols + domino.Partner.Col - 1;
        dominoes.emplace_back(std::min(a, b), std::max(a, b));
    }
    std::sort(dominoes.begin(), dominoes.end());
    return dominoes;
}

// The kinds the worker said it made, heard on the test's thread.
struct MadeKinds {
    std::vector<TKind> kinds;
    explicit MadeKinds(TPuzzleMaker& maker)
    {
        QObject::connect(
            &maker, &TPuzzleMaker::Made, &maker,
            [this](int rows, int level) { kinds.push_back({rows, static_cast<TLevel>(level)}); }, Qt::QueuedConnection);
    }
};

// The threads of this process named as the worker names its own (Linux).
int MakerThreads()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "PuzzleMaker")
            ++count;
    }
    return count;
}
} // namespace

class PuzzleMakerTest : public QObject {
    Q_OBJECT
private slots:
    // Made ahead at the chosen size and level while the last deal is played,
    // and dealt as it was made: its numbers and its tiling, the set laid out
    // for it, with nothing laid.
    void theMadePuzzleIsTheOneDealt_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<TLevel>("level");
        QTest::newRow("5 x 4 Leicht") << 4 << TLevel::Leicht;
        QTest::newRow("8 x 7 Schwer") << 7 << TLevel::Schwer;
        QTest::newRow("10 x 9 Sehr schwer") << 9 << TLevel::SehrSchwer;
        QTest::newRow("10 x 9 Extrem") << 9 << TLevel::Extrem;
    }
    void theMadePuzzleIsTheOneDealt()
    {
        QFETCH(int, rows);
        QFETCH(TLevel, level);
        CountingRandom random(11);
        TSession session(random);
        // The first game at another level, so that the one made ahead is the
        // only puzzle of this kind there is.
        session.StartFirst([rows](TGame& game) { game.NewGame(rows, TLevel::None); });
        session.MakeAhead(7);
        MadeKinds made(*session.Maker());
        session.Maker()->Want({rows, level});
        QTRY_VERIFY_WITH_TIMEOUT(!made.kinds.empty(), MadeWithin);
        QVERIFY(made.kinds.front() == (TKind{rows, level}));
        const std::optional<TPuzzleMaker::TMade> ahead = session.Maker()->Peek();
        QVERIFY(ahead);
        QVERIFY(ahead->Kind == (TKind{rows, level}));

        QVERIFY(session.Choose({rows, level}));
        const TPosition& position = session.Game().Position();
        QCOMPARE(position.Rows, rows);
        QCOMPARE(position.Numbers, NumbersOf(*ahead));
        QCOMPARE(TilingOf(session.Game().Puzzle()), TilingOf(*ahead));
        QCOMPARE(session.Game().Placed(), 0);
        QCOMPARE(session.Game().Level(), level);
        // Handed over once: the next one made is another puzzle.
        const std::optional<TPuzzleMaker::TMade> next = session.Maker()->Peek();
        QVERIFY(!next || NumbersOf(*next) != NumbersOf(*ahead));
    }

    // A change of size or level while the worker is at a puzzle drops it:
    // the next made is of the new choice, and the old kind is never handed
    // over, nor dealt.
    void aChangeOfChoiceDropsTheWork_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<TLevel>("level");
        QTest::addColumn<int>("newRows");
        QTest::addColumn<TLevel>("newLevel");
        // "Extrem" takes seconds: the change comes while it is being made.
        QTest::newRow("another level") << 9 << TLevel::Extrem << 9 << TLevel::Leicht;
        QTest::newRow("another size and level") << 9 << TLevel::Extrem << 6 << TLevel::Mittel;
        QTest::newRow("another size") << 7 << TLevel::SehrSchwer << 9 << TLevel::SehrSchwer;
    }
    void aChangeOfChoiceDropsTheWork()
    {
        QFETCH(int, rows);
        QFETCH(TLevel, level);
        QFETCH(int, newRows);
        QFETCH(TLevel, newLevel);
        CountingRandom random(12);
        TSession session(random);
        session.StartFirst({});
        session.MakeAhead(8);
        // Heard on the worker's thread as it tells: each with whether the
        // change had been made when it was told.
        std::mutex heard;
        std::vector<std::pair<TKind, bool>> told;
        bool changed = false;
        QObject::connect(
            session.Maker(), &TPuzzleMaker::Made, session.Maker(),
            [&](int r, int l) {
                const std::lock_guard lock(heard);
                told.push_back({{r, static_cast<TLevel>(l)}, changed});
            },
            Qt::DirectConnection);
        session.Maker()->Want({rows, level});
        QVERIFY(session.Choose({newRows, newLevel}));
        {
            const std::lock_guard lock(heard);
            changed = true;
        }
        const TKind now{newRows, newLevel};
        QTRY_VERIFY_WITH_TIMEOUT(session.Maker()->Peek() && session.Maker()->Peek()->Kind == now, MadeWithin);
        {
            const std::lock_guard lock(heard);
            for (const auto& [kind, after] : told)
                QVERIFY(!after || kind == now);
        }
        QVERIFY(!session.Maker()->Take({rows, level}));
        // The ready one of the new choice stays for it.
        QVERIFY(session.Maker()->Peek());
        // Nothing is told to the gone recorder while the session goes: the
        // worker tells under its lock, which Peek waits for.
        QObject::disconnect(session.Maker(), &TPuzzleMaker::Made, session.Maker(), nullptr);
        session.Maker()->Peek();
    }

    // Minimised, the window's worker makes nothing; shown again, it goes on.
    void aMinimisedWindowStopsTheWorker()
    {
        TPuzzleMaker maker(9);
        QWidget window;
        window.show();
        maker.Watch(window);
        window.showMinimized();
        MadeKinds made(maker);
        maker.Want({4, TLevel::Leicht});
        // A 5 x 4 Leicht puzzle takes well under a millisecond: a worker that
        // went on would have made one many times over.
        QTest::qWait(1500);
        QVERIFY(made.kinds.empty());
        QVERIFY(!maker.Peek());
        window.showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(!made.kinds.empty(), MadeWithin);
        QVERIFY(maker.Peek());
    }

    // A session that ends while its worker is in the middle of a slow
    // puzzle stops it at its next step and leaves no thread behind (under
    // the sanitizers: nothing leaked, nothing touched after it went).
    void endingMidWorkLeavesNoThread()
    {
#ifndef Q_OS_LINUX
        QSKIP("the threads are counted by their names under /proc");
#endif
        // The earlier cases' workers are gone.
        QTRY_COMPARE(MakerThreads(), 0);
        auto random = std::make_unique<CountingRandom>(13);
        auto session = std::make_unique<TSession>(*random);
        session->StartFirst({});
        session->MakeAhead(10);
        session->Maker()->Want({9, TLevel::Extrem});
        QTRY_COMPARE(MakerThreads(), 1);
        QTest::qWait(300);
        session.reset();
        // The system takes the ended thread's entry away a moment after it returns.
        QTRY_COMPARE(MakerThreads(), 0);
    }
};

QTEST_MAIN(PuzzleMakerTest)
#include "test_puzzle_maker.moc"
