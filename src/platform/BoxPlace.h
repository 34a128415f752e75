#pragma once
// Where a message box goes so that it hides nothing its sentence points to:
// beside the board where there is room on the screen, else anywhere on the
// screen that covers none of the cells to keep in view, as near the board's
// centre as that allows.

#include <QRect>
#include <QSize>
#include <vector>

// The outer rectangle for a box of outer size within screen: off the board
// if it can be, and never over a rectangle of avoid if it can be; of the
// places left, the one nearest the board. Screen coordinates throughout.
QRect PlaceBox(QSize outer, const QRect& screen, const QRect& board, const std::vector<QRect>& avoid);
