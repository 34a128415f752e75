#include "ui/window/GameHistory.h"

#include <QShortcut>
#include <QWidget>

#include "model/Game.h"

namespace {
// The keys everyone knows, and the platform's own where it has others.
QList<QKeySequence> Keys(std::initializer_list<QKeySequence> common, QKeySequence::StandardKey standard)
{
    QList<QKeySequence> keys(common);
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}
} // namespace

TGameHistory::TGameHistory(TGame& game, Restorer restore, QWidget* parent)
    : QObject(parent), game_(game), restore_(std::move(restore))
{
    game.Listen([this](const TGameChange& change) {
        if (change.Kind == TChange::Dealt)
            history_.Start(game_.State());
        // A restored state is the present already.
        else if (change.Kind != TChange::Restored)
            history_.Record(game_.State(), change.Kind == TChange::Laid && change.After->FreeCells() == 0,
                            change.Kind);
    });

    auto* undo = new QShortcut(parent);
    undo->setKeys(Keys({QKeySequence(Qt::CTRL | Qt::Key_Z)}, QKeySequence::Undo));
    undo->setContext(Qt::WindowShortcut);
    connect(undo, &QShortcut::activated, this, &TGameHistory::Undo);

    auto* redo = new QShortcut(parent);
    redo->setKeys(Keys({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                       QKeySequence::Redo));
    redo->setContext(Qt::WindowShortcut);
    connect(redo, &QShortcut::activated, this, &TGameHistory::Redo);
}

void TGameHistory::Undo()
{
    if (!history_.CanUndo()) {
        emit NoStep(true);
        return;
    }
    const TChange change = history_.Change();
    emit Stepping(true, change);
    const TGameState& state = history_.Undo();
    restore_(state, history_.Finished(), true, change);
}

void TGameHistory::Redo()
{
    if (!history_.CanRedo()) {
        emit NoStep(false);
        return;
    }
    const TChange change = history_.NextChange();
    emit Stepping(false, change);
    const TGameState& state = history_.Redo();
    restore_(state, history_.Finished(), false, change);
}
