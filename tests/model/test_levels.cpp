// The table of the levels: every rule in exactly one level, the keys found
// again, and the order the rating and the generator walk.

#include <QTest>


#include "model/Levels.h"

// Checks the level table from both ends, looking up a level by rule and by key, then walking to
// its neighbours. Qt Test runs a slot once for each row that its _data slot fills. The expected
// values are written out by hand, so a change to the table must be repeated here. Both enums
// travel through test columns, which is why they are declared as meta types before addColumn and
// QFETCH use them.
Q_DECLARE_METATYPE(TRule)
Q_DECLARE_METATYPE(TLevel)

class LevelsTest : public QObject {
    Q_OBJECT
private slots:
    void ruleBelongsToOneLevel_data()
    {
        QTest::addColumn<TRule>("rule");
        QTest::addColumn<TLevel>("level");
        QTest::newRow("cell single") << TRule::CellSingle << TLevel::Leicht;
        QTest::newRow("pair single") << TRule::PairSingle << TLevel::Leicht;
        QTest::newRow("pair covers cell") << TRule::PairCoversCell << TLevel::Mittel;
        QTest::newRow("cell uses pair") << TRule::CellUsesPair << TLevel::Mittel;
        QTest::newRow("parity") << TRule::Parity << TLevel::Schwer;
        QTest::newRow("set") << TRule::Set << TLevel::Schwer;
        QTest::newRow("assumption") << TRule::Assumption << TLevel::SehrSchwer;
        QTest::newRow("deep assumption") << TRule::DeepAssumption << TLevel::Extrem;
        QTest::newRow("none") << TRule::None << TLevel::None;
    }
    // LevelOf gives one answer even if a rule were entered under two levels, so the table itself
    // is counted as well.
    void ruleBelongsToOneLevel()
    {
        QFETCH(TRule, rule);
        QFETCH(TLevel, level);
        QCOMPARE(LevelOf(rule), level);
        int owners = 0;
        for (const TLevelInfo& info : LevelTable)
            for (const TRule own : info.Rules)
                owners += own == rule ? 1 : 0;
        // None also marks a level without rules, as in the table's first entry, so it is exempt
        // from the count.
        if (rule != TRule::None)
            QCOMPARE(owners, 1);
    }

    void keysAndOrder_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<TLevel>("level");
        QTest::addColumn<TLevel>("below");
        QTest::addColumn<TLevel>("above");
        // None is both the start and the end of the walk: going up from it gives Leicht, going up
        // from Extrem gives None again, and going down from None stays there.
        QTest::newRow("zufall") << "zufall" << "Zufall" << TLevel::None << TLevel::None << TLevel::Leicht;
        QTest::newRow("leicht") << "leicht" << "Leicht" << TLevel::Leicht << TLevel::None << TLevel::Mittel;
        QTest::newRow("mittel") << "mittel" << "Mittel" << TLevel::Mittel << TLevel::Leicht << TLevel::Schwer;
        QTest::newRow("schwer") << "schwer" << "Schwer" << TLevel::Schwer << TLevel::Mittel << TLevel::SehrSchwer;
        QTest::newRow("sehr-schwer") << "sehr-schwer" << "Sehr schwer" << TLevel::SehrSchwer << TLevel::Schwer
                                     << TLevel::Extrem;
        QTest::newRow("extrem") << "extrem" << "Extrem" << TLevel::Extrem << TLevel::SehrSchwer << TLevel::None;
    }
    void keysAndOrder()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(TLevel, level);
        QFETCH(TLevel, below);
        QFETCH(TLevel, above);
        const TLevelInfo* info = LevelOfKey(key.toStdString());
        // A failed QVERIFY leaves the slot, so a null result is not dereferenced below.
        QVERIFY(info);
        QCOMPARE(info->Id, level);
        QCOMPARE(QString::fromUtf8(info->Name), name);
        // Compares addresses: both lookups must return the very same entry, not an equal copy.
        QCOMPARE(&LevelInfo(level), info);
        QCOMPARE(LevelBelow(level), below);
        QCOMPARE(LevelAbove(level), above);
    }

    // Keys match exactly: a capital letter, or a blank in place of the hyphen, gives null.
    void unknownKey()
    {
        QVERIFY(!LevelOfKey("Leicht"));
        QVERIFY(!LevelOfKey(""));
        QVERIFY(!LevelOfKey("sehr schwer"));
    }

    // Only "Zufall" has no rules; the rated levels start with the singles.
    void ruledLevels()
    {
        QCOMPARE(RuledLevels.size(), LevelTable.size() - 1);
        QCOMPARE(RuledLevels.front().Id, TLevel::Leicht);
        QCOMPARE(RuledLevels.back().Id, TLevel::Extrem);
        for (const TLevelInfo& info : RuledLevels)
            QVERIFY(info.Rules[0] != TRule::None);
        QCOMPARE(LevelTable.front().Rules[0], TRule::None);
    }
};

QTEST_APPLESS_MAIN(LevelsTest)
#include "test_levels.moc"
