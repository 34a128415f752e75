#pragma once
// Moves the mouse pointer to a point on the screen. Wayland lets no
// application do that, and there it does nothing.

#include <functional>

void SetCursorPos(int x, int y);

// Lets a test see where the pointer was sent, on platforms that move no pointer.
using CursorObserver = std::function<void(int x, int y)>;
void SetCursorObserver(CursorObserver observer);
