// The board view paints the picture once per change, whatever asked for it:
// the canvas drawn anew and every overlay's request (the cursor, the pick,
// the marks) end in one paint of the shown window, and a change that only
// lies over the picture leaves the canvas as it was.

#include <QEvent>
#include <QTest>
#include <memory>

#include "WindowFixture.h"

namespace {
// Counts the paints the picture receives.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

class BoardViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CountingRandom> random;
    std::unique_ptr<TMainWindow> window;

private slots:
    void init()
    {
        random = std::make_unique<CountingRandom>(11);
        window = std::make_unique<TMainWindow>(random.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(20);
    }
    void cleanup()
    {
        window.reset();
    }

    // Each action on the board as a player makes it takes one paint, the
    // pending ones the event loop delivers counted too.
    void oneChangeIsOnePaint_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("canvasStays");
        QTest::newRow("a drag's move") << "move" << false;
        QTest::newRow("a lay by mouse") << "lay" << false;
        QTest::newRow("a take-off by a press") << "take off" << false;
        QTest::newRow("a mark by a right press") << "mark" << true;
        QTest::newRow("the key cursor moved") << "cursor" << true;
    }
    void oneChangeIsOnePaint()
    {
        QFETCH(QString, action);
        QFETCH(bool, canvasStays);
        // A domino of the hidden tiling is available on the fresh board.
        const TPlacement domino = window->HiddenTiling().front();
        const QPoint from = CellCentre(*window, domino.Anchor.Col, domino.Anchor.Row);
        const QPoint to = CellCentre(*window, domino.Partner.Col, domino.Partner.Row);
        if (action == "move" || action == "lay")
            QTest::mousePress(window->boardView, Qt::LeftButton, {}, from);
        if (action == "take off") {
            Drag(*window, from, to);
            QCOMPARE(ShownGame(*window).Placed(), 1);
        }
        if (action == "cursor") {
            window->boardView->setFocus(Qt::TabFocusReason);
            CursorTo(*window, 1, 1);
        }
        QCoreApplication::processEvents();
        const QImage before = window->boardView->Canvas().Image().copy();
        PaintCounter counter(*window->boardView);

        if (action == "move") {
            SendMouse(*window, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to);
        } else if (action == "lay") {
            QTest::mouseRelease(window->boardView, Qt::LeftButton, {}, to);
            QCOMPARE(ShownGame(*window).Placed(), 1);
        } else if (action == "take off") {
            QTest::mousePress(window->boardView, Qt::LeftButton, {}, from);
            QCOMPARE(ShownGame(*window).Placed(), 0);
        } else if (action == "mark") {
            ToggleMarkByMouse(*window, domino.Anchor, domino.Partner);
            QVERIFY(ShownPosition(*window).EdgeMarks.Any());
        } else {
            QTest::keyClick(window->boardView, Qt::Key_Right);
        }
        // A new canvas is shown at once; what lies over it waits for the loop.
        QCOMPARE(counter.paints, canvasStays ? 0 : 1);
        QTest::qWait(20);
        QCOMPARE(counter.paints, 1);
        QCOMPARE(window->boardView->Canvas().Image() == before, canvasStays);
    }
};

QTEST_MAIN(BoardViewTest)
#include "test_board_view.moc"
