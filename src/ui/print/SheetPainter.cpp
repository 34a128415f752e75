#include "ui/print/SheetPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include "ui/aids/Difficulty.h"
#include "ui/text/CodeTexts.h"

namespace {
// The smallest type on the sheet: a code must be read and typed from it.
constexpr qreal CodePoints = 8;
// Millimetres between the puzzles and between the solutions.
constexpr qreal PuzzleGap = 8;
constexpr qreal SolutionGap = 6;

QFont SheetFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

struct TPage {
    QPagedPaintDevice& Device;
    QPainter& Painter;
    QRectF Area;
    // Millimetres to the device's pixels.
    qreal Mm(qreal mm) const { return mm * Device.logicalDpiY() / 25.4; }
    qreal Height(const QFont& font, const QString& text, qreal width, int flags) const
    {
        return QFontMetricsF(font, &Device).boundingRect(QRectF(0, 0, width, 1e6), flags, text).height();
    }
};

// Text at the top of rect, wrapped to its width; returns the height it took.
qreal DrawLines(TPage& page, const QRectF& rect, const QFont& font, const QString& text, int flags)
{
    page.Painter.setFont(font);
    const qreal height = page.Height(font, text, rect.width(), flags);
    page.Painter.drawText(QRectF(rect.left(), rect.top(), rect.width(), height), flags, text);
    return height;
}

// The grid of numbers in rect, as large as it fits, centred at its top; on a
// solution the dominoes are outlined instead of the cells. Returns its box.
QRectF DrawGrid(TPage& page, const QRectF& rect, const TDealtPuzzle& puzzle, bool solution)
{
    QPainter& painter = page.Painter;
    const qreal cell = std::min(rect.width() / puzzle.Cols, rect.height() / puzzle.Rows);
    const QRectF grid(rect.left() + (rect.width() - cell * puzzle.Cols) / 2, rect.top(), cell * puzzle.Cols,
                      cell * puzzle.Rows);
    const auto cellRect = [&](TCellAt at) {
        return QRectF(grid.left() + (at.Col - 1) * cell, grid.top() + (at.Row - 1) * cell, cell, cell);
    };
    painter.setPen(QPen(Qt::black, page.Mm(0.2)));
    for (std::int32_t c = 1; c < puzzle.Cols && !solution; ++c)
        painter.drawLine(QPointF(grid.left() + c * cell, grid.top()), QPointF(grid.left() + c * cell, grid.bottom()));
    for (std::int32_t r = 1; r < puzzle.Rows && !solution; ++r)
        painter.drawLine(QPointF(grid.left(), grid.top() + r * cell), QPointF(grid.right(), grid.top() + r * cell));
    painter.setPen(QPen(Qt::black, page.Mm(solution ? 0.4 : 0.6)));
    painter.drawRect(grid);
    if (solution) {
        painter.setPen(QPen(Qt::black, page.Mm(0.35)));
        const qreal inset = cell * 0.08;
        for (const TPlacement& domino : puzzle.Covering) {
            const QRectF outline =
                cellRect(domino.Anchor).united(cellRect(domino.Partner)).adjusted(inset, inset, -inset, -inset);
            painter.drawRoundedRect(outline, cell * 0.15, cell * 0.15);
        }
    }
    painter.setPen(Qt::black);
    // Digits at about 45 % of the cell's height, in points of the device.
    painter.setFont(SheetFont(std::max<qreal>(4, cell * 72.0 / page.Device.logicalDpiY() * 0.45), !solution));
    for (std::int32_t r = 1; r <= puzzle.Rows; ++r)
        for (std::int32_t c = 1; c <= puzzle.Cols; ++c)
            painter.drawText(cellRect({c, r}), Qt::AlignCenter,
                             QString::number(puzzle.Numbers[static_cast<std::size_t>((r - 1) * puzzle.Cols + (c - 1))]));
    return grid;
}

// The title line and the rules, over every page of puzzles; returns their height.
qreal DrawHeader(TPage& page, const std::vector<TDealtPuzzle>& puzzles, std::size_t first)
{
    const TDealtPuzzle& puzzle = puzzles[first];
    // The level the puzzles share, or the deal at random where they differ.
    TLevel level = puzzle.Rating.Coverings == 1 ? puzzle.Rating.Level : TLevel::None;
    for (const TDealtPuzzle& other : puzzles)
        if (other.Rows == puzzle.Rows && (other.Rating.Coverings != 1 || other.Rating.Level != level))
            level = TLevel::None;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    qreal top = page.Area.top();
    top += DrawLines(page, QRectF(page.Area.left(), top, page.Area.width(), 0), SheetFont(15, true),
                     SheetTitleText(puzzle.Cols, puzzle.Rows, LevelName(level)), flags);
    top += page.Mm(1.5);
    top += DrawLines(page, QRectF(page.Area.left(), top, page.Area.width(), 0), SheetFont(10), SheetRulesText(), flags);
    return top + page.Mm(6) - page.Area.top();
}

// Two puzzles side by side where the page is wide enough for their codes on
// one line each at the smallest size, else one: four or two to a page.
int PuzzleColumns(const TPage& page, const TDealtPuzzle& puzzle)
{
    const QString code = QString::fromStdString(WriteCode(puzzle.Cols, puzzle.Rows, puzzle.Numbers));
    const qreal half = (page.Area.width() - page.Mm(PuzzleGap)) / 2;
    return QFontMetricsF(SheetFont(CodePoints), &page.Device).horizontalAdvance(code) <= half ? 2 : 1;
}

// One puzzle in its box: its heading, the grid, its code and level under it.
void DrawPuzzle(TPage& page, const QRectF& box, const TDealtPuzzle& puzzle, int number)
{
    const QFont headingFont = SheetFont(12, true);
    const QFont captionFont = SheetFont(CodePoints);
    const QString code = QString::fromStdString(WriteCode(puzzle.Cols, puzzle.Rows, puzzle.Numbers));
    // The code on a line of its own, so that the longest (10 x 9) fits on one
    // line at the smallest size, and the level under it.
    const QString caption = code + QLatin1Char('\n') + RatingText(puzzle.Rating);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere;
    const qreal heading = page.Height(headingFont, SheetPuzzleText(number), box.width(), flags) + page.Mm(1.5);
    const qreal captionHeight = page.Height(captionFont, caption, box.width(), flags) + page.Mm(1.5);
    DrawLines(page, box, headingFont, SheetPuzzleText(number), flags);
    const QRectF grid =
        DrawGrid(page, QRectF(box.left(), box.top() + heading, box.width(), box.height() - heading - captionHeight),
                 puzzle, false);
    DrawLines(page, QRectF(box.left(), grid.bottom() + page.Mm(1.5), box.width(), 0), captionFont, caption, flags);
}

void DrawSolution(TPage& page, const QRectF& box, const TDealtPuzzle& puzzle, int number)
{
    const QFont headingFont = SheetFont(10, true);
    const int flags = Qt::AlignHCenter | Qt::AlignTop;
    const qreal heading = page.Height(headingFont, SheetPuzzleText(number), box.width(), flags) + page.Mm(1);
    DrawLines(page, box, headingFont, SheetPuzzleText(number), flags);
    DrawGrid(page, QRectF(box.left(), box.top() + heading, box.width(), box.height() - heading), puzzle, true);
}
} // namespace

