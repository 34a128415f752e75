// The board on a dense screen: CTest runs this suite with QT_SCALE_FACTOR=2.
// The picture's image must have twice the pixels, everything on it must be drawn
// at that resolution, and it must look like the board at scale 1, only sharper.

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "WindowFixture.h"
#include "platform/Color.h"

namespace {
constexpr qreal Scale = 2.0;

// The ink of one number: the bounding box, in image pixels, of every pixel in
// area that differs from the ground colour.
std::optional<QRect> InkBox(const QImage& image, const QRect& area, QColor ground)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != ground)
                box |= QRect(x, y, 1, 1);
    return box.isNull() ? std::nullopt : std::optional<QRect>(box);
}

// Pixel-doubling a picture drawn at scale 1 leaves every aligned 2 x 2 block one
// colour; drawing at the full resolution gives glyph edges that split them.
int SplitBlocks(const QImage& image, const QRect& box)
{
    int split = 0;
    for (int y = box.top() & ~1; y + 1 <= box.bottom(); y += 2)
        for (int x = box.left() & ~1; x + 1 <= box.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                ++split;
        }
    return split;
}

// How many pixels of column x, from row top down, are the pen colour in a row.
int RunOf(const QImage& image, int x, int top, QColor pen)
{
    int run = 0;
    while (top + run < image.height() && image.pixelColor(x, top + run) == pen)
        ++run;
    return run;
}

int CountIn(const QImage& image, int x, int top, int bottom, QColor pen)
{
    int count = 0;
    for (int y = std::max(0, top); y <= std::min(image.height() - 1, bottom); ++y)
        count += image.pixelColor(x, y) == pen;
    return count;
}
} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void imageHasTwiceThePixels();
    void pictureShowsImageOneToOne();
    void numbersKeepPlaceAndSize_data();
    void numbersKeepPlaceAndSize();
    void dominoOutlineIsTwicePenWidth();
    void dragLineIsTwicePenWidth();

private:
    ClockRandom random{20240611};
    std::unique_ptr<TMainWindow> window;
};

void HiDpiTest::initTestCase()
{
    if (!qFuzzyCompare(qApp->devicePixelRatio(), Scale))
        QFAIL(qPrintable(QStringLiteral("run with QT_SCALE_FACTOR=2; the device pixel ratio is %1")
                             .arg(qApp->devicePixelRatio())));
}

