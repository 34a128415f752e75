// The marks painted over the board picture, each on its own in an image at
// device pixel ratio 1 and 2, over the board colour and over a dark and a
// light domino: black beside white, sharp, where they belong and nowhere else.

#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>
#include <vector>

#include "platform/Color.h"
#include "ui/board/OverlayPaint.h"

namespace {
using Paint = std::function<void(QPainter&)>;

// The board's colour and the darkest and lightest a domino is dealt.
const QColor BoardGround = ToQColor(0xF0FFFF);
const QColor DarkGround = ToQColor(0x404040);
const QColor LightGround = ToQColor(0xE3E3E3);

constexpr int Margin = 20; // the cell's distance from the image's corner

QImage Painted(QSize logical, int ratio, const QColor& ground, const Paint& paint)
{
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(ground);
    QPainter painter(&image);
    paint(painter);
    return image;
}

QRect Device(const QRect& logical, int ratio)
{
    return {logical.topLeft() * ratio, logical.size() * ratio};
}

enum Kind { Ground, White, Black, Blend };
Kind KindOf(const QImage& image, int x, int y, const QColor& ground)
{
    const QRgb pixel = image.pixel(x, y);
    if (pixel == ground.rgb())
        return Ground;
    if (pixel == qRgb(255, 255, 255))
        return White;
    return pixel == qRgb(0, 0, 0) ? Black : Blend;
}

struct Census {
    QRect painted; // the bounding box of every pixel not the ground
    int white = 0;
    int black = 0;
    int blend = 0;
    int outside = 0; // painted pixels outside the allowed device rectangle
};

Census Count(const QImage& image, const QColor& ground, const QRect& allowed)
{
    Census census;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Kind kind = KindOf(image, x, y, ground);
            if (kind == Ground)
                continue;
            census.painted |= QRect(x, y, 1, 1);
            census.white += kind == White;
            census.black += kind == Black;
            census.blend += kind == Blend;
            census.outside += !allowed.contains(x, y);
        }
    return census;
}

// The kinds met walking from one pixel to another in a straight row or column,
// each run once, and the longest run of blends among them.
std::vector<Kind> Walk(const QImage& image, const QColor& ground, QPoint from, QPoint to, int& longestBlend)
{
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    std::vector<Kind> runs;
    longestBlend = 0;
    int blendRun = 0;
    for (QPoint at = from;; at += step) {
        const Kind kind = KindOf(image, at.x(), at.y(), ground);
        blendRun = kind == Blend ? blendRun + 1 : 0;
        longestBlend = std::max(longestBlend, blendRun);
        if (kind != Blend && (runs.empty() || runs.back() != kind))
            runs.push_back(kind);
        if (at == to)
            break;
    }
    return runs;
}

const std::vector<Kind> BlackBesideWhite{Ground, White, Black, White, Ground};

// The frames the cursor and the pick were drawn with before they had a painter
// of their own: the new one must leave the very same pixels.
void OldFrame(QPainter& painter, const QRect& rect, int width, const QColor& color)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), color);
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), color);
    painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), color);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), color);
}
void OldCursor(QPainter& painter, const QRect& cell)
{
    OldFrame(painter, cell.adjusted(1, 1, -1, -1), 3, Qt::black);
    OldFrame(painter, cell.adjusted(4, 4, -4, -4), 2, Qt::white);
}
void OldPick(QPainter& painter, const QRect& cell)
{
    const int inset = cell.width() / 7;
    OldFrame(painter, cell.adjusted(inset, inset, -inset, -inset), 2, Qt::black);
    OldFrame(painter, cell.adjusted(inset + 2, inset + 2, -inset - 2, -inset - 2), 2, Qt::white);
}

void AddGrounds(const char* name, const std::function<void(QTestData&)>& rest)
{
    for (const int ratio : {1, 2})
        for (const auto& [groundName, ground] :
             {std::pair{"board", BoardGround}, std::pair{"dark", DarkGround}, std::pair{"light", LightGround}})
            rest(QTest::addRow("%s @%dx %s", name, ratio, groundName) << ratio << ground);
}
} // namespace