bool PaintPuzzleSheet(QPagedPaintDevice& device, const std::vector<TDealtPuzzle>& puzzles)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    TPage page{device, painter, QRectF(0, 0, device.width(), device.height())};
    bool firstPage = true;
    const auto newPage = [&] {
        if (!firstPage)
            device.newPage();
        firstPage = false;
    };
    for (const bool solution : {false, true}) {
        std::size_t i = 0;
        while (i < puzzles.size()) {
            newPage();
            // The page's puzzles share one size: a new size starts a new page.
            const std::int32_t rows = puzzles[i].Rows;
            qreal top = page.Area.top();
            if (solution)
                top += DrawLines(page, page.Area, SheetFont(14, true), SheetSolutionsText(), Qt::AlignLeft | Qt::AlignTop) +
                       page.Mm(4);
            else
                top += DrawHeader(page, puzzles, i);
            // Solutions at about half the puzzles' width: six or twelve to a page.
            const int columns = solution ? (rows >= 8 ? 2 : 3) : PuzzleColumns(page, puzzles[i]);
            const int lines = solution ? (rows >= 8 ? 3 : 4) : 2;
            const int perPage = columns * lines;
            const qreal gap = page.Mm(solution ? SolutionGap : PuzzleGap);
            const qreal width = (page.Area.width() - gap * (columns - 1)) / columns;
            const qreal height = (page.Area.bottom() - top - gap * (lines - 1)) / lines;
            for (int k = 0; k < perPage && i < puzzles.size() && puzzles[i].Rows == rows; ++k, ++i) {
                const QRectF box(page.Area.left() + (k % columns) * (width + gap), top + (k / columns) * (height + gap),
                                 width, height);
                const int number = static_cast<int>(i) + 1;
                if (solution)
                    DrawSolution(page, box, puzzles[i], number);
                else
                    DrawPuzzle(page, box, puzzles[i], number);
            }
        }
    }
    return painter.end();
}
