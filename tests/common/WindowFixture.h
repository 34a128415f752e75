#pragma once
// Helpers for suites that drive the real window offscreen.

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPoint>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CountingRandom.h"
#include "AllCompletions.h"
#include "MessageRecorder.h"
#include "MainWindowProbe.h"
#include "platform/Color.h"
#include "platform/Pointer.h"

inline std::vector<std::string> Entries(const TListBox& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i)
        texts.push_back(list.Text(i));
    return texts;
}

inline std::vector<std::string> SortedLabels(int rows)
{
    std::vector<std::string> labels;
    for (int a = 1; a <= rows; ++a)
        for (int b = 1; b <= a; ++b)
            labels.push_back(DominoLabel(a, b));
    return labels;
}

// The shown numbers, as the player sees them.
inline std::vector<std::vector<int>> ShownValues(TMainWindowProbe& probe)
{
    std::vector<std::vector<int>> values(static_cast<std::size_t>(probe.Cols() + 2),
                                         std::vector<int>(static_cast<std::size_t>(probe.Rows() + 2), 0));
    for (int c = 1; c <= probe.Cols(); ++c)
        for (int r = 1; r <= probe.Rows(); ++r)
            values[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = probe.Board()[c][r].Value;
    return values;
}

inline QColor Pixel(TMainWindow& window, int x, int y)
{
    const QImage& image = window.boardView->Canvas().Image();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(qRound(x * ratio), qRound(y * ratio));
}

// True when some pixel within one pixel of (x, y) is black: lines are one or two pixels wide.
inline bool BlackNear(TMainWindow& window, int x, int y)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (Pixel(window, x + dx, y + dy) == QColor(Qt::black))
                return true;
    return false;
}

inline QPoint CellCentre(TMainWindowProbe& probe, int c, int r)
{
    const TPoint origin = probe.Origin(c, r);
    return {origin.X + probe.HalfCell(), origin.Y + probe.HalfCell()};
}

inline void Drag(TMainWindow& window, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(window.boardView, button, {}, from);
    QTest::mouseMove(window.boardView, to);
    QTest::mouseRelease(window.boardView, button, {}, to);
}

inline void DragCells(TMainWindow& window, TMainWindowProbe& probe, int c1, int r1, int c2, int r2)
{
    Drag(window, CellCentre(probe, c1, r1), CellCentre(probe, c2, r2));
}

// Moves the board's cursor to (c, r) with the arrow keys, from wherever it is.
inline void CursorTo(TMainWindow& window, TMainWindowProbe& probe, int c, int r)
{
    const TBoardKeys& keys = probe.Keys();
    while (keys.CursorCol() != c)
        QTest::keyClick(window.boardView, keys.CursorCol() < c ? Qt::Key_Right : Qt::Key_Left);
    while (keys.CursorRow() != r)
        QTest::keyClick(window.boardView, keys.CursorRow() < r ? Qt::Key_Down : Qt::Key_Up);
}

// Lays the domino from (c1, r1) to its neighbour (c2, r2) by keys, as a
// player does: the cursor there, Space, the arrow towards the neighbour.
inline void LayByKeys(TMainWindow& window, TMainWindowProbe& probe, int c1, int r1, int c2, int r2)
{
    CursorTo(window, probe, c1, r1);
    QTest::keyClick(window.boardView, Qt::Key_Space);
    QTest::keyClick(window.boardView, c2 > c1   ? Qt::Key_Right
                                   : c2 < c1 ? Qt::Key_Left
                                   : r2 > r1 ? Qt::Key_Down
                                             : Qt::Key_Up);
}

// The numbers as the board shows them, row by row.
inline std::vector<std::int32_t> BoardNumbers(TMainWindowProbe& probe)
{
    std::vector<std::int32_t> numbers;
    for (int r = 1; r <= probe.Rows(); ++r)
        for (int c = 1; c <= probe.Cols(); ++c)
            numbers.push_back(probe.Board()[c][r].Value);
    return numbers;
}

// The numbers a code gives, row by row: its digits after the colon.
inline std::vector<std::int32_t> CodeNumbers(const QString& code)
{
    std::vector<std::int32_t> numbers;
    for (const QChar c : code.mid(code.indexOf(QLatin1Char(':')) + 1))
        numbers.push_back(c.digitValue());
    return numbers;
}

// The record of results in the suite's own data folder.
inline QString RecordPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/results.txt");
}

// The record's lines as written, without the end of the last; none when there is no record.
inline QStringList RecordFileLines()
{
    QFile file(RecordPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Replaces the record with text. Call with QVERIFY: false when it could not be written.
inline bool WriteRecord(const QByteArray& text)
{
    QDir().mkpath(QFileInfo(RecordPath()).absolutePath());
    QFile file(RecordPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// A covering of the board as it is shown, found by the tests' own search.
inline Covering CoveringOf(TMainWindowProbe& probe)
{
    Covering covering;
    ForEachCovering(ShownValues(probe), probe.Cols(), probe.Rows(), [&](const Covering& found) {
        covering = found;
        return true;
    });
    return covering;
}

// The real window on the first board of a seed, shown, active and with the
// board focused as by Tab; its message boxes recorded instead of shown.
struct OpenedWindow {
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<ClockRandom> random;
    std::unique_ptr<TMainWindow> window;
    std::unique_ptr<TMainWindowProbe> probe;

    // Call with QVERIFY: false when the window did not come up.
    bool Open(std::uint32_t seed)
    {
        // Whatever a suite saves goes to Qt's test folders, never the player's.
        QStandardPaths::setTestModeEnabled(true);
        messages = std::make_unique<MessageRecorder>();
        random = std::make_unique<ClockRandom>(seed);
        window = std::make_unique<TMainWindow>(random.get());
        probe = std::make_unique<TMainWindowProbe>(*window);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitFor([this] { return window->isActiveWindow(); }))
            return false;
        window->boardView->setFocus(Qt::TabFocusReason);
        return true;
    }
    void Close()
    {
        probe.reset();
        window.reset();
        messages.reset();
    }
};
