#pragma once
// The main window: its controls, its commands, the board renderer and the
// mouse play. It owns the game (src/model/Game.h), whose changes every part
// beside the window hears of.

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdint>

#include "model/Code.h"
#include "model/Game.h"
#include "model/History.h"
#include "model/Position.h"
#include "model/Random.h"
#include "model/Solver.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/RadioGroup.h"
#include "platform/WindowFrame.h"
#include "ui/aids/Difficulty.h"

class TdomiProbe;
class TSpokenActions;

class Tdomi final : public QWidget {
    Q_OBJECT
public:
    // random, when given, replaces the clock-seeded generator for the whole
    // life of the window (tests); it must outlive the window.
    explicit Tdomi(Random* random = nullptr, QWidget* parent = nullptr);
    ~Tdomi() override;

    QWidget* Panel1 = nullptr;
    QPushButton* CreateBtn = nullptr;
    QPushButton* SolutionBtn = nullptr;
    TRadioGroup* SizeGrp = nullptr;
    QPushButton* RestartBtn = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    TListBox* AvailListBox = nullptr;
    TListBox* AddedListBox = nullptr;
    TImage* Image1 = nullptr;
    // The difficulty of new puzzles and the rating of the one on the board.
    TRadioGroup* LevelGrp = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* RatingLabel = nullptr;

    void CreateBtnClick(QObject* Sender);
    void SolutionBtnClick(QObject* Sender);
    void Image1MouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void FormCreate(QObject* Sender);
    void Image1MouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void Image1MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void RestartBtnClick(QObject* Sender);
    void AddedListBoxClick(QObject* Sender);
    void SizeGrpClick(QObject* Sender);
    void FormResize(QObject* Sender);
    void LevelGrpClick(QObject* Sender);

    // The window's outer frame on the screen, caption bar and border included.
    int Left() const { return OuterRect(*this).x(); }
    int Top() const { return OuterRect(*this).y(); }
    int Width() const { return OuterRect(*this).width(); }
    int Height() const { return OuterRect(*this).height(); }

    // Another random source from now on (tests).
    void SetRandom(Random& random) { Game.SetRandom(random); }

    // The game's steps beside the handlers; the keys, the lists, undo and
    // every other part change the game through these and nothing else.

    // Lays a domino from the start cell to the end cell, both playing cells, if
    // they are free neighbours and their pair is still available: the release's
    // rules, which the mouse and the keyboard share. True when it was laid.
    bool LayDomino(std::int32_t c1, std::int32_t r1, std::int32_t c2, std::int32_t r2);
    // Takes the domino on a covered playing cell off, as a press on it does:
    // its label goes back, its used entry goes, and any drag ends. False when
    // the cell is not a covered playing cell.
    bool TakeOff(std::int32_t c, std::int32_t r);
    // Sets or removes the player's "no domino here" mark between two free
    // neighbouring playing cells. False, and nothing changes, for any others.
    bool ToggleEdgeMark(TCellAt a, TCellAt b);
    // Sets every missing mark of marks (each two neighbouring cells) between
    // free playing cells, as one change of the game: one step for undo. The
    // number of marks set; 0, and nothing changes, when none was missing.
    int SetEdgeMarks(const std::vector<TPlacement>& marks);
    // Everything a change can touch, and back: what undo keeps and restores.
    // A restored state that was a finished game when the player finished it
    // is congratulated again.
    TGameState State() const { return Game.State(); }
    // back and step: an undo (else a redo) that takes back or makes again step.
    void RestoreState(const TGameState& state, bool congratulate, bool back = true, TChange step = TChange::Restored);
    // The game as the board and the lists show it, as of its last change.
    const TPosition& Position() const { return Game.Position(); }
    // The tiling the puzzle was dealt on, for the hint to prefer.
    std::vector<TPlacement> HiddenTiling() const { return TilingOf(Solution, Cols, Rows); }
    // The puzzle on the board: how many coverings it has and its level.
    TRating Rating() const { return Rating_; }
    // Starts the puzzle of an accepted code, as a new puzzle starts: the size
    // group shows its size, the level chosen stays, the rating says what the
    // puzzle is, and the solution is the code's covering.
    void StartFromCode(const TCodeCheck& code);
    // The code of the puzzle on the board.
    std::string PuzzleCode() const;

    // How long a new puzzle at a level may be looked for (tests shorten it).
    void SetDealBudget(const TDealBudget& budget) { DealBudget = budget; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    friend class TdomiProbe;

    void BuildLayout();
    // The picture placed anew when the outer size differs from the last placing's.
    void FitToFrame();
    void InitBoard();
    void ClearBoard() { Game.ClearBoard(); }
    bool PlaceDominoes(std::int32_t c, std::int32_t r, std::int32_t n) { return Game.PlaceDominoes(c, r, n); }
    void DealNumbers() { Game.DealNumbers(); }
    void FillDominoList(TListBox* list) { Game.FillDominoList(*list); }
    void DrawBoard(TBoard& board, bool ShowDominoes, bool ShowNumbers);
    // The congratulation, once every domino of the set lies on the board.
    void CongratulateIfSolved();
    // Carries out the window's pending repaint at once.
    void Update();

    // The lists show the game's record of them, entry for entry.
    void ShowLists(const TGameChange& change);

    ClockRandom Randomizer;
    TGame Game;

    // The game's state lives in Game, so the model can be tested without a
    // window; these names let the handlers read as the game's own steps.
    std::int32_t& Cols = Game.Cols;
    std::int32_t& Rows = Game.Rows;
    std::int32_t& CellSize = Game.CellSize;
    std::int32_t& HalfCell = Game.HalfCell;
    TBoard& Board = Game.Board;
    TBoard& Solution = Game.Solution;
    std::vector<TDomino>& Dominoes = Game.Dominoes;
    TColor& BackColor = Game.BackColor;

    TPoint ImageSize;
    std::int32_t DragCol = 0;
    std::int32_t DragRow = 0;
    TPoint DragFrom;
    TPoint DragTo;
    std::int32_t& Placed = Game.Placed;
    TRating Rating_;
    TDealBudget DealBudget = WindowDealBudget;
    TSpokenActions* Spoken = nullptr;

    QSize resizedFor_;
};

// The program's one main window, set as soon as it starts being built.
extern Tdomi* domi;
