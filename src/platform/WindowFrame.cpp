#include "platform/WindowFrame.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <QGuiApplication>
#include <windows.h>

namespace {
bool NativeWindows()
{
    static const bool native = QGuiApplication::platformName() == QLatin1String("windows");
    return native;
}
} // namespace
#endif

QRect OuterRect(const QWidget& window)
{
#ifdef Q_OS_WIN
    // The native window exists from the window's creation, before it is shown:
    // its rectangle is right from the first resize on. Other platforms on
    // Windows (offscreen) give ids that are no window handles.
    const auto hwnd = NativeWindows() ? reinterpret_cast<HWND>(window.internalWinId()) : nullptr;
    if (hwnd) {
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

void CentreOuterOn(QWidget& window, QPoint centre)
{
#ifdef Q_OS_WIN
    if (NativeWindows()) {
        window.winId();
        const QRect client = window.geometry();
        QRect outer = OuterRect(window);
        const QPoint offset = client.topLeft() - outer.topLeft();
        outer.moveCenter(centre);
        window.setGeometry(QRect(outer.topLeft() + offset, client.size()));
        return;
    }
#endif
    QRect outer = window.frameGeometry();
    outer.moveCenter(centre);
    window.move(outer.topLeft());
}
