#include "ui/board/HintPaint.h"

#include <QPainter>
#include <algorithm>

void PaintProposedMark(QPainter& painter, const QRect& a, const QRect& b)
{
    // Four dashes with three gaps as long as they are, over seven tenths of
    // the edge; each dash white 1, black 6, white 1 across and a white pixel
    // at either end, centred on the edge line like the player's bar, and
    // bolder, so it catches the eye as a proposal.
    constexpr int Thick = 8;
    constexpr int Dashes = 4;
    const bool across = a.top() == b.top(); // side by side: the edge stands upright
    const int side = across ? a.height() : a.width();
    const int unit = std::max(5, side * 7 / 10 / (2 * Dashes - 1));
    const int length = unit * (2 * Dashes - 1);
    const int start = (across ? a.top() : a.left()) + (side - length) / 2;
    const int edge = across ? std::max(a.left(), b.left()) : std::max(a.top(), b.top());
    for (int i = 0; i < Dashes; ++i) {
        const int from = start + 2 * i * unit;
        const QRect dash = across ? QRect(edge - Thick / 2, from, Thick, unit) : QRect(from, edge - Thick / 2, unit, Thick);
        painter.fillRect(dash, Qt::white);
        painter.fillRect(dash.adjusted(1, 1, -1, -1), Qt::black);
    }
}

void PaintProofFrame(QPainter& painter, const QRect& cell)
{
    // Two pixels wide, six in from the cell's edge: the cursor's frame ends
    // at five, the pick's begins at a seventh of the cell (eight at least).
    constexpr int Inset = 6;
    constexpr int Width = 2;
    constexpr int Dot = 2;
    const QRect ring = cell.adjusted(Inset, Inset, -Inset, -Inset);
    const auto dot = [&painter](int x, int y, int w, int h, int along) {
        painter.fillRect(QRect(x, y, w, h), (along / Dot) % 2 == 0 ? Qt::black : Qt::white);
    };
    for (int x = ring.left(); x <= ring.right(); x += Dot) {
        const int w = std::min(Dot, ring.right() + 1 - x);
        dot(x, ring.top(), w, Width, x - ring.left());
        dot(x, ring.bottom() - Width + 1, w, Width, x - ring.left());
    }
    for (int y = ring.top() + Width; y <= ring.bottom() - Width; y += Dot) {
        const int h = std::min(Dot, ring.bottom() - Width + 1 - y);
        dot(ring.left(), y, Width, h, y - ring.top());
        dot(ring.right() - Width + 1, y, Width, h, y - ring.top());
    }
}
