#include "ui/window/U_Quorvane.h"

#include <QFont>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>

#include "model/Labels.h"
#include "platform/Color.h"
#include "platform/Dialogs.h"
#include "platform/Pointer.h"
#include "ui/access/Announcer.h"
#include "ui/access/BoardAccessible.h"
#include "ui/access/SpokenActions.h"
#include "ui/aids/EdgeMarksView.h"
#include "ui/aids/Hint.h"
#include "ui/aids/NumberHighlight.h"
#include "ui/input/BoardCursor.h"
#include "ui/input/BoardKeys.h"
#include "ui/input/PlaySteps.h"
#include "ui/menu/GameMenu.h"
#include "ui/text/WindowText.h"
#include "ui/window/GameHistory.h"
#include "ui/window/NumberColor.h"
#include "ui/window/ReadablePalette.h"

Tdomi* domi = nullptr;

namespace {
constexpr int ClientWidth = 900;
constexpr int ClientHeight = 598;
constexpr TColor PanelColor = 0xF0F0F0;
constexpr int ListItemHeight = 13;

// Layout fonts are given by their character height in pixels at 96 dpi.
QFont LayoutFont(const char* face, int pixels)
{
    QFont font(QString::fromLatin1(face));
    font.setPixelSize(pixels);
    return font;
}

void SetBackground(QWidget* widget, TColor color, QPalette::ColorRole role = QPalette::Window)
{
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
} // namespace

Tdomi::Tdomi(Random* random, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          // Windows would give the fixed-size window a sizing frame and a
                          // greyed maximise button; other systems ignore this.
                          Qt::MSWindowsFixedSizeDialogHint),
      Game(random ? *random : static_cast<Random&>(Randomizer))
{
    // The handlers reach the window through domi, from the very first one on.
    domi = this;
    BuildLayout();
    // The window hears of every change first, so the lists show it before any
    // part is told.
    Game.Listen([this](const TGameChange& change) { ShowLists(change); });

    // The parts hear of a change in the order they are made here. Each that
    // watches the picture's events installs its filter when it is made, and
    // Qt asks the filter installed last first: S (the sentences) before the
    // keys, the keys before a right press's mark, that before H (the hint).
    const TPlaySteps steps{
        [this](TCellAt from, TCellAt to) { return LayDomino(from.Col, from.Row, to.Col, to.Row); },
        [this](TCellAt cell) { return TakeOff(cell.Col, cell.Row); },
        [this](TCellAt a, TCellAt b) { return ToggleEdgeMark(a, b); },
        [this](const std::vector<TPlacement>& marks) { return SetEdgeMarks(marks); },
    };
    auto* cursor = new TBoardCursor(this);
    auto* marks = new TNumberHighlight(Game, this);
    auto* hint = new TBoardHint(Game, *Image1, {Panel1, QRect(136, 128, 113, 25), RestartBtn, LevelGrp->Button(0)}, steps, this);
    // "Menü" beside the caption "Spielfeldgröße", where the group leaves its
    // top row empty; in the tab chain after the board, before the first button.
    new TGameMenu(*this, {Panel1, QRect(177, 11, 72, 22), Image1, CreateBtn}, this);
    new TEdgeMarksView(Game, *Image1, steps, this);
    new TBoardKeys(Game, *Image1, *cursor, *marks, steps, this);
    new TBoardAccessible(Game, *Image1, *cursor, *marks, *hint, {AvailListBox, Label1, AddedListBox, Label3}, this);
    auto* history = new TGameHistory(
        Game,
        [this](const TGameState& state, bool finished, bool back, TChange step) {
            RestoreState(state, finished, back, step);
        },
        this);
    auto* spoken = new TSpokenActions(Game, *Image1, *new TAnnouncer(*this), *cursor, *marks, *RatingLabel, this);
    connect(history, &TGameHistory::NoStep, spoken, &TSpokenActions::SayNoStep);
    FormCreate(this);
}

void Tdomi::ShowLists(const TGameChange& change)
{
    // A lay or a take-off changes one entry of each list, a command the whole
    // of both; the selection stays where only an entry changed.
    if (change.Kind == TChange::EdgeMark)
        return;
    if (change.Kind == TChange::Laid || change.Kind == TChange::TakenOff) {
        for (const TLaidDomino& domino : change.Laid) {
            const int i = domino.AvailableIndex;
            AvailListBox->SetText(i, Game.Available.Text(i));
            int p = -1;
            FindLabel(Game.Used, domino.Label, p);
            AddedListBox->AddTagged(domino.Label, Game.Used.Tag(p));
        }
        for (const TLaidDomino& domino : change.TakenOff) {
            const int i = domino.AvailableIndex;
            AvailListBox->SetText(i, Game.Available.Text(i));
            int p = -1;
            if (FindLabel(*AddedListBox, domino.Label, p))
                AddedListBox->Delete(p);
        }
        return;
    }
    AvailListBox->Show(Game.Available.Entries());
    AddedListBox->Show(Game.Used.Entries());
}

Tdomi::~Tdomi()
{
    if (domi == this)
        domi = nullptr;
}

void Tdomi::BuildLayout()
{
    setWindowTitle(WindowText::Title());
    setFixedSize(ClientWidth, ClientHeight);
    SetBackground(this, FromQColor(QGuiApplication::palette().color(QPalette::Base)));
    UseReadablePalette(this, PanelColor);
    setFont(LayoutFont("MS Sans Serif", 11));

    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(278, 48, 613, 529);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 265, ClientHeight);
    SetBackground(Panel1, PanelColor);
    Panel1->setFont(LayoutFont("Verdana", 12));

