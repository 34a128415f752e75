#pragma once
// Which key presses belong to the board picture: a press with no Ctrl, Alt or
// Meta held; those belong to the window's shortcuts.

#include <QEvent>
#include <QKeyEvent>
#include <QObject>

inline bool IsPlainKey(const QKeyEvent& event)
{
    return !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A press of key on the board picture, plain.
inline bool IsBoardKey(const QObject* watched, const QEvent* event, const QObject* picture, int key)
{
    return watched == picture && event->type() == QEvent::KeyPress &&
           static_cast<const QKeyEvent*>(event)->key() == key && IsPlainKey(*static_cast<const QKeyEvent*>(event));
}
