// A puzzle from its code, started in the window as a new puzzle is.

#include <utility>

#include "model/Code.h"
#include "model/Generate.h"
#include "platform/Dialogs.h"
#include "ui/access/SpokenActions.h"
#include "ui/aids/Difficulty.h"
#include "ui/window/U_Quorvane.h"

void Tdomi::StartFromCode(const TCodeCheck& code)
{
    // The size group shows the code's size without dealing one of its own.
    auto deal = std::exchange(SizeGrp->OnClick, nullptr);
    SizeGrp->SetItemIndex(code.Rows - MinRows);
    SizeGrp->OnClick = std::move(deal);

    Cols = code.Cols;
    Rows = code.Rows;
    Image1->SetWidth(ImageSize.X);
    Image1->SetHeight(ImageSize.Y);
    InitBoard();
    // The code's covering and numbers in place of the tiling and the deal.
    LayCode(Game, code);
    Rating_ = RateDeal(Board, Cols, Rows);
    ShowRating(*RatingLabel, Rating_);
    CopyBoard(Board, Solution);
    ClearBoard();
    Spoken->NextDealFromCode();
    Game.Start();
    DrawBoard(Board, false, true);
}

std::string Tdomi::PuzzleCode() const
{
    return WriteCode(Cols, Rows, Position().Numbers);
}
