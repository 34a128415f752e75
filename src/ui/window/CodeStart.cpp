// A puzzle from its code, started in the window as a new puzzle is.

#include "model/Code.h"
#include "model/Generate.h"
#include "ui/access/SpokenActions.h"
#include "ui/aids/Difficulty.h"
#include "ui/window/U_Quorvane.h"

void Tdomi::StartFromCode(const TCodeCheck& code)
{
    TPuzzleData puzzle;
    puzzle.Rows = code.Rows;
    puzzle.Numbers = code.Numbers;
    // The solver's covering is the hidden tiling.
    puzzle.Tiling = code.Covering;
    puzzle.Rating = RateNumbers(code.Cols, code.Rows, code.Numbers);
    // The level chosen stays: the next "Neues Puzzle" deals at it.
    puzzle.Level = LevelOfItem(LevelGrp->ItemIndex());
    spoken_->NextDealFromCode();
    Game_.StartPuzzle(puzzle);
}

std::string Tdomi::PuzzleCode() const
{
    return WriteCode(Cols, Rows, Position().Numbers);
}
