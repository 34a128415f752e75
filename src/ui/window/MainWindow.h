#pragma once
// Who owns what in the window wing: the main window lays out the controls
// and forwards the player's input; the board view (ui/board/BoardView.h)
// draws the board's picture from the game's position. It is a view of the session (src/app/Session.h), which owns
// the game, the choices of size and level, the store, the record of results,
// the clock's time and the data folder, and starts every game; the window
// asks the session for new games and the game for every step. The parts
// beside it (ui/input, ui/access, ui/aids, ui/lists, ui/menu, ui/print) are
// each a listener of the game's changes or a caller of the session; every
// sentence is in ui/text.

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdint>

#include "model/Clock.h"
#include "model/Code.h"
#include "app/Session.h"
#include "model/Game.h"
#include "model/Position.h"
#include "model/Random.h"
#include "platform/ListBox.h"
#include "platform/RadioGroup.h"
#include "platform/WindowFrame.h"
#include "ui/board/BoardView.h"
#include "ui/aids/Difficulty.h"

#include <functional>
#include <memory>

class TGameClock;
class TResults;
class TSpokenActions;

class TMainWindow final : public QWidget {
    Q_OBJECT
public:
    // Starts the first game, a saved one resumed or a new one; a starter that
    // starts none leaves the window to deal a new puzzle as "Neues Puzzle" does.
    using Starter = std::function<void(TGame& game)>;

    // random, when given, replaces the clock-seeded generator for the whole
    // life of the window (tests); it must outlive the window.
    explicit TMainWindow(Random* random = nullptr, QWidget* parent = nullptr, Starter start = {});
    // The window of a session made before it (the program's: it holds the
    // data folder and keeps the game); the session must outlive the window.
    explicit TMainWindow(TSession& session, QWidget* parent = nullptr);
    ~TMainWindow() override;

    QWidget* controlPanel = nullptr;
    QPushButton* newPuzzleButton = nullptr;
    QPushButton* solutionButton = nullptr;
    TRadioGroup* sizeGroup = nullptr;
    QPushButton* resetButton = nullptr;
    QLabel* availableCaption = nullptr;
    QLabel* usedCaption = nullptr;
    TListBox* availableList = nullptr;
    TListBox* usedList = nullptr;
    // The board's picture; it receives the mouse.
    TBoardView* boardView = nullptr;
    // The difficulty of new puzzles and the rating of the one on the board.
    TRadioGroup* levelGroup = nullptr;
    QLabel* ratingCaption = nullptr;
    QLabel* ratingLabel = nullptr;

    // The buttons and groups: "Neues Puzzle" (also a size or level chosen),
    // "Lösung", "Zurücksetzen".
    void NewPuzzle();
    void ShowSolution();
    void ResetBoard();
    void SizeChosen();
    void LevelChosen();
    // A click on an entry of the used list takes its domino off.
    void UsedListClick();
    // Mouse play on the board: a press on a free cell starts a drag, on a
    // domino takes it off; the release lays the domino.
    void BoardMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void BoardMouseMove(TShiftState Shift, int X, int Y);
    void BoardMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    // The first game once the window is built: the starter's, else a new puzzle.
    void StartFirstGame();
    // The board centred in the space right of the panel.
    void PlaceBoard();

    // The window's outer frame on the screen, caption bar and border included.
    int Left() const { return OuterRect(*this).x(); }
    int Top() const { return OuterRect(*this).y(); }
    int Width() const { return OuterRect(*this).width(); }
    int Height() const { return OuterRect(*this).height(); }

    // Another random source from now on (tests).
    void SetRandom(Random& random) { session_.Game().SetRandom(random); }

    // The game: every part changes it through its steps, and hears of it.
    TGame& Game() { return session_.Game(); }
    const TGame& Game() const { return session_.Game(); }
    // The game's choices of size and level, and where every game starts.
    TSession& Session() { return session_; }
    // The game as the board and the lists show it, as of its last change.
    const TPosition& Position() const { return session_.Game().Position(); }
    // The tiling the puzzle was dealt on, for the hint to prefer.
    std::vector<TPlacement> HiddenTiling() const { return session_.Game().Puzzle().Tiling; }
    // The puzzle on the board: how many coverings it has and its level.
    TRating Rating() const { return session_.Game().Rating(); }
    // Starts the puzzle of an accepted code, as a new puzzle starts: the size
    // group shows its size, the level chosen stays, the rating says what the
    // puzzle is, and the solution is the code's covering.
    void StartFromCode(const TCodeCheck& code);
    // The puzzle of a day from the archive, started as a code's puzzle is and
    // kept with its date; false (and nothing changes) for a date it has not.
    bool StartDaily(const TDate& date);
    // "Puzzle des Tages": today's, or the message that there is none.
    void PlayTodaysPuzzle();
    // The code of the puzzle on the board.
    std::string PuzzleCode() const;

    // How long a new puzzle at a level may be looked for (tests shorten it).
    void SetDealBudget(const TDealBudget& budget) { session_.SetDealBudget(budget); }
    // The clock's time source from now on, the time so far kept (tests).
    void SetTimeSource(TTimeSource now);
    // "Statistik": the results per size and level, modal over the window.
    void ShowStatistics();

    // Where the cells lie in the picture, and the size it was laid out from.
    const TBoardGeometry& CellLayout() const { return boardView->Geometry(); }
    TPoint LaidOutFrom() const { return boardView->LaidOutFrom(); }
    // A drag of the mouse: the cell it started on (column -1 or 0: none) and
    // the line from its centre to the pointer.
    using TDrag = TBoardView::TDrag;
    TDrag Drag() const { return boardView->Drag(); }
    // The whole picture drawn again as the game stands, at once.
    void RedrawBoard() { boardView->Redraw(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void BuildLayout();
    // The picture placed anew when the outer size differs from the last placing's.
    void FitToFrame();
    // The congratulation, once every domino of the set lies on the board.
    void CongratulateIfSolved();

    // The picture and the messages, once every part has heard of a change.
    void ShowChange(const TGameChange& change);
    // A new game: the picture a whole number of cells, the groups and the rating.
    void ShowNewGame();
    // The item of "Schwierigkeit" that asks for level.
    static int LevelItem(TLevel level);

    TMainWindow(TSession* session, Random* random, QWidget* parent, Starter start);

    ClockRandom Randomizer;
    // The game and the choices; the window asks it to start every game. A
    // window made without one has its own.
    std::unique_ptr<TSession> ownSession_;
    TSession& session_;


    QSize resizedFor_;
    // The clock in the panel and the record of results.
    TGameClock* Clock = nullptr;
    TResults* Results = nullptr;
    Starter start_;
    // The groups are set to a new game's size and level: no click of theirs.
    bool syncing_ = false;
    TSpokenActions* spoken_ = nullptr;
};

// The program's one main window, set as soon as it starts being built.
extern TMainWindow* TheMainWindow;