class OverlayPaintTest : public QObject {
    Q_OBJECT
private slots:
    void cellFrameAsBefore_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<int>("size");
        // 58 and 122 are the smallest and largest cells; 75 does not divide by 7.
        for (const int size : {58, 75, 122})
            for (const bool pick : {false, true})
                for (const int ratio : {1, 2})
                    QTest::addRow("%s %d @%dx", pick ? "pick" : "cursor", size, ratio)
                        << ratio << DarkGround << pick << size;
    }
    void cellFrameAsBefore()
    {
        QFETCH(int, ratio);
        QFETCH(QColor, ground);
        QFETCH(bool, pick);
        QFETCH(int, size);
        const QRect cell(Margin, Margin, size, size);
        const QSize image(size + 2 * Margin, size + 2 * Margin);
        const QImage before = Painted(image, ratio, ground, [&](QPainter& p) {
            pick ? OldPick(p, cell) : OldCursor(p, cell);
        });
        const QImage now = Painted(image, ratio, ground, [&](QPainter& p) {
            pick ? PaintPickFrame(p, cell) : PaintCursorFrame(p, cell);
        });
        QCOMPARE(now, before);
        // And the frame itself, at any width, is the black strip outside the white.
        const QImage wide = Painted(image, ratio, ground, [&](QPainter& p) { PaintCellFrame(p, cell, 5, 3); });
        int blend = 0;
        const QPoint left(Device(cell, ratio).left() - 1, Device(cell, ratio).center().y());
        const std::vector<Kind> runs = Walk(wide, ground, left, left + QPoint(10 * ratio, 0), blend);
        QVERIFY((runs == std::vector<Kind>{Ground, Black, White, Ground}));
        QCOMPARE(blend, 0);
        QCOMPARE(KindOf(wide, left.x() + 5 * ratio, left.y(), ground), Black);
        QCOMPARE(KindOf(wide, left.x() + 5 * ratio + 1, left.y(), ground), White);
    }

    void numberMark_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<int>("mark");
        QTest::addColumn<int>("size");
        for (const int mark : {1, 2})
            for (const int size : {58, 122})
                AddGrounds(qPrintable(QStringLiteral("%1 %2").arg(mark == 1 ? "ring" : "square").arg(size)),
                           [&](QTestData& row) { row << mark << size; });
    }
    void numberMark()
    {
        QFETCH(int, ratio);
        QFETCH(QColor, ground);
        QFETCH(int, mark);
        QFETCH(int, size);
        const QRect cell(Margin, Margin, size, size);
        const QImage image = Painted(QSize(size + 2 * Margin, size + 2 * Margin), ratio, ground,
                                     [&](QPainter& p) { PaintNumberMark(p, cell, mark); });
        // Clear of the cursor's frame, the outer 8 pixels of the cell.
        const Census census = Count(image, ground, Device(cell.adjusted(8, 8, -8, -8), ratio));
        QCOMPARE(census.outside, 0);
        QVERIFY(census.black > 0);
        QVERIFY(census.white > 0);
        // Around the number: centred on the cell, to the pixel.
        const QRect deviceCell = Device(cell, ratio);
        QVERIFY(std::abs((census.painted.left() - deviceCell.left()) - (deviceCell.right() - census.painted.right())) <= 1);
        QVERIFY(std::abs((census.painted.top() - deviceCell.top()) - (deviceCell.bottom() - census.painted.bottom())) <= 1);
        QVERIFY(census.painted.width() >= 30 * ratio);

        // The digit, 13 x 19 pixels in the cell's middle, stays as it was.
        const QRect digit(cell.left() + (size - 13) / 2, cell.top() + (size - 19) / 2, 13, 19);
        const Census inDigit = Count(image.copy(Device(digit, ratio)), ground, QRect());
        QVERIFY(inDigit.painted.isEmpty());

        // Told apart by shape: the square reaches its box's corners, the ring does not.
        const QPoint corner = census.painted.topLeft() + QPoint(ratio, ratio);
        QCOMPARE(KindOf(image, corner.x(), corner.y(), ground) != Ground, mark == 2);

        // From the outside in, across the band: white, black, white, with at
        // most a pixel of smoothing between, so no blur at either ratio.
        int blend = 0;
        const QPoint from(deviceCell.left(), deviceCell.center().y());
        const QPoint to(Device(digit, ratio).left() - 1, deviceCell.center().y());
        QVERIFY(Walk(image, ground, from, to, blend) == BlackBesideWhite);
        QVERIFY(blend <= 1);
        if (mark == 2)
            QCOMPARE(census.blend, 0);
    }

    void noMarkNoPaint()
    {
        const QRect cell(Margin, Margin, 58, 58);
        for (const int mark : {0, 3}) {
            const QImage image = Painted(QSize(98, 98), 1, BoardGround, [&](QPainter& p) { PaintNumberMark(p, cell, mark); });
            QVERIFY(Count(image, BoardGround, QRect()).painted.isEmpty());
        }
    }

    void edgeBar_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<bool>("across");
        QTest::addColumn<int>("size");
        for (const bool across : {true, false})
            for (const int size : {58, 75, 122})
                AddGrounds(qPrintable(QStringLiteral("%1 %2").arg(across ? "across" : "down").arg(size)),
                           [&](QTestData& row) { row << across << size; });
    }
    void edgeBar()
    {
        QFETCH(int, ratio);
        QFETCH(QColor, ground);
        QFETCH(bool, across);
        QFETCH(int, size);
        const QRect a(Margin, Margin, size, size);
        const QRect b = a.translated(across ? size : 0, across ? 0 : size);
        const QSize logical = (a | b).size() + QSize(2 * Margin, 2 * Margin);
        const QImage image = Painted(logical, ratio, ground, [&](QPainter& p) { PaintEdgeBar(p, a, b); });
        QCOMPARE(Painted(logical, ratio, ground, [&](QPainter& p) { PaintEdgeBar(p, b, a); }), image);

        const Census census = Count(image, ground, Device(a | b, ratio));
        QCOMPARE(census.outside, 0);
        QVERIFY(census.black > 0);
        QVERIFY(census.white > 0);
        QCOMPARE(census.blend, 0);

        // Lying on the edge, as much on either cell, and on the middle of it.
        const QRect bar = census.painted;
        const int edge = (across ? b.left() : b.top()) * ratio;
        const int first = across ? bar.left() : bar.top();
        const int last = across ? bar.right() : bar.bottom();
        QCOMPARE(edge - first, last + 1 - edge);
        const int thick = (last + 1 - first) / ratio;
        QVERIFY2(thick >= 4 && thick <= 6, qPrintable(QString::number(thick)));
        const int along = across ? bar.height() : bar.width();
        QVERIFY2(along * 100 >= 35 * size * ratio && along * 100 <= 45 * size * ratio, qPrintable(QString::number(along)));
        const QRect deviceA = Device(a, ratio);
        if (across)
            QCOMPARE(bar.top() - deviceA.top(), deviceA.bottom() - bar.bottom());
        else
            QCOMPARE(bar.left() - deviceA.left(), deviceA.right() - bar.right());

        // Across it at its middle: white, black, white.
        int blend = 0;
        const QPoint middle = bar.center();
        const QPoint step = across ? QPoint(4 * ratio, 0) : QPoint(0, 4 * ratio);
        QVERIFY(Walk(image, ground, middle - step, middle + step, blend) == BlackBesideWhite);
    }
};

QTEST_MAIN(OverlayPaintTest)
#include "test_overlay_paint.moc"