    Label1 = new QLabel(WindowText::AvailableCaption(), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 272, 97, 33);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label3 = new QLabel(WindowText::UsedCaption(), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(136, 272, 113, 41);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    CreateBtn = new QPushButton(WindowText::NewPuzzle(), Panel1);
    CreateBtn->setObjectName(QStringLiteral("CreateBtn"));
    CreateBtn->setGeometry(16, 96, 113, 25);

    SolutionBtn = new QPushButton(WindowText::Solution(), Panel1);
    SolutionBtn->setObjectName(QStringLiteral("SolutionBtn"));
    SolutionBtn->setGeometry(16, 128, 113, 25);

    SizeGrp = new TRadioGroup(WindowText::SizeCaption(),
                              {WindowText::SizeItem(5, 4), WindowText::SizeItem(6, 5), WindowText::SizeItem(7, 6),
                               WindowText::SizeItem(8, 7), WindowText::SizeItem(9, 8), WindowText::SizeItem(10, 9)},
                              3, Panel1);
    SizeGrp->setObjectName(QStringLiteral("SizeGrp"));
    SizeGrp->setGeometry(16, 16, 233, 65);
    SizeGrp->SetItemIndex(1);

    RestartBtn = new QPushButton(WindowText::Reset(), Panel1);
    RestartBtn->setObjectName(QStringLiteral("RestartBtn"));
    RestartBtn->setGeometry(136, 96, 113, 25);

    AvailListBox = new TListBox(Panel1);
    AvailListBox->setObjectName(QStringLiteral("AvailListBox"));
    AvailListBox->setGeometry(16, 320, 100, 260);
    AvailListBox->setFrameShape(QFrame::NoFrame);
    SetBackground(AvailListBox->viewport(), PanelColor, QPalette::Base);
    SetBackground(AvailListBox, PanelColor, QPalette::Base);
    AvailListBox->setFont(LayoutFont("Verdana", 11));
    AvailListBox->ItemHeight = ListItemHeight;

    AddedListBox = new TListBox(Panel1);
    AddedListBox->setObjectName(QStringLiteral("AddedListBox"));
    AddedListBox->setGeometry(136, 320, 100, 265);
    AddedListBox->setFont(LayoutFont("Verdana", 11));
    AddedListBox->ItemHeight = ListItemHeight;
    AddedListBox->Sorted = true;

    // Below the buttons, where the lists gave up their first eight entries.
    LevelGrp = new TRadioGroup(WindowText::LevelCaption(), LevelItems(), 2, Panel1);
    LevelGrp->setObjectName(QStringLiteral("LevelGrp"));
    LevelGrp->setGeometry(16, 161, 233, 81);
    LevelGrp->SetItemIndex(0);

    Label4 = new QLabel(WindowText::ThisPuzzleCaption(), Panel1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(16, 248, 113, 17);

    RatingLabel = new QLabel(Panel1);
    RatingLabel->setObjectName(QStringLiteral("RatingLabel"));
    // To the panel's edge: "mehrere Lösungen" fills the column's 113 pixels on
    // Linux and takes one more with Windows' font engine; the text stays where it was.
    RatingLabel->setGeometry(136, 248, 129, 17);
    RatingLabel->setAccessibleName(WindowText::ThisPuzzleName());

    // Tab order as laid out: the panel first, within it the buttons, the size and
    // the lists; then the board, for play by keys.
    setTabOrder(CreateBtn, SolutionBtn);
    setTabOrder(SolutionBtn, SizeGrp->Button(0));
    for (int i = 1; i < SizeGrp->ItemCount(); ++i)
        setTabOrder(SizeGrp->Button(i - 1), SizeGrp->Button(i));
    setTabOrder(SizeGrp->Button(SizeGrp->ItemCount() - 1), RestartBtn);
    setTabOrder(RestartBtn, LevelGrp->Button(0));
    for (int i = 1; i < LevelGrp->ItemCount(); ++i)
        setTabOrder(LevelGrp->Button(i - 1), LevelGrp->Button(i));
    setTabOrder(LevelGrp->Button(LevelGrp->ItemCount() - 1), AvailListBox);
    setTabOrder(AvailListBox, AddedListBox);
    Image1->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(AddedListBox, Image1);
    // The chain reaches the board through the window, so the board would come
    // first when the window opens: the first button keeps the opening focus.
    CreateBtn->setFocus(Qt::OtherFocusReason);

    connect(CreateBtn, &QPushButton::clicked, this, [this] { CreateBtnClick(CreateBtn); });
    connect(SolutionBtn, &QPushButton::clicked, this, [this] { SolutionBtnClick(SolutionBtn); });
    connect(RestartBtn, &QPushButton::clicked, this, [this] { RestartBtnClick(RestartBtn); });
    SizeGrp->OnClick = [this] { SizeGrpClick(SizeGrp); };
    LevelGrp->OnClick = [this] { LevelGrpClick(LevelGrp); };
    AddedListBox->OnClick = [this] { AddedListBoxClick(AddedListBox); };
    Image1->OnMouseDown = [this](TMouseButton button, TShiftState shift, int x, int y) {
        Image1MouseDown(Image1, button, shift, x, y);
    };
    Image1->OnMouseMove = [this](TShiftState shift, int x, int y) { Image1MouseMove(Image1, shift, x, y); };
    Image1->OnMouseUp = [this](TMouseButton button, TShiftState shift, int x, int y) {
        Image1MouseUp(Image1, button, shift, x, y);
    };

    // Centred on the screen when first shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - ClientWidth) / 2, area.y() + (area.height() - ClientHeight) / 2);
    }
}

void Tdomi::FormCreate(QObject*)
{
    Randomizer.Randomize();
    BackColor = 0xF0FFFF;
    TCanvas& canvas = Image1->Canvas();
    canvas.BrushColor = BackColor;
    canvas.Rectangle(-1, -1, Image1->Width() + 1, Image1->Height() + 1);
    // The numbers' font: bold 14 points, that is 19 pixels at 96 dpi.
    canvas.Font = LayoutFont("MS Sans Serif", 19);
    canvas.Font.setBold(true);
    ImageSize = {Image1->Width(), Image1->Height()};
    CreateBtnClick(this);
}

void Tdomi::CreateBtnClick(QObject*)
{
    const int i = SizeGrp->ItemIndex();
    const TLevel level = LevelOfItem(LevelGrp->ItemIndex());
    Cols = i + 5;
    Rows = i + 4;
    Image1->SetWidth(ImageSize.X);
    Image1->SetHeight(ImageSize.Y);
    InitBoard();
    if (!PlaceDominoes(1, 0, 1)) {
        ShowMessage(WindowText::DoesNotFit());
        return;
    }
    // "Zufall" deals as ever. A level deals until the puzzle has one covering
    // of that level; should none turn up in time, the last deal stays, and its
    // rating says what it is.
    if (level == TLevel::None)
        DealNumbers();
    else
        DealWithBusyCursor(Game, level, DealBudget);
    Rating_ = RateDeal(Board, Cols, Rows);
    ShowRating(*RatingLabel, Rating_);
    CopyBoard(Board, Solution);
    ClearBoard();
    // Placed := 0, no marks, the set listed as available, the used list
    // emptied; the lists and every part hear of the new puzzle.
    Game.Start();
    DrawBoard(Board, false, true);
}

void Tdomi::SizeGrpClick(QObject* Sender)
{
    CreateBtnClick(Sender);
}

void Tdomi::LevelGrpClick(QObject* Sender)
{
    CreateBtnClick(Sender);
}

void Tdomi::RestartBtnClick(QObject*)
{
    // Solution copied back and cleared, the set listed again, Placed := 0,
    // the marks and the used list emptied.
    Game.Reset();
    DrawBoard(Board, false, true);
}

void Tdomi::SolutionBtnClick(QObject*)
{
    // Solution copied into Board, empty entries in the available list, every
    // label in the used list tagged with its anchor, Placed := the set's size.
    Game.ShowSolution();
    DrawBoard(Board, true, true);
}

void Tdomi::FormResize(QObject*)
{
    const int W = domi->Width();
    const int H = domi->Height();
    Image1->SetLeft(Panel1->width() + (W - Panel1->width() - Image1->Width()) / 2);
    Image1->SetTop((H - Image1->Height() - 40) / 2);
}

void Tdomi::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    resizedFor_ = OuterRect(*this).size();
    FormResize(this);
}

