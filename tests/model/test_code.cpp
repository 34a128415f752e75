// Reading, checking and writing a puzzle's code.

#include <QTest>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CodeFixtures.h"
#include "AllCompletions.h"
#include "CoveringCheck.h"
#include "model/Code.h"

// Runs typed codes through ReadCode and compares the result with what the tables say. Accepted
// codes must come back with size, numbers and a covering that IsCovering confirms, and WriteCode
// must turn them into the plain spelling again. Refused codes must give the listed fault with the
// listed details, and no numbers or covering. The last two tests set ReadCode's view of coverings
// against ForEachCovering, an enumeration kept apart from it, which reads the board in the form
// Grid builds.
Q_DECLARE_METATYPE(TCodeFault)
Q_DECLARE_METATYPE(std::string)

namespace {

std::vector<std::vector<int>> Grid(const std::vector<std::int32_t>& numbers, int cols, int rows)
{
    // Indexed by column first, then row, both from 1, with a border of zeros on all four sides.
    // With 5 columns, column 2 of row 3 takes numbers[(3 - 1) * 5 + 1], the twelfth entry. The
    // list must hold at least cols * rows numbers, since the copy does not check its length.
    std::vector<std::vector<int>> values(static_cast<std::size_t>(cols + 2), std::vector<int>(static_cast<std::size_t>(rows + 2), 0));
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            values[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] =
                numbers[static_cast<std::size_t>((r - 1) * cols + (c - 1))];
    return values;
}

std::string Digits(int count, char digit = '1')
{
    return std::string(static_cast<std::size_t>(count), digit);
}

} // namespace

class CodeTest : public QObject {
    Q_OBJECT

private slots:
    void accepted_data()
    {
        QTest::addColumn<std::string>("typed");
        QTest::addColumn<std::string>("code");
        for (const std::string& code : ValidCodes)
            QTest::newRow(code.substr(0, code.find(':')).c_str()) << code << code;
        // The rows below respell the first code by hand, so it has to stay a 5 x 4 one with
        // exactly the digits typed out under "blanks everywhere"; another code at the front of
        // ValidCodes breaks them.
        const std::string& small = ValidCodes.front();
        QTest::newRow("capital X") << "5X4" + small.substr(3) << small;
        QTest::newRow("blanks everywhere") << std::string(" 5 x\t4 :\n3343 4122\r\n2414 2432 1113 \n") << small;
        QTest::newRow("line break in the size") << "5\nx\n4\n:\n" + small.substr(4) << small;
    }
    void accepted()
    {
        QFETCH(std::string, typed);
        QFETCH(std::string, code);
        const TCodeCheck check = ReadCode(typed);
        QCOMPARE(check.Fault, TCodeFault::None);
        QVERIFY(check.Accepted());
        const std::size_t x = code.find('x');
        const int cols = std::stoi(code.substr(0, x));
        // std::stoi stops at the colon, so the rest of the code need not be cut off first.
        const int rows = std::stoi(code.substr(x + 1));
        QCOMPARE(check.Cols, cols);
        QCOMPARE(check.Rows, rows);
        std::vector<std::int32_t> numbers;
        for (const char c : code.substr(code.find(':') + 1))
            numbers.push_back(c - '0');
        QCOMPARE(check.Numbers, numbers);
        QVERIFY(IsCovering(check.Covering, numbers, cols, rows));
        // Compared with the plain code, not with what was typed: capital X, blanks and line breaks
        // must be gone after a round trip.
        QCOMPARE(WriteCode(cols, rows, check.Numbers), code);
    }

