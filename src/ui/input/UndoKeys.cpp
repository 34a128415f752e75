/*
 * Binds the undo and redo key sequences to two window-wide shortcuts that call the game's Undo and
 * Redo directly.
 */
#include "ui/input/UndoKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "model/Game.h"

namespace {
// The keys everyone knows, and the platform's own where it has others.
QList<QKeySequence> Keys(std::initializer_list<QKeySequence> common, QKeySequence::StandardKey standard)
{
    QList<QKeySequence> keys(common);
    // The platform's list can repeat a common key, so a sequence already present is skipped; the
    // common keys stay first.
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}
} // namespace

void AddUndoKeys(QWidget& window, TGame& game)
{
    auto* undo = new QShortcut(&window);
    undo->setKeys(Keys({QKeySequence(Qt::CTRL | Qt::Key_Z)}, QKeySequence::Undo));
    undo->setContext(Qt::WindowShortcut);
    // The lambda holds game by reference, so the game must outlive the shortcut's use.
    QObject::connect(undo, &QShortcut::activated, &window, [&game] { game.Undo(); });

    auto* redo = new QShortcut(&window);
    redo->setKeys(Keys({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                       QKeySequence::Redo));
    redo->setContext(Qt::WindowShortcut);
    QObject::connect(redo, &QShortcut::activated, &window, [&game] { game.Redo(); });
}
