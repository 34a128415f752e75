// Domino labels, the search of a list by label, the sorted listing of the set,
// and the list tag that names a domino's anchor cell (the lists' own, in the view).

#include <QtTest>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "ModelSupport.h"
#include "ui/lists/ListEntries.h"

using support::Shape;

namespace {

std::vector<TDomino> ToSet(const QList<QPoint>& pairs)
{
    std::vector<TDomino> set;
    for (const QPoint& pair : pairs)
        set.push_back({pair.x(), pair.y()});
    return set;
}

std::vector<std::string> ToEntries(const QStringList& texts)
{
    std::vector<std::string> entries;
    for (const QString& text : texts)
        entries.push_back(text.toStdString());
    return entries;
}

} // namespace

class LabelsTest : public QObject {
    Q_OBJECT

private slots:
    void dominoLabel_data();
    void dominoLabel();
    void labelsOfGameValues();
    void labelsBeyondTheGame_data();
    void labelsBeyondTheGame();
    void labelsOfTwoDigits();
    void findLabel_data();
    void findLabel();
    void sortDominoes_data();
    void sortDominoes();
    void fillDominoList_data();
    void fillDominoList();
    void listOfDealtSet_data();
    void listOfDealtSet();
    void listTag_data();
    void listTag();
    void listTagRoundTrip();
    void availableEntries();
    void usedEntries();
    void spokenLabel_data();
    void spokenLabel();
    void parseLabel_data();
    void parseLabel();
};

void LabelsTest::dominoLabel_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("label");
    QTest::newRow("1, 3") << 1 << 3 << " 3 -  1";
    QTest::newRow("3, 1") << 3 << 1 << " 3 -  1";
    QTest::newRow("double") << 5 << 5 << " 5 -  5";
    QTest::newRow("9, 2") << 9 << 2 << " 9 -  2";
    QTest::newRow("two digits fill the field") << 10 << 2 << "10 -  2";
    QTest::newRow("two digits second") << 2 << 10 << "10 -  2";
    QTest::newRow("three digits are written in full") << 123 << 4 << "123 -  4";
    QTest::newRow("signed comparison") << -3 << 2 << " 2 - -3";
}

void LabelsTest::dominoLabel()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, label);
    QCOMPARE(QString::fromStdString(DominoLabel(a, b)), label);
}

// Every label of the game: seven characters, blank before each digit, two
// blanks after the hyphen, the larger value first whatever the order.
void LabelsTest::labelsOfGameValues()
{
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) {
            const std::string label = DominoLabel(a, b);
            const std::string expected{' ', char('0' + std::max(a, b)), ' ', '-', ' ', ' ', char('0' + std::min(a, b))};
            QCOMPARE(label, expected);
            QCOMPARE(label.size(), std::size_t(7));
        }
    }
}

// Beyond the game's values, each field is the decimal value right-aligned in
// two characters, wider values written in full, a minus sign counting as a
// character: written out by hand at the edges of one, two and three digits
// and of the sign, on both sides of the hyphen and in either order.
void LabelsTest::labelsBeyondTheGame_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("label");
    QTest::newRow("0, 0") << 0 << 0 << " 0 -  0";
    QTest::newRow("1, 0") << 1 << 0 << " 1 -  0";
    QTest::newRow("0, 9") << 0 << 9 << " 9 -  0";
    QTest::newRow("10, 9") << 10 << 9 << "10 -  9";
    QTest::newRow("10, 10") << 10 << 10 << "10 - 10";
    QTest::newRow("11, 10") << 10 << 11 << "11 - 10";
    QTest::newRow("99, 0") << 99 << 0 << "99 -  0";
    QTest::newRow("99, 98") << 98 << 99 << "99 - 98";
    QTest::newRow("99, 99") << 99 << 99 << "99 - 99";
    QTest::newRow("100, 0") << 100 << 0 << "100 -  0";
    QTest::newRow("100, 9") << 9 << 100 << "100 -  9";
    QTest::newRow("100, 99") << 100 << 99 << "100 - 99";
    QTest::newRow("100, 100") << 100 << 100 << "100 - 100";
    QTest::newRow("120, 110") << 110 << 120 << "120 - 110";
    QTest::newRow("0, -1") << -1 << 0 << " 0 - -1";
    QTest::newRow("-1, -1") << -1 << -1 << "-1 - -1";
    QTest::newRow("9, -9") << 9 << -9 << " 9 - -9";
    QTest::newRow("10, -1") << -1 << 10 << "10 - -1";
    QTest::newRow("99, -9") << 99 << -9 << "99 - -9";
    QTest::newRow("5, -10") << 5 << -10 << " 5 - -10";
    QTest::newRow("-9, -10") << -10 << -9 << "-9 - -10";
    QTest::newRow("-10, -12") << -12 << -10 << "-10 - -12";
    QTest::newRow("120, -12") << 120 << -12 << "120 - -12";
    QTest::newRow("100, -1") << -1 << 100 << "100 - -1";
}

