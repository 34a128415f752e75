#include "ui/board/BoardView.h"

#include <QFont>

#include "model/Game.h"
#include "platform/Pointer.h"
#include "platform/WindowFrame.h"
#include "ui/window/NumberColor.h"

TBoardView::TBoardView(TGame& game, QWidget* parent) : TImage(parent), game_(game)
{
    OnMouseDown = [this](TMouseButton button, TShiftState shift, int x, int y) { MouseDown(button, shift, x, y); };
    OnMouseMove = [this](TShiftState shift, int x, int y) { MouseMove(shift, x, y); };
    OnMouseUp = [this](TMouseButton button, TShiftState shift, int x, int y) { MouseUp(button, shift, x, y); };
}

TBoardView::~TBoardView()
{
    // The parts that watch the focus read the geometry: they hear it go while
    // the view is still whole.
    clearFocus();
}

void TBoardView::Prepare()
{
    TCanvas& canvas = Canvas();
    canvas.BrushColor = BoardBackground;
    canvas.Rectangle(-1, -1, Width() + 1, Height() + 1);
    // The numbers' font: bold 14 points, that is 19 pixels at 96 dpi.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(19);
    font.setBold(true);
    canvas.Font = font;
    boardArea_ = {Width(), Height()};
}

void TBoardView::LayOut(const TPosition& position)
{
    geometry_ = TBoardGeometry::For(position.Cols, position.Rows, boardArea_);
    SetWidth(geometry_.Shrunk().X);
    SetHeight(geometry_.Shrunk().Y);
}

void TBoardView::Show(const TGameChange& change)
{
    // A refused lay leaves the board as it was: only the drag's line goes.
    if (change.NotAvailable) {
        DrawBoard(true, true);
        return;
    }
    if (change.NoStep || change.Kind == TChange::None)
        return;
    if (change.Kind == TChange::EdgeMark) {
        // The marks lie over the picture: the widget repaints, the canvas stays.
        OverlayChanged();
        return;
    }
    // A drag in progress ends with a take-off or a restore: its release only repaints.
    if (change.Kind == TChange::TakenOff || change.Kind == TChange::Restored)
        drag_.Col = -1;
    // A new or reset board shows the numbers alone, but for a resumed game's dominoes.
    const bool fresh = change.Kind == TChange::Dealt || change.Kind == TChange::Reset;
    DrawBoard(!fresh || !change.After->Laid.empty(), true);
}

void TBoardView::PaintPosition(bool showDominoes, bool showNumbers)
{
    const TPosition& position = game_.Position();
    TCanvas& canvas = Canvas();
    canvas.BrushColor = BoardBackground;
    canvas.Rectangle(0, 0, Width(), Height());
    const QString zero = QStringLiteral("0");
    const int cellSize = geometry_.CellSize;
    const int dx = (cellSize - canvas.TextWidth(zero)) / 2;
    const int dy = (cellSize - canvas.TextHeight(zero)) / 2;
    for (std::int32_t c = 1; c <= position.Cols; ++c) {
        for (std::int32_t r = 1; r <= position.Rows; ++r) {
            const TLaidDomino* domino = position.DominoOn({c, r});
            const auto [x, y] = geometry_.Origin({c, r});
            if (domino && domino->Anchor == TCellAt{c, r} && showDominoes) {
                const bool horizontal = domino->Horizontal();
                const int right = horizontal ? x + 2 * cellSize - 2 : x + cellSize - 2;
                const int bottom = horizontal ? y + cellSize - 2 : y + 2 * cellSize - 2;
                canvas.PenWidth = 2;
                canvas.BrushColor = domino->Color;
                canvas.Rectangle(x, y, right, bottom);
            }
            if (showNumbers) {
                // A number stands on its domino's colour, or on the background.
                const TColor under = domino && showDominoes ? domino->Color : BoardBackground;
                canvas.BrushColor = under;
                canvas.FontColor = NumberColor(under);
                canvas.TextOut(x + dx, y + dy, QString::number(position.Number({c, r})));
            }
        }
    }
}

void TBoardView::DrawBoard(bool showDominoes, bool showNumbers)
{
    PaintPosition(showDominoes, showNumbers);
    // Shown at once, but no queued input is handled here: a click must never
    // run in the middle of the command that asked for this repaint.
    Flush();
}

void TBoardView::MouseDown(TMouseButton, TShiftState, int x, int y)
{
    // With the mouse captured by a held button, a second button can be pressed
    // outside the picture; such a press names no cell.
    if (x < 0 || y < 0)
        return;
    const auto [c, r] = geometry_.CellAt(x, y);
    if (!game_.IsPlayingCell(c, r))
        return;

    if (!game_.Position().IsCovered({c, r})) {
        drag_.Col = c;
        drag_.Row = r;
        drag_.From = geometry_.Centre({c, r});
        drag_.To = drag_.From;
        const QRect frame = OuterRect(*window());
        SetCursorPos(frame.x() + Left() + drag_.From.X + 8, frame.y() + Top() + drag_.From.Y - 20);
        return;
    }
    // Both cells freed, the label back at its entry in the available list, its
    // used entry deleted; the drag ends.
    game_.TakeOff({c, r});
}

void TBoardView::MouseMove(TShiftState shift, int x, int y)
{
    if (!(shift & ssLeft))
        return;
    if (drag_.Col >= 0) {
        // The line goes where the pointer is, over the board drawn afresh;
        // both are shown together.
        PaintPosition(true, true);
        TCanvas& canvas = Canvas();
        canvas.PenColor = BoardBackground;
        canvas.MoveTo(drag_.To.X, drag_.To.Y);
        canvas.LineTo(drag_.From.X, drag_.From.Y);
        canvas.PenColor = clBlack;
        drag_.To = {x, y};
        canvas.LineTo(x, y);
    }
    Flush();
}

void TBoardView::MouseUp(TMouseButton, TShiftState, int x, int y)
{
    // A release outside the picture or without a drag only clears the drag's line.
    if (x < 0 || y < 0 || drag_.Col <= 0) {
        DrawBoard(true, true);
        return;
    }
    const std::int32_t c1 = drag_.Col;
    const std::int32_t r1 = drag_.Row;
    const auto [c2, r2] = geometry_.CellAt(x, y);
    // A start cell left over from a larger board, or an end point beyond the
    // border ring, names no cell of this board: nothing to place or read.
    if (!game_.IsPlayingCell(c1, r1) || !game_.IsOnBoard(c2, r2))
        return;
    // The game's own step; a pair on the board already is refused with a message.
    game_.Lay({c1, r1}, {c2, r2});
}
