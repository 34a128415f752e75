#include "ui/window/U_Quorvane.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>

#include "platform/Color.h"
#include "platform/Dialogs.h"
#include "platform/Pointer.h"
#include "ui/access/Announcer.h"
#include "ui/access/BoardAccessible.h"
#include "ui/access/SpokenActions.h"
#include "ui/aids/EdgeMarksView.h"
#include "ui/aids/GameClock.h"
#include "ui/aids/Hint.h"
#include "ui/aids/Results.h"
#include "ui/aids/StatisticsDialog.h"
#include "ui/aids/NumberHighlight.h"
#include "ui/input/BoardCursor.h"
#include "ui/input/BoardKeys.h"
#include "ui/input/UndoKeys.h"
#include "ui/lists/DominoListsView.h"
#include "ui/lists/ListEntries.h"
#include "ui/menu/CodeCommands.h"
#include "ui/menu/GameMenu.h"
#include "ui/text/DailyTexts.h"
#include "ui/text/RecordTexts.h"
#include "ui/text/WindowText.h"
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

Tdomi::Tdomi(Random* random, QWidget* parent, Starter start)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          // Windows would give the fixed-size window a sizing frame and a
                          // greyed maximise button; other systems ignore this.
                          Qt::MSWindowsFixedSizeDialogHint),
      Game_(random ? *random : static_cast<Random&>(Randomizer)), start_(std::move(start))
{
    // The handlers reach the window through domi, from the very first one on.
    domi = this;
    BuildLayout();
    // The window hears of every change first, so a new game's picture and
    // panel are shaped, and the lists show it, before any part is told.
    Game_.Listen([this](const TGameChange& change) {
        if (change.Kind == TChange::Dealt)
            ShowNewGame();
    });
    new TDominoListsView(Game_, *AvailListBox, *AddedListBox, this);
    // A puzzle at a level is looked for with the busy cursor, within the budget.
    Game_.SetDealer([this](TPuzzle& puzzle, TLevel level) { return DealWithBusyCursor(puzzle, level, DealBudget); });

    // The parts hear of a change in the order they are made here. Each that
    // watches the picture's events installs its filter when it is made, and
    // Qt asks the filter installed last first: S (the sentences) before the
    // keys, the keys before a right press's mark, that before H (the hint).
    auto* cursor = new TBoardCursor(this);
    auto* marks = new TNumberHighlight(Game_, Geometry, this);
    auto* hint = new TBoardHint(Game_, *Image1, Geometry, {Panel1, QRect(136, 128, 113, 25), RestartBtn, LevelGrp->Button(0)}, this);
    // "Menü" beside the caption "Spielfeldgröße", where the group leaves its
    // top row empty; in the tab chain after the board, before the first button.
    auto* menu = new TGameMenu(*this, {Panel1, QRect(177, 11, 72, 22), Image1, CreateBtn}, this);
    new TEdgeMarksView(Game_, *Image1, Geometry, this);
    new TBoardKeys(Game_, *Image1, Geometry, *cursor, *marks, this);
    new TBoardAccessible(Game_, *Image1, Geometry, *cursor, *marks, *hint, {AvailListBox, Label1, AddedListBox, Label3}, this);
    AddUndoKeys(*this, Game_);
    auto* announcer = new TAnnouncer(*this);
    spoken_ = new TSpokenActions(Game_, *Image1, *announcer, *cursor, *marks, *RatingLabel, this);
    new TCodeCommands({this, [this] { return PuzzleCode(); }, [this](const TCodeCheck& code) { StartFromCode(code); },
                       [this] { return std::pair{SizeGrp->ItemIndex(), LevelGrp->ItemIndex()}; }},
                      *menu, *announcer, this);
    // The clock in the cell the group "Schwierigkeit" leaves free, right of
    // "Mittel", its text at the right: clear of the group's frame and caption
    // in every style (Windows draws the frame's top line through the caption
    // row). The results hear of a solve before the congratulation, which
    // tells them it was shown.
    Clock = new TGameClock(*this, *Panel1, QRect(136, 217, 107, 18),
                           [this](std::int64_t milliseconds) { Game_.AddPlayTime(milliseconds); }, this);
    Results = new TResults(Game_, *this, *Clock, *announcer, this);
    // "Puzzle des Tages" before "Statistik", where its streak is; its key
    // works anywhere in the window, as the menu's other keys do.
    auto* daily = new QAction(DailyTexts::MenuItem(), this);
    daily->setObjectName(QStringLiteral("Daily"));
    daily->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    daily->setShortcutContext(Qt::WindowShortcut);
    addAction(daily);
    menu->Menu()->insertAction(menu->Help(), daily);
    connect(daily, &QAction::triggered, this, &Tdomi::PlayTodaysPuzzle);
    auto* statistics = new QAction(RecordTexts::MenuItem(), menu->Menu());
    statistics->setObjectName(QStringLiteral("Statistics"));
    menu->Menu()->insertAction(menu->Help(), statistics);
    connect(statistics, &QAction::triggered, this, &Tdomi::ShowStatistics);
    // The picture and the messages come last, after every part has heard.
    Game_.Listen([this](const TGameChange& change) { ShowChange(change); }, true);
    FormCreate(this);
}

int Tdomi::LevelItem(TLevel level)
{
    for (int i = 0; i < LevelItemCount; ++i)
        if (LevelOfItem(i) == level)
            return i;
    return 0;
}

void Tdomi::ShowNewGame()
{
    // The picture a whole number of cells, the groups at the game's size and
    // level (a resumed or given game may have others), its rating beside them.
    Geometry = TBoardGeometry::For(Cols, Rows, ImageSize);
    Image1->SetWidth(Geometry.Shrunk().X);
    Image1->SetHeight(Geometry.Shrunk().Y);
    syncing_ = true;
    SizeGrp->SetItemIndex(Rows - 4);
    LevelGrp->SetItemIndex(LevelItem(Game_.Level()));
    syncing_ = false;
    ShowRating(*RatingLabel, Game_.Rating());
}

