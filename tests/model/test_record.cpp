// The record's lines: written and read back, lines of this version as they
// stand in a player's file today, lines a later version may write, and every
// kind of damage, which is skipped and counted, never fatal.

#include <QTest>
#include <string>

#include "model/Record.h"

// Checks the one-line text form of a result in both directions: ResultLine writes it,
// ParseResultLine reads it back or gives nothing, and ReadRecord and AppendedText handle a whole
// text of such lines. Most cases start from one matched pair, the line Today and the value
// TodaysResult(), and derive their variants with Replaced. The data-driven slots fetch the rows
// that the slot of the same name with _data fills in, and TLevel needs its metatype to be a column
// there.
Q_DECLARE_METATYPE(TLevel)

// Told in full when a comparison fails.
char* toString(const TResult& result)
{
    // Qt Test releases the returned text with delete[], so it must be a copy from qstrdup, not a
    // pointer into the temporary string.
    return qstrdup(ResultLine(result).c_str());
}

namespace {
// A line exactly as this version writes it: what later versions must read.
const std::string Today = "when=2026-12-17T18:05:12Z size=10x9 level=sehr-schwer ms=192345 solved=1 hint=0 undo=3";

// The same result as Today, field by field. Change the two together, since the tests compare one
// against the other.
TResult TodaysResult()
{
    TResult result;
    result.When = "2026-12-17T18:05:12Z";
    result.Cols = 10;
    result.Rows = 9;
    result.Level = TLevel::SehrSchwer;
    result.Milliseconds = 192345;
    result.Solved = true;
    result.Hint = false;
    result.Undos = 3;
    return result;
}

// Changes the first match and returns the line unaltered when there is none, so a misspelt pattern
// leaves a valid line.
std::string Replaced(std::string line, const std::string& from, const std::string& to)
{
    const auto at = line.find(from);
    return at == std::string::npos ? line : line.replace(at, from.size(), to);
}
} // namespace

class RecordTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheLine()
    {
        QCOMPARE(ResultLine(TodaysResult()), Today);
        // Solved and Undos are left unset on purpose: the expected solved=0 and undo=0 rest on the
        // defaults of TResult.
        TResult left;
        left.When = "2027-01-02T03:04:05Z";
        left.Cols = 5;
        left.Rows = 4;
        left.Level = TLevel::None;
        left.Milliseconds = 0;
        left.Hint = true;
        QCOMPARE(ResultLine(left), std::string("when=2027-01-02T03:04:05Z size=5x4 level=zufall ms=0 solved=0 hint=1 undo=0"));
    }

    void readsEachLevel_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<TLevel>("level");
        QTest::newRow("zufall") << "zufall" << TLevel::None;
        QTest::newRow("leicht") << "leicht" << TLevel::Leicht;
        QTest::newRow("mittel") << "mittel" << TLevel::Mittel;
        QTest::newRow("schwer") << "schwer" << TLevel::Schwer;
        QTest::newRow("sehr-schwer") << "sehr-schwer" << TLevel::SehrSchwer;
    }
    void readsEachLevel()
    {
        QFETCH(QString, key);
        QFETCH(TLevel, level);
        const auto read = ParseResultLine(Replaced(Today, "sehr-schwer", key.toStdString()));
        // QVERIFY leaves the slot on failure, so the optional is not dereferenced when empty.
        QVERIFY(read);
        QCOMPARE(read->Level, level);
        // And back to the same line.
        QCOMPARE(QString::fromStdString(ResultLine(*read)), QString::fromStdString(Replaced(Today, "sehr-schwer", key.toStdString())));
    }

    // What this version writes today, and what a later one may add to it.
    void readsLinesOfOtherVersions_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("today's line") << QString::fromStdString(Today);
        QTest::newRow("a later field at the end") << QString::fromStdString(Today + " code=10x9:1234");
        QTest::newRow("a later field between") << QString::fromStdString(Replaced(Today, " ms=", " seed=17 ms="));
        QTest::newRow("fields in another order")
            << "undo=3 hint=0 solved=1 ms=192345 level=sehr-schwer size=10x9 when=2026-12-17T18:05:12Z";
        // The carriage return is what remains of a "\r\n" ending once the text is split at the
        // newline.
        QTest::newRow("written on Windows") << QString::fromStdString(Today + "\r");
    }
    void readsLinesOfOtherVersions()
    {
        QFETCH(QString, line);
        const auto read = ParseResultLine(line.toStdString());
        QVERIFY(read);
        QCOMPARE(*read, TodaysResult());
    }

    void skipsMalformedLines_data()
    {
        // Bytes rather than QString, because some rows hold a NUL or bytes that are not valid
        // UTF-8.
        QTest::addColumn<QByteArray>("line");
        const auto row = [](const char* name, const std::string& line) {
            QTest::newRow(name) << QByteArray(line.data(), static_cast<qsizetype>(line.size()));
        };
        // The first 40 characters end in "leve", inside a key and before its equals sign.
        row("cut short", Today.substr(0, 40));
        // Dropping five characters leaves a lone "u" of the undo field at the end.
        row("cut in the middle of a key", Today.substr(0, Today.size() - 5));
        row("no size", Replaced(Today, " size=10x9", ""));
        row("no undo", Replaced(Today, " undo=3", ""));
        row("a key twice", Today + " ms=1");
        row("an unknown level", Replaced(Today, "sehr-schwer", "extrem"));
        row("a size without rows", Replaced(Today, "10x9", "10x"));
        row("a size of 0", Replaced(Today, "10x9", "0x9"));
        row("a huge size", Replaced(Today, "10x9", "1000x9"));
        row("a size of 99 x 99", Replaced(Today, "10x9", "99x99"));
        row("a size of 1 x 1", Replaced(Today, "10x9", "1x1"));
        // Sizes that read have one column more than rows, from 5x4 to 10x9. The next two rows keep
        // that difference but lie one step outside the range.
        row("a square size", Replaced(Today, "10x9", "9x9"));
        row("a size above the six", Replaced(Today, "10x9", "11x10"));
        row("a size below the six", Replaced(Today, "10x9", "4x3"));
        row("rows and columns swapped", Replaced(Today, "10x9", "9x10"));
        row("a negative time", Replaced(Today, "ms=192345", "ms=-5"));
        row("a time with a sign", Replaced(Today, "ms=192345", "ms=+5"));
        row("a time in words", Replaced(Today, "ms=192345", "ms=lang"));
        // A hundred days are 8640000000 ms, and this is a thousand times that.
        row("a time beyond 100 days", Replaced(Today, "ms=192345", "ms=8640000000000"));
        row("a flag of 2", Replaced(Today, "solved=1", "solved=2"));
        row("a flag in words", Replaced(Today, "hint=0", "hint=nein"));
        row("month 13", Replaced(Today, "2026-12-17", "2026-13-17"));
        row("no Z", Replaced(Today, "18:05:12Z", "18:05:12"));
        row("a local time", Replaced(Today, "18:05:12Z", "18:05:12+01:00"));
        row("two spaces", Replaced(Today, " ms=", "  ms="));
        row("a space at the end", Today + " ");
        row("a tab", Replaced(Today, " ms=", "\tms="));
        row("a field without =", Today + " extra");
        row("a field with an empty key", Today + " =1");
        row("a byte outside ASCII", Replaced(Today, "sehr-schwer", "sehr-schw\xc3\xa4r"));
        // The length of 4 keeps the NUL in the string. Without it the literal would end at "ms=",
        // the replacement would change nothing and the line would be valid.
        row("a NUL byte", Replaced(Today, "ms=", std::string("ms=\0", 4)));
        row("garbage", "\x01\x02\x03\xff\xfe");
    }
    void skipsMalformedLines()
    {
        QFETCH(QByteArray, line);
        // The size is passed along because a view built from the pointer alone would stop at the
        // NUL.
        QVERIFY(!ParseResultLine(std::string_view(line.constData(), static_cast<std::size_t>(line.size()))));
    }

    void readsAFileAndCountsWhatItSkips()
    {
        // Differs from today's result in level and solved flag, so the comparisons below also
        // prove the order of the results.
        TResult second = TodaysResult();
        second.Level = TLevel::Leicht;
        second.Solved = false;
        // Seven lines: three good ones, "kaputt" and ms=x as the damaged two, and two empty ones,
        // of which one holds just a carriage return.
        const std::string text = Today + "\n" + "kaputt\n" + "\n" + ResultLine(second) + "\r\n" + "\r\n" +
                                 Replaced(Today, "ms=192345", "ms=x") + "\n" + Today + "\n";
        const TRecord record = ReadRecord(text);
        QCOMPARE(record.Results.size(), std::size_t(3));
        QCOMPARE(record.Results[0], TodaysResult());
        QCOMPARE(record.Results[1], second);
        QCOMPARE(record.Results[2], TodaysResult());
        // Empty lines are no lines; the two damaged ones are counted.
        QCOMPARE(record.Skipped, 2);

        QCOMPARE(ReadRecord("").Results.size(), std::size_t(0));
        QCOMPARE(ReadRecord("").Skipped, 0);
    }

    // The line a crash cut short is lost, never misread; the next line
    // written after it is whole.
    void aCrashLosesOnlyTheLineBeingWritten()
    {
        const std::string whole = Today + "\n";
        // Cut after "undo=" and its first digit of two: the line would read.
        TResult many = TodaysResult();
        many.Undos = 12;
        // The last line now ends in undo=1, a valid value, so the missing newline is the one sign
        // that it was cut.
        const std::string cut = whole + ResultLine(many).substr(0, ResultLine(many).size() - 1);
        TRecord record = ReadRecord(cut);
        QCOMPARE(record.Results.size(), std::size_t(1));
        QCOMPARE(record.Skipped, 1);

        // AppendedText learns from the last character, here '1', that the text does not end whole.
        // A bare newline in front would not do: it would complete undo=1 as a valid line, giving
        // three results and none skipped instead of two and one.
        const std::string after = cut + AppendedText(TodaysResult(), cut.back());
        record = ReadRecord(after);
        QCOMPARE(record.Results.size(), std::size_t(2));
        QCOMPARE(record.Results[1], TodaysResult());
        QCOMPARE(record.Skipped, 1);

        // A record whose text ends whole takes the line as it is.
        QCOMPARE(AppendedText(TodaysResult(), '\n'), whole);
        // A last character of 0 counts as a whole ending too, so nothing is put before the line.
        QCOMPARE(AppendedText(TodaysResult(), 0), whole);
    }
};

// Runs the slots without creating an application object, so they must not depend on an event loop.
QTEST_APPLESS_MAIN(RecordTest)
#include "test_record.moc"
