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

// Places a window not yet shown so that its outer rectangle is centred on
// centre. Windows draws the frame and knows it once the native window exists,
// which is made for it now, and the window is placed by its client area;
// elsewhere the window manager adds the frame after the window is shown, and
// Qt's move places the window itself.
void CentreOuterOn(QWidget& window, QPoint centre);
