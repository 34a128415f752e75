#include "platform/WindowFrame.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

QRect OuterRect(const QWidget& window)
{
#ifdef Q_OS_WIN
    // The native window exists from the window's creation, before it is shown:
    // its rectangle is right from the first resize on.
    if (const auto hwnd = reinterpret_cast<HWND>(window.internalWinId())) {
        RECT outer;
        POINT client{0, 0};
        if (GetWindowRect(hwnd, &outer) && ClientToScreen(hwnd, &client)) {
            // Native pixels, scaled about the client area's origin, whose place
            // Qt knows in its own coordinates on any screen.
            const qreal ratio = window.devicePixelRatioF();
            const QPoint origin = window.mapToGlobal(QPoint(0, 0));
            const auto scaled = [ratio](long v) { return qRound(v / ratio); };
            return QRect(QPoint(origin.x() + scaled(outer.left - client.x), origin.y() + scaled(outer.top - client.y)),
                         QPoint(origin.x() + scaled(outer.right - client.x) - 1,
                                origin.y() + scaled(outer.bottom - client.y) - 1));
        }
    }
#endif
    return window.frameGeometry();
}

void KnowFrameBeforeShow(QWidget& window)
{
#ifdef Q_OS_WIN
    window.winId();
#else
    Q_UNUSED(window);
#endif
}

void MoveOuterTo(QWidget& window, QPoint point)
{
#ifdef Q_OS_WIN
    const QRect client = window.geometry();
    window.setGeometry(QRect(point + (client.topLeft() - OuterRect(window).topLeft()), client.size()));
#else
    window.move(point);
#endif
}