    void refused_data()
    {
        QTest::addColumn<std::string>("code");
        QTest::addColumn<TCodeFault>("fault");
        // Cols, Rows, Character, Expected, Found, Digit, Position, Number, as far as the fault has them.
        QTest::addColumn<QList<int>>("numbers");
        // Cutting four characters fits only a size of one digit by one digit, so the second valid
        // code must stay the 6 x 5 one.
        const std::string body = ValidCodes[1].substr(4); // the 30 digits of a 6 x 5 puzzle
        QTest::newRow("empty") << std::string() << TCodeFault::Empty << QList<int>{};
        QTest::newRow("blanks only") << std::string(" \t\r\n ") << TCodeFault::Empty << QList<int>{};
        // An empty list compares nothing but the fault, so this row leaves open what the size
        // fields hold.
        QTest::newRow("100 kB") << "6x5:" + Digits(100 * 1024) << TCodeFault::TooLong << QList<int>{};
        QTest::newRow("digits only") << body << TCodeFault::NoSize << QList<int>{};
        QTest::newRow("no colon") << "6x5" + body << TCodeFault::NoSize << QList<int>{};
        QTest::newRow("no rows") << "6x:" + body << TCodeFault::NoSize << QList<int>{};
        QTest::newRow("other letter") << "6y5:" + body << TCodeFault::NoSize << QList<int>{};
        QTest::newRow("7 x 7") << "7x7:" + Digits(49) << TCodeFault::SizeNotOffered << QList<int>{7, 7};
        QTest::newRow("5 x 5") << "5x5:" + Digits(25) << TCodeFault::SizeNotOffered << QList<int>{5, 5};
        QTest::newRow("11 x 10") << "11x10:" + Digits(110) << TCodeFault::SizeNotOffered << QList<int>{11, 10};
        QTest::newRow("0 x 0") << std::string("0x0:") << TCodeFault::SizeNotOffered << QList<int>{0, 0};
        // Both sides come back as 9999, even the second, which would not fit into 32 bits: an
        // oversized number is capped instead of overflowing.
        QTest::newRow("huge size") << std::string("123456789x99999999999:1") << TCodeFault::SizeNotOffered
                                   << QList<int>{9999, 9999};
        QTest::newRow("letter") << "6x5:" + body.substr(0, 7) + "a" + body.substr(8) << TCodeFault::BadCharacter
                                << QList<int>{6, 5, 'a'};
        // Put in between the digits, not in place of one: all 30 digits are still there, and the
        // character alone is at fault.
        QTest::newRow("control byte") << "6x5:" + body.substr(0, 3) + "\x07" + body.substr(3) << TCodeFault::BadCharacter
                                      << QList<int>{6, 5, 7};
        // Built with a count, because a literal "\0" would be taken as an empty C string and add
        // nothing.
        QTest::newRow("NUL byte") << "6x5:" + body.substr(0, 3) + std::string(1, '\0') + body.substr(3)
                                  << TCodeFault::BadCharacter << QList<int>{6, 5, 0};
        // Arabic-Indic three and fullwidth three: digits to Unicode, not to the code.
        QTest::newRow("Arabic-Indic digit") << "6x5:" + body.substr(1) + "\xd9\xa3" << TCodeFault::BadCharacter
                                            << QList<int>{6, 5, 0x663};
        QTest::newRow("fullwidth digit") << "6x5:\xef\xbc\x93" + body.substr(1) << TCodeFault::BadCharacter
                                         << QList<int>{6, 5, 0xFF13};
        // The first byte of a two-byte sequence with nothing after it is reported as U+FFFD, the
        // replacement character. Only 29 digits are left here, yet the bad character is named
        // before the count.
        QTest::newRow("broken UTF-8") << "6x5:" + body.substr(1) + "\xd9" << TCodeFault::BadCharacter
                                      << QList<int>{6, 5, 0xFFFD};
        QTest::newRow("second colon") << "6x5::" + body << TCodeFault::BadCharacter << QList<int>{6, 5, ':'};
        QTest::newRow("29 digits") << "6x5:" + body.substr(1) << TCodeFault::DigitCount << QList<int>{6, 5, 0, 30, 29};
        QTest::newRow("31 digits") << "6x5:" + body + "1" << TCodeFault::DigitCount << QList<int>{6, 5, 0, 30, 31};
        QTest::newRow("no digits") << std::string("10x9:") << TCodeFault::DigitCount << QList<int>{10, 9, 0, 90, 0};
        // Positions count from 1 among the digits: the 0 stands at index 11 and is reported as 12.
        QTest::newRow("a 0") << "6x5:" + body.substr(0, 11) + "0" + body.substr(12) << TCodeFault::DigitRange
                             << QList<int>{6, 5, 0, 0, 0, 0, 12};
        QTest::newRow("a 6 on 6 x 5") << "6x5:" + body.substr(0, 29) + "6" << TCodeFault::DigitRange
                                      << QList<int>{6, 5, 0, 0, 0, 6, 30};
        // One 2 made a 3: the 3 comes once too often, and the 2 once too seldom.
        std::string counted = body;
        // On 6 x 5 the numbers 1 to 5 come 30 / 5 = 6 times each. After the change there are five
        // 2s and seven 3s, and the fault names the 2, the lower of the two wrong numbers.
        counted[counted.find('2')] = '3';
        QTest::newRow("one digit changed") << "6x5:" + counted << TCodeFault::NumberCount
                                           << QList<int>{6, 5, 0, 6, 5, 0, 0, 2};
        QTest::newRow("all ones") << "6x5:" + Digits(30) << TCodeFault::NumberCount << QList<int>{6, 5, 0, 6, 30, 0, 0, 1};
        QTest::newRow("no covering") << UncoverableCode << TCodeFault::NoCovering << QList<int>{5, 4};
    }
    void refused()
    {
        QFETCH(std::string, code);
        QFETCH(TCodeFault, fault);
        QFETCH(QList<int>, numbers);
        const TCodeCheck check = ReadCode(code);
        QCOMPARE(check.Fault, fault);
        QVERIFY(!check.Accepted());
        QVERIFY(check.Numbers.empty());
        QVERIFY(check.Covering.empty());
        // The order must match the one given for the "numbers" column, as the values are compared
        // by place alone.
        const QList<int> read{check.Cols, check.Rows, static_cast<int>(check.Character), check.Expected, check.Found,
                              check.Digit, check.Position, check.Number};
        // Only as many values as the row lists are compared, so a row can stop after the last
        // detail its fault has.
        QCOMPARE(read.mid(0, numbers.size()), numbers);
    }