void Tdomi::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A window manager that adds its frame changes the outer size without
    // resizing the client area; the picture is placed by the outer size.
    FitToFrame();
}

void Tdomi::FitToFrame()
{
    const QSize outer = OuterRect(*this).size();
    if (outer != resizedFor_) {
        resizedFor_ = outer;
        FormResize(this);
    }
}

void Tdomi::InitBoard()
{
    const TPoint shrunk = Game.InitBoard({Image1->Width(), Image1->Height()});
    Image1->SetWidth(shrunk.X);
    Image1->SetHeight(shrunk.Y);
}

void Tdomi::DrawBoard(TBoard& board, bool ShowDominoes, bool ShowNumbers)
{
    TCanvas& canvas = Image1->Canvas();
    canvas.BrushColor = BackColor;
    canvas.Rectangle(0, 0, Image1->Width(), Image1->Height());
    const QString zero = QStringLiteral("0");
    const int dx = (CellSize - canvas.TextWidth(zero)) / 2;
    const int dy = (CellSize - canvas.TextHeight(zero)) / 2;
    for (std::int32_t c = 1; c <= Cols; ++c) {
        for (std::int32_t r = 1; r <= Rows; ++r) {
            TCell& cell = board[c][r];
            const int x = cell.Pos.X;
            const int y = cell.Pos.Y;
            if (cell.DominoNo > 0 && ShowDominoes) {
                const bool horizontal = cell.Dir == 'H';
                const int right = horizontal ? x + 2 * CellSize - 2 : x + CellSize - 2;
                const int bottom = horizontal ? y + CellSize - 2 : y + 2 * CellSize - 2;
                canvas.PenWidth = 2;
                if (cell.Color == BackColor) {
                    cell.Color = DominoColor(Game.Rand());
                    const TCellAt partner = PartnerOfAnchor({c, r}, cell.Dir);
                    board[partner.Col][partner.Row].Color = cell.Color;
                }
                canvas.BrushColor = cell.Color;
                canvas.Rectangle(x, y, right, bottom);
            }
            if (ShowNumbers) {
                if (!ShowDominoes)
                    cell.Color = BackColor;
                canvas.BrushColor = cell.Color;
                canvas.FontColor = NumberColor(cell.Color);
                canvas.TextOut(x + dx, y + dy, QString::number(cell.Value));
            }
        }
    }
    // Shown at once, but no queued input is handled here: a click must never
    // run in the middle of the command that asked for this repaint.
    Image1->Flush();
}

