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
#include "ui/input/BoardKeys.h"
#include "ui/aids/EdgeMarksView.h"
#include "ui/window/GameHistory.h"
#include "ui/aids/Hint.h"
#include "ui/aids/NumberHighlight.h"
#include "ui/window/ReadablePalette.h"
#include "ui/access/SpokenActions.h"
#include "ui/window/NumberColor.h"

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
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Game(random ? *random : static_cast<Random&>(Randomizer))
{
    // The handlers reach the window through domi, from the very first one on.
    domi = this;
    BuildLayout();
    Marks = new TNumberHighlight(*this);
    new TBoardHint(*this);
    new TEdgeMarksView(*this);
    Keys = new TBoardKeys(*this, *Marks);
    new TBoardAccessible(*this, *Keys, *Marks);
    auto* history = new TGameHistory(*this);
    new TSpokenActions(*this, *new TAnnouncer(*this), *Keys, *Marks, *history);
    FormCreate(this);
}

Tdomi::~Tdomi()
{
    if (domi == this)
        domi = nullptr;
}

void Tdomi::BuildLayout()
{
    setWindowTitle(QStringLiteral("Quorvane"));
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

    Label1 = new QLabel(QStringLiteral("Verfügbare\nDomino-Steine"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 168, 97, 33);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label3 = new QLabel(QStringLiteral("Verwendete \nDomino-Steine\n(Mausklick löscht)"), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(136, 168, 113, 41);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    CreateBtn = new QPushButton(QStringLiteral("Neues Puzzle"), Panel1);
    CreateBtn->setObjectName(QStringLiteral("CreateBtn"));
    CreateBtn->setGeometry(16, 96, 113, 25);

    SolutionBtn = new QPushButton(QStringLiteral("Lösung"), Panel1);
    SolutionBtn->setObjectName(QStringLiteral("SolutionBtn"));
    SolutionBtn->setGeometry(16, 128, 113, 25);

    SizeGrp = new TRadioGroup(QStringLiteral("Spielfeldgröße"),
                              {QStringLiteral("5 x 4"), QStringLiteral("6 x 5"), QStringLiteral("7 x 6"),
                               QStringLiteral("8 x 7"), QStringLiteral("9 x 8"), QStringLiteral("10 x 9")},
                              3, Panel1);
    SizeGrp->setObjectName(QStringLiteral("SizeGrp"));
    SizeGrp->setGeometry(16, 16, 233, 65);
    SizeGrp->SetItemIndex(1);

    RestartBtn = new QPushButton(QStringLiteral("Zurücksetzen"), Panel1);
    RestartBtn->setObjectName(QStringLiteral("RestartBtn"));
    RestartBtn->setGeometry(136, 96, 113, 25);

    AvailListBox = new TListBox(Panel1);
    AvailListBox->setObjectName(QStringLiteral("AvailListBox"));
    AvailListBox->setGeometry(16, 216, 100, 364);
    AvailListBox->setFrameShape(QFrame::NoFrame);
    SetBackground(AvailListBox->viewport(), PanelColor, QPalette::Base);
    SetBackground(AvailListBox, PanelColor, QPalette::Base);
    AvailListBox->setFont(LayoutFont("Verdana", 11));
    AvailListBox->ItemHeight = ListItemHeight;

    AddedListBox = new TListBox(Panel1);
    AddedListBox->setObjectName(QStringLiteral("AddedListBox"));
    AddedListBox->setGeometry(136, 216, 100, 369);
    AddedListBox->setFont(LayoutFont("Verdana", 11));
    AddedListBox->ItemHeight = ListItemHeight;
    AddedListBox->Sorted = true;

    // Tab order as laid out: the panel first, within it the buttons, the size and
    // the lists; then the board, for play by keys.
    setTabOrder(CreateBtn, SolutionBtn);
    setTabOrder(SolutionBtn, SizeGrp->Button(0));
    for (int i = 1; i < SizeGrp->ItemCount(); ++i)
        setTabOrder(SizeGrp->Button(i - 1), SizeGrp->Button(i));
    setTabOrder(SizeGrp->Button(SizeGrp->ItemCount() - 1), RestartBtn);
    setTabOrder(RestartBtn, AvailListBox);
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
    Cols = i + 5;
    Rows = i + 4;
    Image1->SetWidth(ImageSize.X);
    Image1->SetHeight(ImageSize.Y);
    InitBoard();
    if (!PlaceDominoes(1, 0, 1)) {
        ShowMessage(QStringLiteral("Domino passt nicht"));
        return;
    }
    DealNumbers();
    CopyBoard(Board, Solution);
    ClearBoard();
    Placed = 0;
    EdgeMarks.Reset(Cols, Rows);
    DrawBoard(Board, false, true);
    FillDominoList(AvailListBox);
    AddedListBox->Clear();
    emit PuzzleDealt();
}

void Tdomi::SizeGrpClick(QObject* Sender)
{
    CreateBtnClick(Sender);
}

void Tdomi::RestartBtnClick(QObject*)
{
    CopyBoard(Solution, Board);
    ClearBoard();
    DrawBoard(Board, false, true);
    FillDominoList(AvailListBox);
    Placed = 0;
    EdgeMarks.Clear();
    AddedListBox->Clear();
    emit GameChanged(TChange::Reset);
}

void Tdomi::SolutionBtnClick(QObject*)
{
    CopyBoard(Solution, Board);
    DrawBoard(Board, true, true);
    AvailListBox->Clear();
    for (int k = 0; k < Cols * Rows / 2; ++k)
        AvailListBox->Append(std::string());
    FillDominoList(AddedListBox);
    for (std::int32_t c = 1; c <= Cols; ++c) {
        for (std::int32_t r = 1; r <= Rows; ++r) {
            TCell& cell = Board[c][r];
            if (!cell.Occupied || cell.DominoNo <= 0)
                continue;
            const std::string label = DominoLabel(cell.Half1, cell.Half2);
            int k = -1;
            if (FindLabel(*AddedListBox, label, k)) {
                AddedListBox->SetTag(k, ListTag(Rows, c, r));
                cell.DominoNo = k + 1;
            }
        }
    }
    // Every domino of the set lies on the board now: taking one off and laying
    // it back finishes the game again.
    Placed = static_cast<std::int32_t>(Dominoes.size());
    // No cell is free for a mark to lie between.
    EdgeMarks.Clear();
    emit GameChanged(TChange::Solution);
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
    resizedFor_ = frameGeometry().size();
    FormResize(this);
}

void Tdomi::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A window manager that adds its frame changes the outer size without
    // resizing the client area; the picture is placed by the outer size.
    if (frameGeometry().size() != resizedFor_) {
        resizedFor_ = frameGeometry().size();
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
                    Random& random = Game.Rand();
                    const TColor blue = static_cast<TColor>(random.Next(164));
                    const TColor green = static_cast<TColor>(random.Next(164));
                    const TColor red = static_cast<TColor>(random.Next(164));
                    cell.Color = blue * 65536 + green * 256 + red + 4210752;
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
    if (!Game.IsPlayingCell(c, r) || !Board[c][r].Occupied)
        return false;
    const TCellAt at = AnchorOf(Board, {c, r});
    TCell& anchor = Board[at.Col][at.Row];
    const TCellAt to = PartnerOfAnchor(at, anchor.Dir);
    TCell& partner = Board[to.Col][to.Row];
    const std::int32_t n = anchor.DominoNo;
    Placed = Placed - 1;
    anchor.Occupied = false;
    anchor.DominoNo = 0;
    anchor.Dir = ' ';
    anchor.Color = BackColor;
    const std::string label = DominoLabel(anchor.Half1, anchor.Half2);
    AvailListBox->SetText(n - 1, label);
    partner.Occupied = false;
    partner.DominoNo = 0;
    partner.Dir = ' ';
    partner.Color = BackColor;
    int p = -1;
    FindLabel(*AddedListBox, label, p);
    if (p >= 0)
        AddedListBox->Delete(p);
    DragCol = -1;
    DrawBoard(Board, true, true);
    emit GameChanged(TChange::TakenOff);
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
    const auto CanPlace = [this](std::int32_t c1, std::int32_t r1, std::int32_t c2, std::int32_t r2) {
        if (Board[c1][r1].Occupied || Board[c2][r2].Occupied)
            return false;
        return AreNeighbours({c1, r1}, {c2, r2});
    };
    // The anchor takes the number pair in board order and the list position.
    const auto SetCell = [this](TCellAt at, std::uint8_t h1, std::uint8_t h2, char d, std::int32_t n) {
        TCell& cell = Board[at.Col][at.Row];
        cell.Half1 = h1;
        cell.Half2 = h2;
        cell.Dir = d;
        cell.DominoNo = n;
        cell.Occupied = true;
        cell.Value = n > 0 ? h1 : h2;
    };

    if (!CanPlace(c1, r1, c2, r2))
        return false;

    const std::int32_t s = Board[c1][r1].Value;
    const std::int32_t t = Board[c2][r2].Value;
    const std::string label = DominoLabel(s, t);
    int i = -1;
    if (!FindLabel(*AvailListBox, label, i)) {
        ShowMessage(QStringLiteral("Dieser Domino-Stein ist nicht mehr verfügbar"));
        DrawBoard(Board, true, true);
        return false;
    }

    const TCellAt anchor = AnchorOfPair({c1, r1}, {c2, r2});
    const TCellAt partner = anchor == TCellAt{c1, r1} ? TCellAt{c2, r2} : TCellAt{c1, r1};
    const char dir = r1 == r2 ? 'H' : 'V';
    const auto half1 = static_cast<std::uint8_t>(Board[anchor.Col][anchor.Row].Value);
    const auto half2 = static_cast<std::uint8_t>(Board[partner.Col][partner.Row].Value);
    SetCell(anchor, half1, half2, dir, i + 1);
    SetCell(partner, half1, half2, dir, 0);
    EdgeMarks.ClearAround(anchor);
    EdgeMarks.ClearAround(partner);
    const std::int32_t tag = ListTag(Rows, anchor.Col, anchor.Row);
    AvailListBox->SetText(i, BlankEntry);
    AddedListBox->AddTagged(label, tag);
    Placed = Placed + 1;
    DrawBoard(Board, true, true);
    emit GameChanged(TChange::Laid);
    CongratulateIfSolved();
    return true;
}

void Tdomi::CongratulateIfSolved()
{
    if (Placed == static_cast<std::int32_t>(Dominoes.size()))
        ShowMessage(QStringLiteral("Gratulation! Das Puzzle wurde korrekt gelöst!"));
}

void Tdomi::AddedListBoxClick(QObject*)
{
    const int selected = AddedListBox->ItemIndex();
    if (selected < 0)
        return;
    const int tag = AddedListBox->Tag(selected);
    TakeOff(TagColumn(Rows, tag), TagRow(Rows, tag));
}
