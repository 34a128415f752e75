#include "ui/board/OverlayPaint.h"

#include <QPainter>
#include <algorithm>

namespace {
// A frame of the given width just inside rect, as filled strips.
void Frame(QPainter& painter, const QRect& rect, int width, const QColor& color)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), color);
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), color);
    painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), color);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), color);
}

// The number marks' band: white, black, white. At the smallest cell, 58
// pixels, the band's outer edge stays 9 pixels in, clear of the cursor, and its
// inner edge 13 pixels from the centre, clear of the digit. Larger cells get
// marks half their size, so the marks still catch the eye across the board.
constexpr int MarkWhite = 2;
constexpr int MarkBlack = 3;
constexpr int CursorClearance = 9;

QRect MarkBox(const QRect& cell)
{
    const int side = std::min(cell.width(), cell.height());
    int size = std::min(side - 2 * CursorClearance, std::max(40, side / 2));
    size -= (side - size) % 2; // as much room on either side
    return {cell.left() + (cell.width() - size) / 2, cell.top() + (cell.height() - size) / 2, size, size};
}
} // namespace

void PaintCellFrame(QPainter& painter, const QRect& outer, int blackWidth, int whiteWidth)
{
    Frame(painter, outer, blackWidth, Qt::black);
    Frame(painter, outer.adjusted(blackWidth, blackWidth, -blackWidth, -blackWidth), whiteWidth, Qt::white);
}

void PaintCursorFrame(QPainter& painter, const QRect& cell)
{
    PaintCellFrame(painter, cell.adjusted(1, 1, -1, -1), 3);
}

void PaintPickFrame(QPainter& painter, const QRect& cell)
{
    const int inset = cell.width() / 7;
    PaintCellFrame(painter, cell.adjusted(inset, inset, -inset, -inset), 2);
}

void PaintNumberMark(QPainter& painter, const QRect& cell, int mark)
{
    if (mark != 1 && mark != 2)
        return;
    const QRect box = MarkBox(cell);
    if (mark == 2) {
        Frame(painter, box, MarkWhite, Qt::white);
        PaintCellFrame(painter, box.adjusted(MarkWhite, MarkWhite, -MarkWhite, -MarkWhite), MarkBlack, MarkWhite);
        return;
    }
    // A circle needs smoothing to look round; drawn at the device's own
    // resolution it stays crisp at ratio 2. The pen's centre line runs mid-band.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const QPointF centre(box.left() + box.width() / 2.0, box.top() + box.height() / 2.0);
    const qreal radius = box.width() / 2.0 - (MarkWhite + MarkBlack / 2.0);
    painter.setPen(QPen(Qt::white, 2 * MarkWhite + MarkBlack));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(Qt::black, MarkBlack));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void PaintEdgeBar(QPainter& painter, const QRect& a, const QRect& b)
{
    // White 1, black 4, white 1 across; centred on the edge line, which lies
    // between two pixels, so the bar splits evenly over both cells.
    constexpr int Thick = 6;
    const bool across = a.top() == b.top(); // side by side: the edge stands upright
    const QRect& cell = a;
    const int side = across ? cell.height() : cell.width();
    int length = side * 2 / 5;
    if ((side - length) % 2 != 0)
        ++length; // whole pixels either side of the bar
    QRect bar;
    if (across) {
        const int edge = std::max(a.left(), b.left());
        bar = QRect(edge - Thick / 2, cell.top() + (side - length) / 2, Thick, length);
    } else {
        const int edge = std::max(a.top(), b.top());
        bar = QRect(cell.left() + (side - length) / 2, edge - Thick / 2, length, Thick);
    }
    painter.fillRect(bar, Qt::white);
    painter.fillRect(bar.adjusted(1, 1, -1, -1), Qt::black);
}