    // The fixture has no covering by the plain enumeration; each number still
    // comes as often as in the set, so only the search refuses it.
    void uncoverableFixture()
    {
        std::vector<std::int32_t> numbers;
        for (const char c : UncoverableCode.substr(4))
            numbers.push_back(c - '0');
        int found = 0;
        // Counts the first covering it is handed and answers true at once, as one is enough to
        // fail the test.
        ForEachCovering(Grid(numbers, 5, 4), 5, 4, [&](const Covering&) { return ++found > 0; });
        QCOMPARE(found, 0);
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(static_cast<int>(std::count(numbers.begin(), numbers.end(), n)), 5);
    }

    // The covering of an accepted code is one the plain enumeration also finds.
    void coveringIsAmongTheEnumerated()
    {
        const TCodeCheck check = ReadCode(ValidCodes[1]);
        QVERIFY(check.Accepted());
        std::set<std::pair<int, int>> mine;
        // Cells are numbered from 1 along the rows, so row 2, column 3 of the six columns is 9.
        // The sets make the order of the dominoes irrelevant, but within a pair both sides must
        // name the same cell first.
        for (const TPlacement& p : check.Covering)
            mine.insert({(p.Anchor.Row - 1) * 6 + p.Anchor.Col, (p.Partner.Row - 1) * 6 + p.Partner.Col});
        bool seen = false;
        ForEachCovering(Grid(check.Numbers, 6, 5), 6, 5, [&](const Covering& covering) {
            std::set<std::pair<int, int>> theirs;
            for (const Placement& p : covering)
                theirs.insert({(p.r1 - 1) * 6 + p.c1, (p.r2 - 1) * 6 + p.c2});
            // Overwritten with each covering, so a match lasts only because the true returned for
            // it ends the enumeration.
            seen = theirs == mine;
            return seen;
        });
        QVERIFY(seen);
    }
};

QTEST_APPLESS_MAIN(CodeTest)
#include "test_code.moc"
