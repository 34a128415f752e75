// A hint's box beside its cells: on the screens players have, over a board
// of 10 x 9 in the game's window centred on the screen, the box with a long
// hint sentence covers none of the cells the hint names or outlines, for
// cells at each of the board's four edges and in its middle, and it lies on
// the screen whole.

#include <QMessageBox>
#include <QTest>

#include "platform/BoxPlace.h"

namespace {
// The window's client area and the picture in it, as the window lays them out.
constexpr QSize Client(900, 598);
constexpr QRect Picture(278, 48, 613, 529);
constexpr int Cell = 58;  // 10 x 9 cells in 613 x 529

using Cells = QList<QPoint>;  // column, row from 1
} // namespace

Q_DECLARE_METATYPE(Cells)

class BoxPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void coversNoHintedCell_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<Cells>("cells");
        const struct {
            const char* name;
            Cells cells;
        } hints[] = {
            {"top edge, left corner", {{1, 1}, {2, 1}, {1, 2}}},
            {"top edge, right corner", {{10, 1}, {10, 2}, {9, 1}}},
            {"bottom edge, left corner", {{1, 9}, {2, 9}, {1, 8}}},
            {"bottom edge, right corner", {{10, 9}, {9, 9}, {10, 8}}},
            {"left edge, middle", {{1, 5}, {1, 4}, {2, 5}}},
            {"right edge, middle", {{10, 5}, {10, 4}, {9, 5}}},
            {"top edge, middle", {{5, 1}, {6, 1}}},
            {"bottom edge, middle", {{5, 9}, {6, 9}}},
            {"middle", {{5, 5}, {6, 5}, {5, 4}, {6, 6}}},
            {"a row across", {{1, 5}, {4, 5}, {7, 5}, {10, 5}}},
            {"a column down", {{5, 1}, {5, 4}, {5, 7}, {5, 9}}},
        };
        for (const QSize screen : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)})
            for (const auto& [name, cells] : hints)
                QTest::addRow("%dx%d, %s", screen.width(), screen.height(), name) << screen << cells;
    }
    void coversNoHintedCell()
    {
        QFETCH(QSize, screen);
        QFETCH(Cells, cells);
        // The longest sentences of the hint, in a box as the game makes it.
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvane"),
                        QStringLiteral("Die 3 in Zeile 2, Spalte 4, die 5 in Zeile 3, Spalte 6 und die 1 in Zeile 7, "
                                       "Spalte 8 können nur zu den Steinen 5 - 3, 4 - 1 und 6 - 2 gehören, jede zu "
                                       "einem eigenen; also liegen diese Steine nirgends sonst."),
                        QMessageBox::Ok);
        box.adjustSize();
        const QSize outer = box.size() + QSize(16, 40);
        const QRect area(QPoint(0, 0), screen);
        const QPoint client = area.center() - QPoint(Client.width() / 2, Client.height() / 2);
        const QRect board = Picture.translated(client);
        std::vector<QRect> avoid;
        for (const QPoint cell : cells)
            avoid.emplace_back(board.left() + (cell.x() - 1) * Cell, board.top() + (cell.y() - 1) * Cell, Cell, Cell);
        const QRect placed = PlaceBox(outer, area, board, avoid);
        QCOMPARE(placed.size(), outer);
        QVERIFY2(area.contains(placed), qPrintable(QStringLiteral("%1,%2").arg(placed.x()).arg(placed.y())));
        for (const QRect& cell : avoid)
            QVERIFY2(!placed.intersects(cell), qPrintable(QStringLiteral("box at %1,%2 %3 x %4 covers the cell at %5,%6")
                                                              .arg(placed.x())
                                                              .arg(placed.y())
                                                              .arg(placed.width())
                                                              .arg(placed.height())
                                                              .arg(cell.x())
                                                              .arg(cell.y())));
    }

    // Where the screen has room beside the board, the box leaves the board
    // whole; where it has none, it still keeps to the screen.
    void offTheBoardWhereThereIsRoom()
    {
        const QRect area(0, 0, 1920, 1080);
        const QRect board = Picture.translated(area.center() - QPoint(450, 299));
        const QRect placed = PlaceBox(QSize(420, 160), area, board, {board});
        QVERIFY(!placed.intersects(board));
        QVERIFY(area.contains(placed));
        // Nearest the board of the places off it: touching one of its sides.
        QVERIFY(placed.right() + 1 == board.left() || placed.left() == board.right() + 1 ||
                placed.bottom() + 1 == board.top() || placed.top() == board.bottom() + 1);
        const QRect tiny(0, 0, 300, 200);
        QVERIFY(tiny.contains(PlaceBox(QSize(420, 160), tiny, tiny, {})));
    }
};

QTEST_MAIN(BoxPlaceTest)
#include "test_box_place.moc"
