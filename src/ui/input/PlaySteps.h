#pragma once
// The window's steps a part beside it takes on the player's behalf: each does
// what the mouse does (repaint, message box, congratulation) and tells every
// part of the change. True when the game changed.

#include <functional>
#include <vector>

#include "model/Cells.h"

struct TPlaySteps {
    std::function<bool(TCellAt from, TCellAt to)> Lay;
    std::function<bool(TCellAt cell)> TakeOff;
    std::function<bool(TCellAt a, TCellAt b)> ToggleMark;
    // Sets the missing marks among marks, all as one change; how many it set.
    std::function<int(const std::vector<TPlacement>& marks)> SetMarks;
};
