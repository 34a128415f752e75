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
#include "BoardInput.h"
#include "BoardParts.h"
#include "CellPoints.h"
#include "ListInput.h"
#include "ShownGame.h"
#include "SolutionBoard.h"
#include "platform/Color.h"
#include "ui/lists/ListEntries.h"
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
inline std::vector<std::vector<int>> ShownValues(TMainWindow& window)
{
    const TPosition& position = ShownPosition(window);
    std::vector<std::vector<int>> values(static_cast<std::size_t>(position.Cols + 2),
                                         std::vector<int>(static_cast<std::size_t>(position.Rows + 2), 0));
    for (int c = 1; c <= position.Cols; ++c)
        for (int r = 1; r <= position.Rows; ++r)
            values[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = position.Number({c, r});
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

// The numbers as the board shows them, row by row.
inline std::vector<std::int32_t> BoardNumbers(TMainWindow& window)
{
    const TPosition& position = ShownPosition(window);
    std::vector<std::int32_t> numbers;
    for (int r = 1; r <= position.Rows; ++r)
        for (int c = 1; c <= position.Cols; ++c)
            numbers.push_back(position.Number({c, r}));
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
inline Covering CoveringOf(TMainWindow& window)
{
    Covering covering;
    const TPosition& position = ShownPosition(window);
    ForEachCovering(ShownValues(window), position.Cols, position.Rows, [&](const Covering& found) {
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

    // Call with QVERIFY: false when the window did not come up.
    bool Open(std::uint32_t seed)
    {
        // Whatever a suite saves goes to Qt's test folders, never the player's.
        QStandardPaths::setTestModeEnabled(true);
        messages = std::make_unique<MessageRecorder>();
        random = std::make_unique<ClockRandom>(seed);
        window = std::make_unique<TMainWindow>(random.get());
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
        window.reset();
        messages.reset();
    }
};