void Tdomi::Update()
{
    Image1->Flush();
}

void Tdomi::Image1MouseDown(QObject*, TMouseButton, TShiftState, int X, int Y)
{
    // With the mouse captured by a held button, a second button can be pressed
    // outside the picture; such a press names no cell.
    if (X < 0 || Y < 0)
        return;
    const auto [c, r] = CellAtPixel(X, Y, CellSize);
    if (!Game.IsPlayingCell(c, r))
        return;

    if (!Board[c][r].Occupied) {
        DragCol = c;
        DragRow = r;
        DragFrom = {Board[c][r].Pos.X + HalfCell, Board[c][r].Pos.Y + HalfCell};
        DragTo = DragFrom;
        SetCursorPos(domi->Left() + Image1->Left() + DragFrom.X + 8, domi->Top() + Image1->Top() + DragFrom.Y - 20);
        return;
    }
    TakeOff(c, r);
}

bool Tdomi::TakeOff(std::int32_t c, std::int32_t r)
{
    // Both cells freed, the label back at its entry in the available list, its
    // used entry deleted, Placed one lower.
    if (!Game.TakeOff({c, r}).Changed())
        return false;
    DragCol = -1;
    DrawBoard(Board, true, true);
    return true;
}

void Tdomi::Image1MouseMove(QObject*, TShiftState Shift, int X, int Y)
{
    if (!(Shift & ssLeft))
        return;
    if (DragCol >= 0) {
        DrawBoard(Board, true, true);
        TCanvas& canvas = Image1->Canvas();
        canvas.PenColor = BackColor;
        canvas.MoveTo(DragTo.X, DragTo.Y);
        canvas.LineTo(DragFrom.X, DragFrom.Y);
        canvas.PenColor = clBlack;
        DragTo = {X, Y};
        canvas.LineTo(X, Y);
    }
    Update();
}