void HiDpiTest::init()
{
    window = std::make_unique<TMainWindow>(&random);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void HiDpiTest::cleanup()
{
    window.reset();
}

// The layout stays in logical pixels, so every proportion is kept; the image
// under the picture has the screen's pixels.
void HiDpiTest::imageHasTwiceThePixels()
{
    QCOMPARE(window->size(), QSize(900, 598));
    QCOMPARE(window->windowHandle()->devicePixelRatio(), Scale);
    const TCanvas& canvas = window->boardView->Canvas();
    QCOMPARE(QSize(canvas.Width(), canvas.Height()), QSize(613, 529));
    QCOMPARE(canvas.Image().size(), QSize(1226, 1058));
    QCOMPARE(canvas.Image().devicePixelRatio(), Scale);
    // A 6 x 5 board: 102-pixel cells, the picture shrunk to whole cells.
    QCOMPARE(window->boardView->size(), QSize(612, 510));
    QCOMPARE(window->grab().size(), QSize(1800, 1196));
}

// What the picture puts on the screen is the top-left part of the image, pixel
// for pixel: neither scaled down to logical pixels nor blurred on the way.
void HiDpiTest::pictureShowsImageOneToOne()
{
    window->solutionButton->click();
    const QImage shown = window->boardView->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& image = window->boardView->Canvas().Image();
    QCOMPARE(shown.size(), window->boardView->size() * 2);
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != image.pixel(x, y);
    QCOMPARE(differing, 0);
}

void HiDpiTest::numbersKeepPlaceAndSize_data()
{
    QTest::addColumn<int>("sizeIndex");
    QTest::newRow("5 x 4") << 0;
    QTest::newRow("6 x 5") << 1;
    QTest::newRow("7 x 6") << 2;
    QTest::newRow("8 x 7") << 3;
    QTest::newRow("9 x 8") << 4;
    QTest::newRow("10 x 9") << 5;
}

// Every number at scale 2 lies where, and is as large as, the same number drawn
// at scale 1 in the same font, within one logical pixel; and it is drawn at the
// full resolution, not doubled from scale 1.
void HiDpiTest::numbersKeepPlaceAndSize()
{
    QFETCH(int, sizeIndex);
    window->sizeGroup->SetItemIndex(sizeIndex);
    QCOMPARE(ShownPosition(*window).Cols, sizeIndex + 5);
    const int cell = window->CellLayout().CellSize;
    const TCanvas& canvas = window->boardView->Canvas();
    const QImage& image = canvas.Image();
    const QColor ground = ToQColor(BoardBackground);

    // Outside the few pixels along the cell's edge that the picture's outline may take.
    const int margin = 3;
    for (int c = 1; c <= ShownPosition(*window).Cols; ++c) {
        for (int r = 1; r <= ShownPosition(*window).Rows; ++r) {
            const TCell at = ShownBoard(*window)[c][r];
            const QString number = QString::number(at.Value);

            // The cell as drawn at scale 1, by Qt alone: a number is placed by the
            // width and height of "0" in the board's font.
            QImage reference(cell, cell, QImage::Format_RGB32);
            reference.fill(ground);
            {
                QPainter painter(&reference);
                painter.setFont(canvas.Font);
                const QFontMetrics metrics(canvas.Font, &reference);
                const QString zero = QStringLiteral("0");
                painter.setPen(Qt::black);
                painter.drawText((cell - metrics.horizontalAdvance(zero)) / 2,
                                 (cell - metrics.height()) / 2 + metrics.ascent(), number);
            }
            const auto expected = InkBox(reference, QRect(margin, margin, cell - 2 * margin, cell - 2 * margin), ground);
            QVERIFY(expected);

            const TPoint origin = CellOrigin(*window, c, r);
            const QRect area(2 * (origin.X + margin), 2 * (origin.Y + margin), 2 * (cell - 2 * margin),
                             2 * (cell - 2 * margin));
            const auto ink = InkBox(image, area, ground);
            const QByteArray where = QStringLiteral("cell %1,%2 showing %3").arg(c).arg(r).arg(number).toUtf8();
            QVERIFY2(ink, where);
            const QRect offset = ink->translated(-2 * origin.X, -2 * origin.Y);
            const auto near = [](int scaled, int logical) { return std::abs(scaled - 2 * logical) <= 2; };
            QVERIFY2(near(offset.left(), expected->left()) && near(offset.right() + 1, expected->right() + 1) &&
                         near(offset.top(), expected->top()) && near(offset.bottom() + 1, expected->bottom() + 1),
                     where + QByteArray(" at ") +
                         QStringLiteral("(%1,%2 %3x%4), at scale 1 (%5,%6 %7x%8)")
                             .arg(offset.x()).arg(offset.y()).arg(offset.width()).arg(offset.height())
                             .arg(expected->x()).arg(expected->y()).arg(expected->width()).arg(expected->height())
                             .toUtf8());
            QVERIFY2(SplitBlocks(image, *ink) > 0, where + " looks doubled from scale 1");
        }
    }
}

// Pens are widths in logical pixels: a cosmetic pen, one device pixel wide
// whatever the scale, would draw thin lines on a dense screen.
void HiDpiTest::dominoOutlineIsTwicePenWidth()
{
    window->solutionButton->click();
    const QImage& image = window->boardView->Canvas().Image();
    const QColor pen = ToQColor(window->boardView->Canvas().PenColor);
    const int penWidth = window->boardView->Canvas().PenWidth;
    QCOMPARE(penWidth, 2);
    int checked = 0;
    for (int c = 1; c <= ShownPosition(*window).Cols; ++c) {
        for (int r = 1; r <= ShownPosition(*window).Rows; ++r) {
            const TCell at = ShownBoard(*window)[c][r];
            if (at.DominoNo <= 0 || at.Dir != 'H')
                continue;
            // Between the domino's two numbers, its top edge, then its colour.
            const int x = 2 * (CellOrigin(*window, c, r).X + window->CellLayout().CellSize);
            const int top = 2 * CellOrigin(*window, c, r).Y;
            QCOMPARE(RunOf(image, x, top, pen), 2 * penWidth);
            QCOMPARE(image.pixelColor(x, top + 2 * penWidth), ToQColor(at.Color));
            ++checked;
        }
    }
    QVERIFY(checked > 0);
}

void HiDpiTest::dragLineIsTwicePenWidth()
{
    const TPoint start = CellOrigin(*window, 1, 1);
    const QPoint from(start.X + window->CellLayout().HalfCell, start.Y + window->CellLayout().HalfCell);
    const QPoint to = from + QPoint(window->CellLayout().HalfCell - 4, 0);
    QTest::mousePress(window->boardView, Qt::LeftButton, {}, from);
    QTest::mouseMove(window->boardView, to);

    const TCanvas& canvas = window->boardView->Canvas();
    const QColor black = ToQColor(clBlack);
    // Right of the number, where the line crosses nothing else.
    const int x = 2 * (to.x() - 6);
    const int y = 2 * from.y();
    QCOMPARE(CountIn(canvas.Image(), x, y - 6, y + 6, black), 2 * canvas.PenWidth);
    QTest::mouseRelease(window->boardView, Qt::LeftButton, {}, to);
}

QTEST_MAIN(HiDpiTest)
#include "test_hidpi.moc"