void Tdomi::ShowChange(const TGameChange& change)
{
    if (change.NotAvailable) {
        ShowMessage(WindowText::NoLongerAvailable());
        DrawBoard(Board, true, true);
        return;
    }
    if (change.NoStep) {
        spoken_->SayNoStep(change.StepBack);
        return;
    }
    switch (change.Kind) {
    case TChange::Dealt:
    case TChange::Reset:
        // The numbers alone, but for a resumed game's dominoes.
        DrawBoard(Board, Placed > 0, true);
        break;
    case TChange::EdgeMark:
        // The marks lie over the picture: the widget repaints, the canvas stays.
        Image1->update();
        break;
    case TChange::Laid:
        DrawBoard(Board, true, true);
        if (change.Complete)
            CongratulateIfSolved();
        break;
    case TChange::TakenOff:
    case TChange::Restored:
        // A drag in progress ends here: its release only repaints.
        DragCol = -1;
        DrawBoard(Board, true, true);
        // A board the player's own lay finished is congratulated again.
        if (change.Finished)
            CongratulateIfSolved();
        break;
    case TChange::Solution:
        DrawBoard(Board, true, true);
        break;
    case TChange::None:
        break;
    }
}

Tdomi::~Tdomi()
{
    // Before the game goes: the window's hiding would tell them of it.
    delete Results;
    delete Clock;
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
    SizeGrp->OnClick = [this] {
        if (!syncing_)
            SizeGrpClick(SizeGrp);
    };
    LevelGrp->OnClick = [this] {
        if (!syncing_)
            LevelGrpClick(LevelGrp);
    };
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
    // A saved game comes back, else a new puzzle of the chosen size and level.
    if (start_)
        start_(Game_);
    if (Rows == 0)
        CreateBtnClick(this);
}

void Tdomi::CreateBtnClick(QObject*)
{
    // Dealt, rated and started by the game, as one change that the lists,
    // the panel, the picture and every part hear of.
    if (!Game_.NewGame(SizeGrp->ItemIndex() + 4, LevelOfItem(LevelGrp->ItemIndex())).Changed())
        ShowMessage(WindowText::DoesNotFit());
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
    // Every domino and mark off the board, the set listed again.
    Game_.Reset();
}

void Tdomi::SolutionBtnClick(QObject*)
{
    // The hidden tiling on the board, empty entries in the available list,
    // every label in the used list tagged with its anchor.
    Game_.ShowSolution();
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

void Tdomi::DrawBoard(TBoard& board, bool ShowDominoes, bool ShowNumbers)
{
    TCanvas& canvas = Image1->Canvas();
    canvas.BrushColor = BackColor;
    canvas.Rectangle(0, 0, Image1->Width(), Image1->Height());
    const QString zero = QStringLiteral("0");
    const int CellSize = Geometry.CellSize;
    const int dx = (CellSize - canvas.TextWidth(zero)) / 2;
    const int dy = (CellSize - canvas.TextHeight(zero)) / 2;
    for (std::int32_t c = 1; c <= Cols; ++c) {
        for (std::int32_t r = 1; r <= Rows; ++r) {
            TCell& cell = board[c][r];
            const auto [x, y] = Geometry.Origin({c, r});
            if (cell.DominoNo > 0 && ShowDominoes) {
                const bool horizontal = cell.Dir == 'H';
                const int right = horizontal ? x + 2 * CellSize - 2 : x + CellSize - 2;
                const int bottom = horizontal ? y + CellSize - 2 : y + 2 * CellSize - 2;
                canvas.PenWidth = 2;
                if (cell.Color == BackColor) {
                    cell.Color = DominoColor(Game_.Rand());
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
    const auto [c, r] = Geometry.CellAt(X, Y);
    if (!Game_.IsPlayingCell(c, r))
        return;

    if (!Board[c][r].Occupied) {
        DragCol = c;
        DragRow = r;
        DragFrom = Geometry.Centre({c, r});
        DragTo = DragFrom;
        SetCursorPos(domi->Left() + Image1->Left() + DragFrom.X + 8, domi->Top() + Image1->Top() + DragFrom.Y - 20);
        return;
    }
    // Both cells freed, the label back at its entry in the available list, its
    // used entry deleted; the drag ends.
    Game_.TakeOff({c, r});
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
    const auto [c2, r2] = Geometry.CellAt(X, Y);
    // A start cell left over from a larger board, or an end point beyond the
    // border ring, names no cell of this board: nothing to place or read.
    if (!Game_.IsPlayingCell(c1, r1) || !Game_.IsOnBoard(c2, r2))
        return;
    // The game's own step; a pair on the board already is refused with a message.
    Game_.Lay({c1, r1}, {c2, r2});
}

void Tdomi::CongratulateIfSolved()
{
    if (Placed != static_cast<std::int32_t>(Dominoes.size()))
        return;
    ShowMessage(WindowText::Congratulations());
    Results->Congratulated();
}

void Tdomi::ShowStatistics()
{
    ::ShowStatistics(*Results, *this);
}

void Tdomi::SetTimeSource(TTimeSource now)
{
    Clock->SetTimeSource(std::move(now));
}

void Tdomi::AddedListBoxClick(QObject*)
{
    const int selected = AddedListBox->ItemIndex();
    if (selected < 0)
        return;
    const int tag = AddedListBox->Tag(selected);
    Game_.TakeOff({TagColumn(Rows, tag), TagRow(Rows, tag)});
}
