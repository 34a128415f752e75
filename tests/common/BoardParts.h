#pragma once
// The parts beside the board that keep state of the view, not of the game:
// the keys' cursor and pick and the number marks. Found as any descendant of
// the window is, wherever the window keeps them, and handed out for reading.

#include <QtGlobal>

#include "ui/aids/NumberHighlight.h"
#include "ui/input/BoardKeys.h"
#include "ui/window/MainWindow.h"

inline const TBoardKeys& BoardKeysOf(const TMainWindow& window)
{
    const auto* keys = window.findChild<TBoardKeys*>();
    if (!keys)
        qFatal("the window has no board keys");
    return *keys;
}

inline const TNumberHighlight& NumberMarksOf(const TMainWindow& window)
{
    const auto* marks = window.findChild<TNumberHighlight*>();
    if (!marks)
        qFatal("the window has no number marks");
    return *marks;
}
