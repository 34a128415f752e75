// The board as the renderer leaves it on the picture's canvas, pixel for pixel,
// against images kept in golden/: a few scripted boards at the device pixel
// ratio of the run (CTest runs the suite at ratio 1 and, with QT_SCALE_FACTOR=2,
// at ratio 2). Any change of what the board looks like shows up here first.
//
// QUORVANE_WRITE_GOLDEN=1 writes the images from the code as it is instead of
// comparing with them; do that only for a change of the picture that is meant.
// QUORVANE_GOLDEN_BEFORE=DIR, with the earlier images in DIR, also checks that
// every pixel that changed lies in the text box of a number that is drawn in
// white: the one change of the picture made on purpose so far.
//
// Also here: the number colour on the board, black or white by contrast.

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <memory>

#include "ListInput.h"
#include "WindowFixture.h"
#include "ui/window/NumberColor.h"

namespace {
constexpr std::uint32_t Seed = 20240611;

// What the player did before the picture is read, played by input to the window
// so that every repaint takes the path of real play.
struct Scenario {
    const char* name;
    int sizeIndex;
    void (*play)(TMainWindow&);
};

// The left button pressed on a cell and held.
void PressCell(TMainWindow& window, int c, int r)
{
    QTest::mousePress(window.boardView, Qt::LeftButton, {}, CellCentre(window, c, r));
}

// The pointer moved, the button still held.
void MoveTo(TMainWindow& window, QPoint to)
{
    QTest::mouseMove(window.boardView, to);
}

const Scenario Scenarios[] = {
    {"solution-5x4", 0, [](TMainWindow& w) { w.solutionButton->click(); }},
    {"solution-6x5", 1, [](TMainWindow& w) { w.solutionButton->click(); }},
    {"solution-7x6", 2, [](TMainWindow& w) { w.solutionButton->click(); }},
    {"solution-8x7", 3, [](TMainWindow& w) { w.solutionButton->click(); }},
    {"solution-9x8", 4, [](TMainWindow& w) { w.solutionButton->click(); }},
    {"solution-10x9", 5, [](TMainWindow& w) { w.solutionButton->click(); }},
    // A new puzzle: numbers only, on the board colour.
    {"numbers-6x5", 1, [](TMainWindow&) {}},
    {"numbers-10x9", 5, [](TMainWindow&) {}},
    // The solution, then one domino taken off by a press and another through
    // the used list: the board colour must cover both rectangles without a trace.
    {"takeoff-8x7", 3,
     [](TMainWindow& w) {
         w.solutionButton->click();
         ClickCell(w, 3, 3);
         ClickEntry(*w.usedList, 0);
     }},
    // Two moves of a drag on numbers only: the second wipes the first line in the
    // board colour over the freshly drawn board, then draws the new one.
    {"drag-6x5", 1,
     [](TMainWindow& w) {
         PressCell(w, 2, 2);
         MoveTo(w, CellCentre(w, 3, 3) + QPoint(5, -9));
         MoveTo(w, CellCentre(w, 3, 2) + QPoint(-7, 4));
     }},
    // A drag from a cell freed on the solved board, across its neighbours.
    {"drag-9x8", 4,
     [](TMainWindow& w) {
         w.solutionButton->click();
         ClickCell(w, 4, 4);
         QVERIFY(!ShownBoard(w)[4][4].Occupied);
         PressCell(w, 4, 4);
         MoveTo(w, CellCentre(w, 5, 5));
         MoveTo(w, CellCentre(w, 5, 4) + QPoint(11, 3));
     }},
};

// The number font as fontconfig gives it to the fixture here: every digit's
// text is 13 x 22 pixels, its baseline 18 pixels below the text's top, at
// ratio 1 and 2 alike (pinned by numberFont). A number's text lies with its
// top-left corner at (CellSize - 13) div 2 right of and (CellSize - 22) div 2
// below its cell's corner; worked out by hand for every board size.
constexpr int DigitWidth = 13;
constexpr int DigitHeight = 22;
constexpr int DigitAscent = 18;
struct NumberOffset {
    int cellSize;
    int dx;
    int dy;
};
constexpr NumberOffset NumberOffsets[] = {
    {122, 54, 50}, // 5 x 4
    {102, 44, 40}, // 6 x 5
    {87, 37, 32},  // 7 x 6
    {75, 31, 26},  // 8 x 7
    {66, 26, 22},  // 9 x 8
    {58, 22, 18},  // 10 x 9
};

// A number's text box on the board, in image pixels.
QRect NumberBox(TPoint cell, int cellSize, int k)
{
    for (const NumberOffset& offset : NumberOffsets)
        if (offset.cellSize == cellSize)
            return {k * (cell.X + offset.dx), k * (cell.Y + offset.dy), k * DigitWidth, k * DigitHeight};
    qFatal("no offsets for a cell of %d pixels", cellSize);
}

bool HasPixel(const QImage& image, const QRect& box, QRgb colour)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

QString GoldenDir()
{
    return QStringLiteral(QUORVANE_GOLDEN_DIR);
}

// The text box of every number drawn in white, in image pixels: white as the
// picture shows it (no domino and not the board is pure white).
QRegion WhiteNumberBoxes(TMainWindow& window, const QImage& drawn)
{
    const int k = qRound(drawn.devicePixelRatio());
    QRegion boxes;
    for (int c = 1; c <= ShownPosition(window).Cols; ++c)
        for (int r = 1; r <= ShownPosition(window).Rows; ++r) {
            const QRect box = NumberBox(CellOrigin(window, c, r), window.CellLayout().CellSize, k);
            if (HasPixel(drawn, box, qRgb(255, 255, 255)))
                boxes += box;
        }
    return boxes;
}

QString GoldenName(const char* scenario, qreal ratio)
{
    return QStringLiteral("%1@%2x.png").arg(QLatin1String(scenario)).arg(qRound(ratio));
}
} // namespace

class RenderPixelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CountingRandom> random;
    std::unique_ptr<TMainWindow> window;

    const QImage& Drawn() { return window->boardView->Canvas().Image(); }

private slots:
    void initTestCase()
    {
        // The CTest entry names the ratio it meant to run at; the images are named by it.
        const QByteArray expected = qgetenv("QUORVANE_RATIO");
        if (!expected.isEmpty())
            QCOMPARE(qApp->devicePixelRatio(), expected.toDouble());
    }
    void init()
    {
        random = std::make_unique<CountingRandom>(Seed);
        window = std::make_unique<TMainWindow>(random.get());
    }
    void cleanup()
    {
        window.reset();
    }

    void board_data()
    {
        QTest::addColumn<int>("scenario");
        for (int i = 0; i < static_cast<int>(std::size(Scenarios)); ++i)
            QTest::newRow(Scenarios[i].name) << i;
    }

    void board()
    {
        QFETCH(int, scenario);
        const Scenario& s = Scenarios[scenario];
        window->sizeGroup->SetItemIndex(s.sizeIndex);
        QCOMPARE(ShownPosition(*window).Cols, s.sizeIndex + 5);
        s.play(*window);
        if (QTest::currentTestFailed())
            return;

        const QImage& drawn = Drawn();
        QCOMPARE(drawn.devicePixelRatio(), qApp->devicePixelRatio());
        const QString name = GoldenName(s.name, drawn.devicePixelRatio());
        const QString path = QDir(GoldenDir()).filePath(name);

        if (!qEnvironmentVariableIsEmpty("QUORVANE_WRITE_GOLDEN")) {
            QVERIFY(QDir().mkpath(GoldenDir()));
            QImage plain = drawn.convertToFormat(QImage::Format_RGB32);
            plain.setDevicePixelRatio(1);
            QVERIFY2(plain.save(path, "PNG", 0), qPrintable(path));
            qInfo("wrote %s", qPrintable(path));
            return;
        }

        const QByteArray before = qgetenv("QUORVANE_GOLDEN_BEFORE");
        if (!before.isEmpty()) {
            QImage earlier(QDir(QString::fromLocal8Bit(before)).filePath(name));
            QVERIFY2(!earlier.isNull(), before.constData());
            earlier = earlier.convertToFormat(QImage::Format_RGB32);
            QCOMPARE(earlier.size(), drawn.size());
            const QRegion allowed = WhiteNumberBoxes(*window, drawn);
            int changed = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if ((drawn.pixel(x, y) & 0xFFFFFF) != (earlier.pixel(x, y) & 0xFFFFFF)) {
                        ++changed;
                        QVERIFY2(allowed.contains(QPoint(x, y)),
                                 qPrintable(QStringLiteral("(%1,%2) changed outside a white number").arg(x).arg(y)));
                    }
            qInfo("%s: %d pixels changed, all in %d white numbers' boxes", qPrintable(name), changed,
                  static_cast<int>(allowed.rectCount()));
        }

        QImage golden(path);
        QVERIFY2(!golden.isNull(), qPrintable(QStringLiteral("no image %1").arg(path)));
        golden = golden.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), golden.size());
        QRect differing;
        int count = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(golden.constScanLine(y));
            for (int x = 0; x < drawn.width(); ++x)
                if ((a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF)) {
                    ++count;
                    differing |= QRect(x, y, 1, 1);
                }
        }
        if (count > 0) {
            const QString actual = QDir::current().filePath(name);
            drawn.save(actual, "PNG");
            QFAIL(qPrintable(QStringLiteral("%1 pixels differ from %2, within (%3,%4 %5x%6); drawn: %7")
                                 .arg(count).arg(path).arg(differing.x()).arg(differing.y())
                                 .arg(differing.width()).arg(differing.height()).arg(actual)));
        }
    }

    // The font the literal offsets above are worked out from.
    void numberFont()
    {
        TCanvas& canvas = window->boardView->Canvas();
        for (const char digit : QByteArray("0123456789")) {
            const QString text(QChar::fromLatin1(digit));
            QCOMPARE(canvas.TextWidth(text), DigitWidth);
            QCOMPARE(canvas.TextHeight(text), DigitHeight);
        }
        QCOMPARE(QFontMetrics(canvas.Font).ascent(), DigitAscent);
    }

    void numberColor_data()
    {
        QTest::addColumn<TColor>("ground");
        QTest::addColumn<TColor>("expected");
        // The contrast ratios of white and of black on the ground, worked out by
        // hand from the WCAG 2 luminance to two decimals.
        QTest::addColumn<double>("whiteRatio");
        QTest::addColumn<double>("blackRatio");
        // 0x00BBGGRR. The darkest and lightest colours a domino can get.
        QTest::newRow("darkest domino") << TColor(0x404040) << clWhite << 10.37 << 2.03;
        QTest::newRow("lightest domino") << TColor(0xE3E3E3) << clBlack << 1.28 << 16.36;
        QTest::newRow("board colour") << TColor(0xF0FFFF) << clBlack << 1.01 << 20.81;
        // Grey changes over between 117 and 118 per byte; at 116 black would read under 4.5:1.
        QTest::newRow("grey 116") << TColor(0x747474) << clWhite << 4.67 << 4.49;
        QTest::newRow("grey 117") << TColor(0x757575) << clWhite << 4.61 << 4.56;
        QTest::newRow("grey 118") << TColor(0x767676) << clBlack << 4.54 << 4.62;
        QTest::newRow("grey 119") << TColor(0x777777) << clBlack << 4.48 << 4.69;
        // Green weighs most in luminance, blue least: the byte order matters.
        QTest::newRow("strong blue") << TColor(0xE34040) << clWhite << 6.86 << 3.06;
        QTest::newRow("dark blue domino") << TColor(0x804040) << clWhite << 9.28 << 2.26;
        QTest::newRow("strong green") << TColor(0x40E340) << clBlack << 1.71 << 12.28;
        QTest::newRow("mid green domino") << TColor(0x40A040) << clBlack << 3.32 << 6.32;
        QTest::newRow("strong red") << TColor(0x4040E3) << clBlack << 4.14 << 5.07;
        QTest::newRow("blue and red") << TColor(0xE340E3) << clBlack << 3.44 << 6.11;
    }

    void numberColor()
    {
        QFETCH(TColor, ground);
        QFETCH(TColor, expected);
        QFETCH(double, whiteRatio);
        QFETCH(double, blackRatio);
        QCOMPARE(NumberColor(ground), expected);
        QVERIFY2(qAbs(ContrastRatio(clWhite, ground) - whiteRatio) < 0.005,
                 qPrintable(QString::number(ContrastRatio(clWhite, ground))));
        QVERIFY2(qAbs(ContrastRatio(ground, clBlack) - blackRatio) < 0.005,
                 qPrintable(QString::number(ContrastRatio(ground, clBlack))));
    }

    // A board with scripted dark and light dominoes: every number on a dark one
    // is white, on a light one and on a free cell black, and the colours come
    // from the same draws, in the same order, as before.
    void numbersReadOnTheirDomino()
    {
        // Dark, light, and either side of the grey crossover, in turn.
        const int bytes[] = {0, 163, 53, 54};
        std::vector<int> script;
        const int dominoes = ShownPosition(*window).Cols * ShownPosition(*window).Rows / 2;
        for (int d = 0; d < dominoes; ++d)
            for (int b = 0; b < 3; ++b)
                script.push_back(bytes[d % 4]);
        ScriptedRandom scripted(script);
        window->SetRandom(scripted);
        window->solutionButton->click();
        // One domino off, so that two cells show a free cell's number.
        ClickCell(*window, 1, 1);
        QCOMPARE(scripted.Ranges(), std::vector<int>(static_cast<std::size_t>(3 * dominoes), 164));

        const QImage& image = Drawn();
        const int k = qRound(image.devicePixelRatio());
        QCOMPARE(window->CellLayout().CellSize, 102);
        const QRgb white = QColor(Qt::white).rgb();
        const QRgb black = QColor(Qt::black).rgb();
        // The baseline, 40 + 18 pixels below a cell's corner: the ink of a
        // flat-bottomed digit ends in the row above it, a round one's at most a
        // device pixel lower.
        const int baseline = k * (40 + DigitAscent);
        int lowestEnd = 0;
        // The domino taken off was the first coloured: cell 1,1 is always an anchor.
        int coloured = 1;
        int whites = 0;
        for (int c = 1; c <= ShownPosition(*window).Cols; ++c)
            for (int r = 1; r <= ShownPosition(*window).Rows; ++r) {
                const TCell cell = ShownBoard(*window)[c][r];
                if (cell.DominoNo > 0) {
                    const TColor byte = static_cast<TColor>(bytes[coloured++ % 4] + 64);
                    QCOMPARE(cell.Color, byte * 0x010101);
                }
                const bool free = !cell.Occupied;
                QCOMPARE(free, cell.Color == BoardBackground);
                const bool dark = !free && (cell.Color == 0x404040 || cell.Color == 0x757575);
                whites += dark;
                const QByteArray where = QStringLiteral("cell %1,%2 on %3").arg(c).arg(r).arg(cell.Color, 6, 16).toUtf8();
                // The text's box, 44 pixels right of and 40 below the cell's corner.
                const TPoint at = CellOrigin(*window, c, r);
                const QRect box(k * (at.X + 44), k * (at.Y + 40), k * 13, k * 22);
                QCOMPARE(NumberBox(at, 102, k), box);
                int inWhite = 0, inBlack = 0;
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x) {
                        inWhite += image.pixel(x, y) == white;
                        inBlack += image.pixel(x, y) == black;
                    }
                QVERIFY2(dark ? inWhite > 0 && inBlack == 0 : inBlack > 0 && inWhite == 0, where);
                // Measured from the picture: the digit's ink, inside the cell
                // clear of the domino's outline, all lies in that box.
                const QRgb ground = ToQColor(cell.Color).rgb();
                QRect ink;
                for (int y = k * (at.Y + 4); y < k * (at.Y + 102 - 4); ++y)
                    for (int x = k * (at.X + 4); x < k * (at.X + 102 - 4); ++x)
                        if (image.pixel(x, y) != ground)
                            ink |= QRect(x, y, 1, 1);
                QVERIFY2(!ink.isEmpty() && box.contains(ink), where);
                const int end = ink.bottom() - k * at.Y;
                QVERIFY2(end == baseline - 1 || end == baseline, where + " ends in row " + QByteArray::number(end));
                lowestEnd = lowestEnd == 0 ? end : std::min(lowestEnd, end);
            }
        QCOMPARE(lowestEnd, baseline - 1);
        QCOMPARE(coloured, dominoes);
        QVERIFY(whites > 0);
    }
};

QTEST_MAIN(RenderPixelsTest)
#include "test_render_pixels.moc"
