#include "ui/print/PuzzleSheet.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/RegularFile.h"
#include "ui/aids/Difficulty.h"
#include "ui/text/CodeTexts.h"

namespace {

constexpr int Dpi = 300;
// Millimetres to the writer's device pixels.
constexpr qreal Mm(qreal mm)
{
    return mm * Dpi / 25.4;
}

QFont SheetFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// One puzzle in its box: the grid of numbers, with the dominoes outlined on
// a solution page, and the caption under it.
void DrawPuzzle(QPainter& painter, const QRectF& box, const TDealtPuzzle& puzzle, bool solution)
{
    const QString code = QString::fromStdString(WriteCode(puzzle.Cols, puzzle.Rows, puzzle.Numbers));
    const QString caption = SheetCaptionText(code, RatingText(puzzle.Rating));
    // The caption on one line, as small as it needs to be to fit the box.
    qreal points = 11;
    QFont captionFont = SheetFont(points);
    while (points > 5 && QFontMetricsF(captionFont, painter.device()).horizontalAdvance(caption) > box.width()) {
        points -= 0.5;
        captionFont = SheetFont(points);
    }
    const qreal captionHeight = QFontMetricsF(captionFont, painter.device()).height() * 1.6;

    const qreal cell = std::min(box.width() / puzzle.Cols, (box.height() - captionHeight) / puzzle.Rows);
    // Grid and caption together in the middle of the box.
    const qreal spare = box.height() - captionHeight - cell * puzzle.Rows;
    const QRectF grid(box.left() + (box.width() - cell * puzzle.Cols) / 2, box.top() + spare / 2, cell * puzzle.Cols,
                      cell * puzzle.Rows);
    const auto cellRect = [&](TCellAt at) {
        return QRectF(grid.left() + (at.Col - 1) * cell, grid.top() + (at.Row - 1) * cell, cell, cell);
    };

    // Thin lines between the cells of a puzzle, a bold frame around the board;
    // on a solution the outlines alone part the dominoes.
    painter.setPen(QPen(Qt::black, Mm(0.2)));
    for (std::int32_t c = 1; c < puzzle.Cols && !solution; ++c)
        painter.drawLine(QPointF(grid.left() + c * cell, grid.top()), QPointF(grid.left() + c * cell, grid.bottom()));
    for (std::int32_t r = 1; r < puzzle.Rows && !solution; ++r)
        painter.drawLine(QPointF(grid.left(), grid.top() + r * cell), QPointF(grid.right(), grid.top() + r * cell));
    painter.setPen(QPen(Qt::black, Mm(0.6)));
    painter.drawRect(grid);

    if (solution) {
        painter.setPen(QPen(Qt::black, Mm(0.5)));
        const qreal inset = cell * 0.08;
        for (const TPlacement& domino : puzzle.Covering) {
            const QRectF outline = cellRect(domino.Anchor).united(cellRect(domino.Partner)).adjusted(inset, inset, -inset, -inset);
            painter.drawRoundedRect(outline, cell * 0.15, cell * 0.15);
        }
    }

    painter.setPen(Qt::black);
    painter.setFont(SheetFont(cell * 72.0 / Dpi * 0.45, true));
    for (std::int32_t r = 1; r <= puzzle.Rows; ++r)
        for (std::int32_t c = 1; c <= puzzle.Cols; ++c)
            painter.drawText(cellRect({c, r}), Qt::AlignCenter,
                             QString::number(puzzle.Numbers[static_cast<std::size_t>((r - 1) * puzzle.Cols + (c - 1))]));

    painter.setFont(captionFont);
    painter.drawText(QRectF(box.left(), grid.bottom(), box.width(), captionHeight), Qt::AlignCenter, caption);
}

} // namespace

int PuzzlesPerPage(std::int32_t rows)
{
    return rows >= 8 ? 2 : 4;
}

bool CanWriteSheet(const QString& fileName, QString* failure)
{
    const QFileInfo info(fileName);
    if (info.isDir()) {
        if (failure)
            *failure = qt_error_string(EISDIR);
        return false;
    }
    // A device (/dev/full) is written in place: asked, never opened here.
    if (KindOf(fileName) == TFileKind::Other) {
        if (info.isWritable())
            return true;
        if (failure)
            *failure = qt_error_string(EACCES);
        return false;
    }
    // A temporary file beside it, made and dropped: the file that is there
    // is not opened, so not emptied.
    QSaveFile probe(fileName);
    if (!probe.open(QIODevice::WriteOnly)) {
        if (failure)
            *failure = probe.errorString();
        return false;
    }
    probe.cancelWriting();
    return true;
}

bool WritePuzzleSheet(const QString& fileName, const std::vector<TDealtPuzzle>& puzzles, QString* failure)
{
    // Written to a temporary file beside the target and renamed over it at
    // the end, so that a kill or a full disk leaves the old file or a whole
    // new one. A device such as /dev/full has nothing to replace: written
    // in place.
    const bool inPlace = KindOf(fileName) == TFileKind::Other;
    QSaveFile saved(fileName);
    QFile direct(fileName);
    QFileDevice& device = inPlace ? static_cast<QFileDevice&>(direct) : static_cast<QFileDevice&>(saved);
    const auto failed = [&] {
        if (failure)
            *failure = device.errorString();
        if (!inPlace)
            saved.cancelWriting();
        return false;
    };
    if (!device.open(QIODevice::WriteOnly))
        return failed();
    if (!DrawPuzzleSheet(device, puzzles) || !device.flush() || device.error() != QFileDevice::NoError)
        return failed();
    if (inPlace) {
        direct.close();
        return direct.error() == QFileDevice::NoError || failed();
    }
    // Qt 6.4's commit() says true after a flush that failed: both checked above.
    if (!saved.commit()) {
        if (failure)
            *failure = saved.errorString();
        return false;
    }
    return true;
}

bool DrawPuzzleSheet(QIODevice& device, const std::vector<TDealtPuzzle>& puzzles)
{
    QPdfWriter writer(&device);
    writer.setTitle(QStringLiteral("Quorvane"));
    writer.setCreator(QStringLiteral("Quorvane"));
    writer.setResolution(Dpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));

    for (const bool solution : {false, true}) {
        std::size_t i = 0;
        bool first = true;
        while (i < puzzles.size()) {
            if (!(first && !solution))
                writer.newPage();
            first = false;
            qreal top = 0;
            if (solution) {
                painter.setFont(SheetFont(14, true));
                const qreal heading = QFontMetricsF(painter.font(), &writer).height() * 1.5;
                painter.drawText(QRectF(0, 0, page.width(), heading), Qt::AlignLeft | Qt::AlignTop, SheetSolutionsText());
                top = heading;
            }
            // The page's puzzles share one size: a new size starts a new page.
            const std::int32_t rows = puzzles[i].Rows;
            const int perPage = PuzzlesPerPage(rows);
            const int columns = perPage == 4 ? 2 : 1;
            const qreal gap = Mm(8);
            const qreal width = (page.width() - gap * (columns - 1)) / columns;
            const qreal height = (page.height() - top - gap) / 2;
            for (int k = 0; k < perPage && i < puzzles.size() && puzzles[i].Rows == rows; ++k, ++i) {
                const QRectF box((k % columns) * (width + gap), top + (k / columns) * (height + gap), width, height);
                DrawPuzzle(painter, box, puzzles[i], solution);
            }
        }
    }
    return painter.end();
}
