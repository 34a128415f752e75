// The board as the renderer leaves it on the picture's canvas, pixel for pixel,
// against images kept in golden/: a few scripted boards at the device pixel
// ratio of the run (CTest runs the suite at ratio 1 and, with QT_SCALE_FACTOR=2,
// at ratio 2). Any change of what the board looks like shows up here first.
//
// QUORVANE_WRITE_GOLDEN=1 writes the images from the code as it is instead of
// comparing with them; do that only for a change of the picture that is meant.

#include <QDir>
#include <QImage>
#include <QTest>
#include <memory>

#include "WindowFixture.h"

namespace {
constexpr std::uint32_t Seed = 20240611;

// What the player did before the picture is read, driven through the window's
// own handlers so that every repaint takes the path of real play.
struct Scenario {
    const char* name;
    int sizeIndex;
    void (*play)(Tdomi&, TdomiProbe&);
};

void PressCell(Tdomi& window, TdomiProbe& probe, int c, int r)
{
    const QPoint at = CellCentre(probe, c, r);
    window.Image1MouseDown(window.Image1, TMouseButton::mbLeft, ssLeft, at.x(), at.y());
}

void MoveTo(Tdomi& window, QPoint to)
{
    window.Image1MouseMove(window.Image1, ssLeft, to.x(), to.y());
}

const Scenario Scenarios[] = {
    {"solution-5x4", 0, [](Tdomi& w, TdomiProbe&) { w.SolutionBtnClick(nullptr); }},
    {"solution-6x5", 1, [](Tdomi& w, TdomiProbe&) { w.SolutionBtnClick(nullptr); }},
    {"solution-7x6", 2, [](Tdomi& w, TdomiProbe&) { w.SolutionBtnClick(nullptr); }},
    {"solution-8x7", 3, [](Tdomi& w, TdomiProbe&) { w.SolutionBtnClick(nullptr); }},
    {"solution-9x8", 4, [](Tdomi& w, TdomiProbe&) { w.SolutionBtnClick(nullptr); }},
    {"solution-10x9", 5, [](Tdomi& w, TdomiProbe&) { w.SolutionBtnClick(nullptr); }},
    // A new puzzle: numbers only, on the board colour.
    {"numbers-6x5", 1, [](Tdomi&, TdomiProbe&) {}},
    {"numbers-10x9", 5, [](Tdomi&, TdomiProbe&) {}},
    // The solution, then one domino taken off by a press and another through
    // the used list: the board colour must cover both rectangles without a trace.
    {"takeoff-8x7", 3,
     [](Tdomi& w, TdomiProbe& p) {
         w.SolutionBtnClick(nullptr);
         PressCell(w, p, 3, 3);
         w.AddedListBox->SetItemIndex(0);
         w.AddedListBoxClick(w.AddedListBox);
     }},
    // Two moves of a drag on numbers only: the second wipes the first line in the
    // board colour over the freshly drawn board, then draws the new one.
    {"drag-6x5", 1,
     [](Tdomi& w, TdomiProbe& p) {
         PressCell(w, p, 2, 2);
         MoveTo(w, CellCentre(p, 3, 3) + QPoint(5, -9));
         MoveTo(w, CellCentre(p, 3, 2) + QPoint(-7, 4));
     }},
    // A drag from a cell freed on the solved board, across its neighbours.
    {"drag-9x8", 4,
     [](Tdomi& w, TdomiProbe& p) {
         w.SolutionBtnClick(nullptr);
         PressCell(w, p, 4, 4);
         QVERIFY(!p.Board()[4][4].Occupied);
         PressCell(w, p, 4, 4);
         MoveTo(w, CellCentre(p, 5, 5));
         MoveTo(w, CellCentre(p, 5, 4) + QPoint(11, 3));
     }},
};

QString GoldenDir()
{
    return QStringLiteral(QUORVANE_GOLDEN_DIR);
}

QString GoldenName(const char* scenario, qreal ratio)
{
    return QStringLiteral("%1@%2x.png").arg(QLatin1String(scenario)).arg(qRound(ratio));
}
} // namespace

class RenderPixelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CountingRandom> random;
    std::unique_ptr<Tdomi> window;
    std::unique_ptr<TdomiProbe> probe;

    const QImage& Drawn() { return window->Image1->Canvas().Image(); }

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
        window = std::make_unique<Tdomi>(random.get());
        probe = std::make_unique<TdomiProbe>(*window);
    }
    void cleanup()
    {
        probe.reset();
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
        window->SizeGrp->SetItemIndex(s.sizeIndex);
        QCOMPARE(probe->Cols(), s.sizeIndex + 5);
        s.play(*window, *probe);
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
};

QTEST_MAIN(RenderPixelsTest)
#include "test_render_pixels.moc"
