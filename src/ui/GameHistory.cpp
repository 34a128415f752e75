/*
 * Ties the window's board and its two domino lists to undo and redo. A dealt puzzle starts the
 * history with a snapshot, and a game change records the next one. The undo and redo keys take a
 * stored state out of the history and hand it to Restore, which puts it back into the window and
 * announces a game change like any other move.
 */
#include "ui/GameHistory.h"

#include <QShortcut>

#include "ui/U_Quorvane.h"

namespace {
// Order and tags are kept along with the texts, so that Refill can build the same list again.
std::vector<std::pair<std::string, std::int32_t>> EntriesOf(const TListBox& list)
{
    std::vector<std::pair<std::string, std::int32_t>> entries;
    entries.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        entries.emplace_back(list.Text(i), list.Tag(i));
    return entries;
}

void Refill(TListBox& list, const std::vector<std::pair<std::string, std::int32_t>>& entries)
{
    list.Clear();
    for (const auto& [text, tag] : entries)
        list.AddTagged(text, tag);
}

// The keys everyone knows, and the platform's own where it has others.
QList<QKeySequence> Keys(std::initializer_list<QKeySequence> common, QKeySequence::StandardKey standard)
{
    QList<QKeySequence> keys(common);
    // Where the platform's own undo key is Ctrl+Z as well, it is already in the list and is not
    // added twice.
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}
} // namespace

TGameHistory::TGameHistory(Tdomi& window) : QObject(&window), w(window)
{
    connect(&w, &Tdomi::PuzzleDealt, this, [this] { history_.Start(Snapshot()); });
    // A restored state is the present already, so the change it announces records nothing.
    connect(&w, &Tdomi::GameChanged, this, [this] { history_.Record(Snapshot()); });

    auto* undo = new QShortcut(&w);
    undo->setKeys(Keys({QKeySequence(Qt::CTRL | Qt::Key_Z)}, QKeySequence::Undo));
    undo->setContext(Qt::WindowShortcut);
    connect(undo, &QShortcut::activated, this, &TGameHistory::Undo);

    auto* redo = new QShortcut(&w);
    redo->setKeys(Keys({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                       QKeySequence::Redo));
    redo->setContext(Qt::WindowShortcut);
    connect(redo, &QShortcut::activated, this, &TGameHistory::Redo);
}

void TGameHistory::Undo()
{
    if (history_.CanUndo())
        Restore(history_.Undo());
}

void TGameHistory::Redo()
{
    if (history_.CanRedo())
        Restore(history_.Redo());
}

TGameState TGameHistory::Snapshot() const
{
    return {w.Board, EntriesOf(*w.AvailListBox), EntriesOf(*w.AddedListBox), w.Placed};
}

void TGameHistory::Restore(const TGameState& state)
{
    // Board, both lists and Placed are all set before GameChanged goes out: the constructor's
    // listener answers it with a Snapshot, which must find the restored state whole.
    w.Board = state.Board;
    Refill(*w.AvailListBox, state.Available);
    Refill(*w.AddedListBox, state.Used);
    w.Placed = state.Placed;
    // A drag in progress ends here: its release only repaints.
    w.DragCol = -1;
    w.DrawBoard(w.Board, true, true);
    emit w.GameChanged();
    w.CongratulateIfSolved();
}
