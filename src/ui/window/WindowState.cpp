// The window's steps that other parts build on: the player's "no domino
// here" marks between free cells, and an earlier state back for undo.

#include "ui/window/U_Quorvane.h"

bool Tdomi::ToggleEdgeMark(TCellAt a, TCellAt b)
{
    if (!Game.ToggleMark(a, b).Changed())
        return false;
    // The marks lie over the picture: the widget repaints, the canvas stays.
    Image1->update();
    return true;
}

int Tdomi::SetEdgeMarks(const std::vector<TPlacement>& marks)
{
    const TGameChange change = Game.SetMarks(marks);
    if (!change.Changed())
        return 0;
    Image1->update();
    return static_cast<int>(change.MarksSet.size());
}

void Tdomi::RestoreState(const TGameState& state, bool congratulate, bool back, TChange step)
{
    Game.Restore(state, back, step);
    // A drag in progress ends here: its release only repaints.
    DragCol = -1;
    DrawBoard(Board, true, true);
    if (congratulate)
        CongratulateIfSolved();
}
