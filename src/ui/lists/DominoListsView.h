#pragma once
// Who owns what in the lists wing: the window owns the two list boxes; this
// part fills them from the game's changes, and the entries' texts and tags
// are pure functions of the game's data (ListEntries.h).
//
// The two lists beside the board, drawn from the game as it changes: the
// available list shows the set in its order, a laid domino's entry blank (the
// shown solution's empty), the used list every laid domino's label in byte
// order, tagged with its anchor cell. A lay or a take-off changes one entry
// of each, so the selection stays where it was; any other step draws both anew.

#include <QObject>

#include "model/Game.h"

class TListBox;

class TDominoListsView final : public QObject {
    Q_OBJECT
public:
    // Listens to the game from now on.
    TDominoListsView(TGame& game, TListBox& available, TListBox& used, QObject* parent);

private:
    void Show(const TGameChange& change);
    // The available list's entry of a domino that came or went.
    void ShowEntry(const TLaidDomino& domino);

    const TGame& game_;
    TListBox& available_;
    TListBox& used_;
};
