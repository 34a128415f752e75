// The window's steps that other parts build on: the whole state for undo and
// back, the position everything beside the window reads, and the player's
// "no domino here" marks between free cells.

#include "ui/window/U_Quorvane.h"

bool Tdomi::ToggleEdgeMark(TCellAt a, TCellAt b)
{
    if (!Game.IsPlayingCell(a.Col, a.Row) || !Game.IsPlayingCell(b.Col, b.Row) || Board[a.Col][a.Row].Occupied ||
        Board[b.Col][b.Row].Occupied || !EdgeMarks.Toggle(a, b))
        return false;
    // The marks lie over the picture: the widget repaints, the canvas stays.
    Image1->update();
    emit GameChanged(TChange::EdgeMark);
    return true;
}

int Tdomi::SetEdgeMarks(const std::vector<TPlacement>& marks)
{
    int set = 0;
    for (const auto& [a, b] : marks)
        if (Game.IsPlayingCell(a.Col, a.Row) && Game.IsPlayingCell(b.Col, b.Row) && !Board[a.Col][a.Row].Occupied &&
            !Board[b.Col][b.Row].Occupied && AreNeighbours(a, b) && !EdgeMarks.Has(a, b) && EdgeMarks.Toggle(a, b))
            ++set;
    if (set == 0)
        return 0;
    Image1->update();
    // One change for all of them, so undo takes them back together.
    emit GameChanged(TChange::EdgeMark);
    return set;
}

TGameState Tdomi::State() const
{
    return {Board, AvailListBox->TaggedEntries(), AddedListBox->TaggedEntries(), Placed, EdgeMarks};
}

void Tdomi::RestoreState(const TGameState& state, bool congratulate)
{
    Board = state.Board;
    AvailListBox->SetTaggedEntries(state.Available);
    AddedListBox->SetTaggedEntries(state.Used);
    Placed = state.Placed;
    EdgeMarks = state.EdgeMarks;
    // A drag in progress ends here: its release only repaints.
    DragCol = -1;
    DrawBoard(Board, true, true);
    emit GameChanged(TChange::Restored);
    if (congratulate)
        CongratulateIfSolved();
}

TPosition Tdomi::Position() const
{
    return ReadPosition(Board, Cols, Rows, CellSize, *AvailListBox, *AddedListBox, Placed, EdgeMarks);
}
