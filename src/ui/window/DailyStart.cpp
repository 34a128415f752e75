// The puzzle of the day, started in the window as a code's puzzle is, with
// its date kept in the game.

#include "data/DailyArchive.h"
#include "model/Code.h"
#include "model/Generate.h"
#include "platform/Dialogs.h"
#include "ui/access/SpokenActions.h"
#include "ui/text/DailyTexts.h"
#include "ui/window/MainWindow.h"

bool TMainWindow::StartDaily(const TDate& date)
{
    const std::optional<std::string> code = DailyArchive().CodeOf(date);
    const TCodeCheck check = code ? ReadCode(*code) : TCodeCheck{};
    if (!code || !check.Accepted())
        return false;
    TPuzzleData puzzle;
    puzzle.Rows = check.Rows;
    puzzle.Numbers = check.Numbers;
    puzzle.Tiling = check.Covering;
    puzzle.Rating = RateNumbers(check.Cols, check.Rows, check.Numbers);
    // The level chosen stays, as for a code: the next "Neues Puzzle" deals at it.
    puzzle.Level = LevelOfItem(levelGroup->ItemIndex());
    puzzle.Daily = date;
    spoken_->NextDealDaily(date);
    Game_.StartPuzzle(puzzle);
    return true;
}

void TMainWindow::PlayTodaysPuzzle()
{
    const TDate today = Today();
    // Today's puzzle on the board and still to play: it stays as it is, and
    // is only told again.
    if (Game_.Daily() == today && !Game_.Complete() && !Game_.Facts().SolutionShown) {
        spoken_->SayDaily(today);
        return;
    }
    if (!StartDaily(today))
        ShowMessage(DailyTexts::NoneToday(today, DailyArchive().First(), DailyArchive().Last()));
}