void LabelsTest::labelsBeyondTheGame()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, label);
    QCOMPARE(QString::fromStdString(DominoLabel(a, b)), label);
}

// Every pair of values up to two digits, each field built by the rule above:
// a blank before a single digit.
void LabelsTest::labelsOfTwoDigits()
{
    const auto field = [](int value) { return (value < 10 ? std::string(" ") : std::string()) + std::to_string(value); };
    for (int a = 0; a <= 99; ++a)
        for (int b = 0; b <= 99; ++b)
            QCOMPARE(DominoLabel(a, b), field(std::max(a, b)) + " - " + field(std::min(a, b)));
}

void LabelsTest::findLabel_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("index");
    QTest::newRow("first of two after a blank entry")
        << QStringList{" ", " 2 -  1", " 2 -  1"} << " 2 -  1" << true << 1;
    QTest::newRow("entry longer than the label")
        << QStringList{" 3 -  1", " 2 -  1 and more"} << " 2 -  1" << true << 1;
    QTest::newRow("match in the last entry")
        << QStringList{" 1 -  1", " 2 -  2", " 2 -  1"} << " 2 -  1" << true << 2;
    QTest::newRow("empty label matches the first entry")
        << QStringList{" 4 -  4", " 2 -  1"} << "" << true << 0;
    QTest::newRow("empty label, empty list") << QStringList{} << "" << false << -1;
    QTest::newRow("empty list") << QStringList{} << " 2 -  1" << false << -1;
    QTest::newRow("shorter entries never match, prefixes of the label included")
        << QStringList{" ", "", " 2 - ", " 2 -  "} << " 2 -  1" << false << -1;
    QTest::newRow("label inside an entry but not at its start")
        << QStringList{"x 2 -  1", "  2 -  1"} << " 2 -  1" << false << -1;
    QTest::newRow("differs in the last character")
        << QStringList{" 2 -  2", " 1 -  1"} << " 2 -  1" << false << -1;
}

// The first entry that begins with the label wins; on no match the index is
// -1 whatever it held before.
void LabelsTest::findLabel()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, label);
    QFETCH(bool, found);
    QFETCH(int, index);
    const MemoryList list(ToEntries(entries));
    int position = 42;
    QCOMPARE(FindLabel(list, label.toStdString(), position), found);
    QCOMPARE(position, index);
}

void LabelsTest::sortDominoes_data()
{
    QTest::addColumn<QList<QPoint>>("set");
    QTest::addColumn<QList<QPoint>>("sorted");
    QTest::newRow("by the first value") << QList<QPoint>{{2, 1}, {1, 1}} << QList<QPoint>{{1, 1}, {2, 1}};
    QTest::newRow("then by the second") << QList<QPoint>{{3, 2}, {3, 1}} << QList<QPoint>{{3, 1}, {3, 2}};
    QTest::newRow("first value before second")
        << QList<QPoint>{{2, 1}, {2, 1}, {1, 2}} << QList<QPoint>{{1, 2}, {2, 1}, {2, 1}};
    QTest::newRow("full 5 x 4 set reversed")
        << QList<QPoint>{{4, 4}, {4, 3}, {4, 2}, {4, 1}, {3, 3}, {3, 2}, {3, 1}, {2, 2}, {2, 1}, {1, 1}}
        << QList<QPoint>{{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}, {4, 4}};
    QTest::newRow("signed values") << QList<QPoint>{{0, 0}, {-1, 5}, {-2, 7}} << QList<QPoint>{{-2, 7}, {-1, 5}, {0, 0}};
    QTest::newRow("one domino") << QList<QPoint>{{3, 1}} << QList<QPoint>{{3, 1}};
    QTest::newRow("empty") << QList<QPoint>{} << QList<QPoint>{};
}

