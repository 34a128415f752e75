#pragma once
// Play on the board as a player does: presses, moves and releases of the
// mouse at cells' centres and edges, and keys to the board.

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>

#include "BoardParts.h"
#include "CellPoints.h"
#include "model/Cells.h"
#include "ui/window/MainWindow.h"

// One mouse event to the board as the system delivers it, for the cases the
// press-move-release sequence cannot make: a move with the button held that
// no press on the board began, a second release.
inline void SendMouse(TMainWindow& window, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at)
{
    QMouseEvent event(type, at, window.boardView->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(window.boardView, &event);
}

inline void Drag(TMainWindow& window, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(window.boardView, button, {}, from);
    QTest::mouseMove(window.boardView, to);
    QTest::mouseRelease(window.boardView, button, {}, to);
}

// Lays the domino from (c1, r1) to (c2, r2) by a drag between their centres.
inline void DragCells(TMainWindow& window, int c1, int r1, int c2, int r2)
{
    Drag(window, CellCentre(window, c1, r1), CellCentre(window, c2, r2));
}

inline void LayByMouse(TMainWindow& window, TPlacement placement)
{
    DragCells(window, placement.Anchor.Col, placement.Anchor.Row, placement.Partner.Col, placement.Partner.Row);
}

// A click on a cell: on a domino it takes the domino off.
inline void ClickCell(TMainWindow& window, int c, int r)
{
    const QPoint centre = CellCentre(window, c, r);
    QTest::mousePress(window.boardView, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(window.boardView, Qt::LeftButton, {}, centre);
}

// The middle of the edge between two neighbouring cells.
inline QPoint EdgeMiddle(const TMainWindow& window, TCellAt a, TCellAt b)
{
    const QPoint from = CellCentre(window, a.Col, a.Row);
    const QPoint to = CellCentre(window, b.Col, b.Row);
    return (from + to) / 2;
}

// A right click on the edge between two free neighbours sets or clears its mark.
inline void ToggleMarkByMouse(TMainWindow& window, TCellAt a, TCellAt b)
{
    const QPoint at = EdgeMiddle(window, a, b);
    QTest::mousePress(window.boardView, Qt::RightButton, {}, at);
    QTest::mouseRelease(window.boardView, Qt::RightButton, {}, at);
}

// Moves the board's cursor to (c, r) with the arrow keys, from wherever it is.
inline void CursorTo(TMainWindow& window, int c, int r)
{
    const TBoardKeys& keys = BoardKeysOf(window);
    while (keys.CursorCol() != c)
        QTest::keyClick(window.boardView, keys.CursorCol() < c ? Qt::Key_Right : Qt::Key_Left);
    while (keys.CursorRow() != r)
        QTest::keyClick(window.boardView, keys.CursorRow() < r ? Qt::Key_Down : Qt::Key_Up);
}

// Lays the domino from (c1, r1) to its neighbour (c2, r2) by keys, as a
// player does: the cursor there, Space, the arrow towards the neighbour.
inline void LayByKeys(TMainWindow& window, int c1, int r1, int c2, int r2)
{
    CursorTo(window, c1, r1);
    QTest::keyClick(window.boardView, Qt::Key_Space);
    QTest::keyClick(window.boardView, c2 > c1   ? Qt::Key_Right
                                   : c2 < c1 ? Qt::Key_Left
                                   : r2 > r1 ? Qt::Key_Down
                                             : Qt::Key_Up);
}
