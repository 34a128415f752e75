#pragma once
// Where a cell lies in the board's picture, as the window laid it out: the
// points a test presses and reads pixels at.

#include <QPoint>

#include "ui/window/MainWindow.h"

// The top-left pixel of a cell.
inline TPoint CellOrigin(const TMainWindow& window, int c, int r) { return window.CellLayout().Origin({c, r}); }

inline QPoint CellCentre(const TMainWindow& window, int c, int r)
{
    const TPoint origin = CellOrigin(window, c, r);
    const int half = window.CellLayout().HalfCell;
    return {origin.X + half, origin.Y + half};
}