void LabelsTest::sortDominoes()
{
    QFETCH(QList<QPoint>, set);
    QFETCH(QList<QPoint>, sorted);
    std::vector<TDomino> dominoes = ToSet(set);
    SortDominoes(dominoes);
    QCOMPARE(dominoes, ToSet(sorted));
}

void LabelsTest::fillDominoList_data()
{
    QTest::addColumn<QList<QPoint>>("set");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<QPoint>>("normalised");
    QTest::newRow("shuffled 5 x 4 set, some stored smaller first")
        << QList<QPoint>{{1, 4}, {3, 3}, {1, 2}, {3, 1}, {4, 4}, {2, 4}, {2, 3}, {1, 1}, {3, 4}, {2, 2}}
        << QStringList{" 1 -  1", " 2 -  1", " 2 -  2", " 3 -  1", " 3 -  2",
                       " 3 -  3", " 4 -  1", " 4 -  2", " 4 -  3", " 4 -  4"}
        << QList<QPoint>{{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}, {4, 4}};
    QTest::newRow("empty set") << QList<QPoint>{} << QStringList{} << QList<QPoint>{};
}

// The set leaves normalised and sorted, and the list, emptied first, shows it
// in that order.
void LabelsTest::fillDominoList()
{
    QFETCH(QList<QPoint>, set);
    QFETCH(QStringList, labels);
    QFETCH(QList<QPoint>, normalised);
    ClockRandom random(1);
    TPuzzle puzzle(random);
    puzzle.Dominoes = ToSet(set);
    MemoryList list({"left over", " "});

    puzzle.SortSet();
    FillDominoList(puzzle.Dominoes, list);

    QCOMPARE(list.Entries(), ToEntries(labels));
    QCOMPARE(puzzle.Dominoes, ToSet(normalised));
}

void LabelsTest::listOfDealtSet_data()
{
    QTest::addColumn<int>("rows");
    for (int rows = 4; rows <= 9; ++rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 x %2").arg(rows + 1).arg(rows))) << rows;
}

// After a real deal the list depends only on the size: the same for two
// deals, in plain byte order (the order the sorted used list keeps), each
// label found at its own position.
void LabelsTest::listOfDealtSet()
{
    QFETCH(int, rows);
    std::vector<std::vector<std::string>> lists;
    for (std::uint32_t seed : {3u, 8u}) {
        ClockRandom random(seed);
        TPuzzle puzzle(random);
        Shape(puzzle, rows);
        QVERIFY(puzzle.PlaceDominoes(1, 0, 1));
        puzzle.DealNumbers();
        MemoryList list;
        puzzle.SortSet();
        FillDominoList(puzzle.Dominoes, list);
        lists.push_back(list.Entries());
        for (const TDomino& domino : puzzle.Dominoes)
            QVERIFY(domino.A >= domino.B);
    }
    QCOMPARE(lists[0], lists[1]);

    const std::vector<std::string>& labels = lists[0];
    const MemoryList list(labels);
    QCOMPARE(int(labels.size()), rows * (rows + 1) / 2);
    for (std::size_t k = 0; k < labels.size(); ++k) {
        QCOMPARE(labels[k].size(), std::size_t(7));
        if (k > 0)
            QVERIFY2(labels[k - 1] < labels[k], labels[k].c_str());
        int position = -1;
        QVERIFY(FindLabel(list, labels[k], position));
        QCOMPARE(position, int(k));
    }
    QCOMPARE(labels.front(), std::string(" 1 -  1"));
    QCOMPARE(labels.back(), DominoLabel(rows, rows));
}

void LabelsTest::listTag_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("tag");
    QTest::newRow("4 rows, column 2, row 3") << 4 << 2 << 3 << 10;
    QTest::newRow("4 rows, first cell") << 4 << 1 << 1 << 4;
    QTest::newRow("4 rows, last cell") << 4 << 5 << 4 << 23;
    QTest::newRow("9 rows, first cell") << 9 << 1 << 1 << 9;
    QTest::newRow("9 rows, last cell") << 9 << 10 << 9 << 98;
}

