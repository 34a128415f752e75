/*
 * Tells the observer, if one is set, of each requested pointer position before passing it to Qt.
 */
#include "platform/Pointer.h"

#include <QCursor>

namespace {
CursorObserver& Observer()
{
    static CursorObserver observer;
    return observer;
}
} // namespace

void SetCursorObserver(CursorObserver observer)
{
    Observer() = std::move(observer);
}

void SetCursorPos(int x, int y)
{
    if (Observer())
        Observer()(x, y);
    QCursor::setPos(x, y);
}
