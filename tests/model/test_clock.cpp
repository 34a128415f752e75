// The clock on its own, against a time source the test moves by hand: it
// runs only while active and not stopped, and a stop holds until the next start.

#include <QTest>
#include <cstdint>

#include "model/Clock.h"

class ClockTest : public QObject {
    Q_OBJECT

    std::int64_t now = 0;

private slots:
    void init() { now = 1'000'000; }

    void runsOnlyWhileActive()
    {
        TClock clock([this] { return now; });
        clock.Start();
        now += 5000;
        // Not yet active: the window has not come up.
        QCOMPARE(clock.Elapsed(), 0);
        clock.SetActive(true);
        now += 2500;
        QCOMPARE(clock.Elapsed(), 2500);
        clock.SetActive(false);
        now += 60'000;
        QCOMPARE(clock.Elapsed(), 2500);
        // Told twice is told once.
        clock.SetActive(false);
        clock.SetActive(true);
        clock.SetActive(true);
        now += 500;
        QCOMPARE(clock.Elapsed(), 3000);
        QVERIFY(clock.Running());
    }

    void stopHoldsUntilTheNextStart()
    {
        TClock clock([this] { return now; });
        clock.SetActive(true);
        clock.Start();
        now += 4000;
        clock.Stop();
        now += 4000;
        QCOMPARE(clock.Elapsed(), 4000);
        QVERIFY(!clock.Running());
        // Going away and coming back does not start it again.
        clock.SetActive(false);
        clock.SetActive(true);
        now += 4000;
        QCOMPARE(clock.Elapsed(), 4000);
        QVERIFY(clock.Stopped());
        // A new puzzle begins at 0:00 and runs at once in an active window.
        clock.Start();
        QCOMPARE(clock.Elapsed(), 0);
        now += 1200;
        QCOMPARE(clock.Elapsed(), 1200);
    }

    void resumesFromASavedTime()
    {
        TClock clock([this] { return now; });
        clock.SetActive(true);
        clock.Start(192'345);
        QCOMPARE(clock.Elapsed(), 192'345);
        now += 655;
        QCOMPARE(clock.Elapsed(), 193'000);
        // A negative saved time is no time.
        clock.Start(-5);
        QCOMPARE(clock.Elapsed(), 0);
    }

    void text_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << "0:00";
        QTest::newRow("a second begun") << qint64(999) << "0:00";
        QTest::newRow("one second") << qint64(1000) << "0:01";
        QTest::newRow("3:12") << qint64(192'345) << "3:12";
        QTest::newRow("under an hour") << qint64(3'599'999) << "59:59";
        QTest::newRow("an hour") << qint64(3'600'000) << "1:00:00";
        QTest::newRow("past an hour") << qint64(3'723'000) << "1:02:03";
        QTest::newRow("a day and more") << qint64(90'061'000) << "25:01:01";
        QTest::newRow("negative") << qint64(-1) << "0:00";
    }
    void text()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(ClockText(milliseconds)), text);
    }
};

QTEST_APPLESS_MAIN(ClockTest)
#include "test_clock.moc"