void LabelsTest::listTag()
{
    QFETCH(int, rows);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, tag);
    QCOMPARE(ListTag(rows, column, row), tag);
    QCOMPARE(TagColumn(rows, tag), column);
    QCOMPARE(TagRow(rows, tag), row);
}

// Every playing cell of every size has a tag of its own that reads back as
// that cell.
void LabelsTest::listTagRoundTrip()
{
    for (int rows = 4; rows <= 9; ++rows) {
        std::set<int> tags;
        for (int column = 1; column <= rows + 1; ++column) {
            for (int row = 1; row <= rows; ++row) {
                const int tag = ListTag(rows, column, row);
                QVERIFY(tags.insert(tag).second);
                QCOMPARE(TagColumn(rows, tag), column);
                QCOMPARE(TagRow(rows, tag), row);
            }
        }
    }
}

// The available list shows the set in its order: a label while its domino is
// to lay, the blank entry while the player's lay holds it, an empty entry
// while the shown solution does; every tag 0.
void LabelsTest::availableEntries()
{
    const std::vector<TDomino> set{{1, 1}, {2, 1}, {2, 2}};
    const TEntries entries = AvailableEntries(set, {TSetPlace::Available, TSetPlace::Laid, TSetPlace::Shown});
    const TEntries expected{{" 1 -  1", 0}, {" ", 0}, {"", 0}};
    QCOMPARE(entries, expected);
}

// The used list: every laid domino's label with its anchor's tag, in byte
// order of the labels, whatever order the board holds them in.
void LabelsTest::usedEntries()
{
    TPosition position;
    position.Cols = 5;
    position.Rows = 4;
    // Board order (column by column): 4 - 3 at (1,1), 1 - 1 at (2,3), 3 - 2 at (4,2).
    for (const auto& [anchor, partner, a, b] :
         {std::tuple{TCellAt{1, 1}, TCellAt{2, 1}, 3, 4}, std::tuple{TCellAt{2, 3}, TCellAt{2, 4}, 1, 1},
          std::tuple{TCellAt{4, 2}, TCellAt{5, 2}, 2, 3}}) {
        TLaidDomino domino;
        domino.Anchor = anchor;
        domino.Partner = partner;
        domino.AnchorValue = a;
        domino.PartnerValue = b;
        position.Laid.push_back(domino);
    }
    const TEntries expected{{" 1 -  1", 4 * 2 + 3 - 1}, {" 3 -  2", 4 * 4 + 2 - 1}, {" 4 -  3", 4 * 1 + 1 - 1}};
    QCOMPARE(UsedEntries(position), expected);
    QVERIFY(UsedEntries(TPosition{}).empty());
}

void LabelsTest::spokenLabel_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("larger second") << 3 << 4 << "4 - 3";
    QTest::newRow("larger first") << 4 << 3 << "4 - 3";
    QTest::newRow("double") << 1 << 1 << "1 - 1";
    QTest::newRow("two digits") << 9 << 10 << "10 - 9";
    QTest::newRow("both two digits") << 12 << 10 << "12 - 10";
}

void LabelsTest::spokenLabel()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, spoken);
    QCOMPARE(QString::fromStdString(SpokenLabel(a, b)), spoken);
}

void LabelsTest::parseLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");
    QTest::newRow("a label") << " 4 -  3" << true << 4 << 3;
    QTest::newRow("a double") << " 9 -  9" << true << 9 << 9;
    QTest::newRow("two digits") << "10 -  9" << true << 10 << 9;
    QTest::newRow("a blanked entry") << " " << false << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0;
    QTest::newRow("unpadded") << "4 - 3" << false << 0 << 0;
    QTest::newRow("smaller first") << " 3 -  4" << false << 0 << 0;
    QTest::newRow("trailing text") << " 4 -  3x" << false << 0 << 0;
}

void LabelsTest::parseLabel()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(int, high);
    QFETCH(int, low);
    std::int32_t h = -1;
    std::int32_t l = -1;
    QCOMPARE(ParseLabel(text.toStdString(), h, l), read);
    if (read) {
        QCOMPARE(h, high);
        QCOMPARE(l, low);
    } else {
        // Nothing is read from a text the format did not make.
        QCOMPARE(h, -1);
        QCOMPARE(l, -1);
    }
}

QTEST_APPLESS_MAIN(LabelsTest)
#include "test_labels.moc"
