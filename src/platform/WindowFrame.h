#pragma once
// The window's outer rectangle on the screen, caption bar and border included,
// as the window system has it: what a form's Left, Top, Width and Height are.

#include <QRect>

class QWidget;

// On Windows the system's own window rectangle (GetWindowRect), the one the
// form's properties always meant: Qt's frame geometry there takes the width of
// Windows 10's invisible resize border off three sides of every frame, a
// fixed one too, and where the frame has no such border (Wine) it is then too
// small. Elsewhere Qt's frame geometry, which the window manager's frame gives
// once the window is shown.
QRect OuterRect(const QWidget& window);

// Lets the window system tell the frame before the window is first shown:
// Windows draws it and knows it once the native window exists, so that is
// made now; elsewhere the window manager adds it after the window is shown.
void KnowFrameBeforeShow(QWidget& window);

// Places the window so that the top-left corner of its outer rectangle lies at
// point: on Windows through the client area, whose offset from that corner is
// known; elsewhere by Qt's move, which the window manager's frame keeps.
void MoveOuterTo(QWidget& window, QPoint point);
