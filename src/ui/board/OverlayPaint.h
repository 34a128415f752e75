#pragma once
// The marks laid over the board picture: the cursor, the picked cell, the
// marked numbers and the "no domino here" bars. All are black beside white,
// so they read on the board colour and on every domino colour, and all sit on
// whole logical pixels so they stay sharp at any device pixel ratio.
// Coordinates are logical picture pixels.

#include <QRect>

#include "ui/board/BoardGeometry.h"

class QPainter;

// A playing cell's square in the picture, in logical pixels.
inline QRect CellRect(TCellAt cell, int size)
{
    const TPoint origin = CellOrigin(cell, size);
    return {origin.X, origin.Y, size, size};
}

// A black frame of blackWidth just inside outer and a white one of whiteWidth
// just inside that; filled strips, no pen, so no half pixels.
void PaintCellFrame(QPainter& painter, const QRect& outer, int blackWidth, int whiteWidth = 2);
// The key cursor on cell: its outer 6 pixels but the very edge.
void PaintCursorFrame(QPainter& painter, const QRect& cell);
// The picked cell, a thinner frame further in than the cursor's.
void PaintPickFrame(QPainter& painter, const QRect& cell);

// Mark 1, a ring, or mark 2, a square frame, around the cell's number: told
// apart by shape, clear of the centred digit and of the cursor's frame.
void PaintNumberMark(QPainter& painter, const QRect& cell, int mark);

// A short bar lying on the middle of the edge two neighbouring cells share.
void PaintEdgeBar(QPainter& painter, const QRect& a, const QRect& b);
