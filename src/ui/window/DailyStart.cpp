// The puzzle of the day, started in the window as a code's puzzle is, with
// its date kept in the game.

#include "data/DailyArchive.h"
#include "platform/Dialogs.h"
#include "ui/access/SpokenActions.h"
#include "ui/text/DailyTexts.h"
#include "ui/window/MainWindow.h"

bool TMainWindow::StartDaily(const TDate& date)
{
    return session_.StartDaily(date);
}

void TMainWindow::PlayTodaysPuzzle()
{
    const TDate today = Today();
    // Today's puzzle on the board and still to play: it stays as it is, and
    // is only told again.
    const TGame& game = session_.Game();
    if (game.Daily() == today && !game.Complete() && !game.Facts().SolutionShown) {
        spoken_->SayDaily(today);
        return;
    }
    if (!StartDaily(today))
        ShowMessage(DailyTexts::NoneToday(today, DailyArchive().First(), DailyArchive().Last()));
}