void Tdomi::Image1MouseUp(QObject*, TMouseButton, TShiftState, int X, int Y)
{
    if (X < 0 || Y < 0) {
        DrawBoard(Board, true, true);
        return;
    }
    if (DragCol <= 0) {
        DrawBoard(Board, true, true);
        return;
    }
    const std::int32_t c1 = DragCol;
    const std::int32_t r1 = DragRow;
    const auto [c2, r2] = CellAtPixel(X, Y, CellSize);
    // A start cell left over from a larger board, or an end point beyond the
    // border ring, names no cell of this board: nothing to place or read.
    if (!Game.IsPlayingCell(c1, r1) || !Game.IsOnBoard(c2, r2))
        return;
    LayDomino(c1, r1, c2, r2);
}

bool Tdomi::LayDomino(std::int32_t c1, std::int32_t r1, std::int32_t c2, std::int32_t r2)
{
    // Finds the label in the available list, writes the two cells, blanks the
    // entry, adds the used entry and counts: the game's own step.
    const TGameChange change = Game.Lay({c1, r1}, {c2, r2});
    if (change.NotAvailable) {
        ShowMessage(WindowText::NoLongerAvailable());
        DrawBoard(Board, true, true);
        return false;
    }
    if (!change.Changed())
        return false;
    DrawBoard(Board, true, true);
    if (change.Complete)
        CongratulateIfSolved();
    return true;
}

void Tdomi::CongratulateIfSolved()
{
    if (Placed == static_cast<std::int32_t>(Dominoes.size()))
        ShowMessage(WindowText::Congratulations());
}

void Tdomi::AddedListBoxClick(QObject*)
{
    const int selected = AddedListBox->ItemIndex();
    if (selected < 0)
        return;
    const int tag = AddedListBox->Tag(selected);
    TakeOff(TagColumn(Rows, tag), TagRow(Rows, tag));
}
