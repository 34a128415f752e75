#pragma once
// Who owns what in the board wing: the board view is the picture of the
// game's position. It lays the cells out in its picture (one geometry, which
// every part that maps pixels to cells reads), keeps the mouse's drag, draws
// the dominoes and the numbers into its canvas and shows the canvas with the
// overlays over it. The overlays (the key cursor and pick, the number marks,
// the hint and its chain, the "no domino here" bars) belong to their parts in
// ui/input and ui/aids, which paint them over the picture through AddOverlay
// and ask for a repaint through OverlayChanged; the painters of their shapes
// are here, beside the view. Nothing but the position and the drag's line is
// ever drawn into the canvas.
//
// The view draws once per change of the game, when the window hands it the
// change: the window orders the picture among its messages (a refused lay's
// box before the picture, the congratulation after it).

#include <cstdint>

#include "model/Cells.h"
#include "model/Types.h"
#include "platform/Picture.h"
#include "ui/board/BoardGeometry.h"

class TGame;
struct TGameChange;
struct TPosition;

class TBoardView final : public TImage {
    Q_OBJECT
public:
    // game: the game whose position is drawn and to which the mouse's lays go;
    // it must outlive the view.
    TBoardView(TGame& game, QWidget* parent);
    ~TBoardView() override;

    // The canvas filled with the board colour and given the numbers' font,
    // at the picture's laid-out size, which every board is laid out in.
    void Prepare();
    // A new game: the cells laid out for its size, the picture shrunk to a
    // whole number of them.
    void LayOut(const TPosition& position);
    // The picture after a change of the game, a refused lay's included.
    void Show(const TGameChange& change);
    // The whole picture drawn again as the game stands, at once.
    void Redraw() { DrawBoard(true, true); }

    // Mouse play: a press on a free cell starts a drag (the pointer jumps
    // near its centre), on a domino takes it off; a move with the left button
    // held draws the line from the start cell's centre; the release lays the
    // domino. Picture pixels, negative ones left of or above the picture.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void MouseMove(TShiftState shift, int x, int y);
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

    // Where the cells lie in the picture, and the size it was laid out from.
    const TBoardGeometry& Geometry() const { return geometry_; }
    TPoint LaidOutFrom() const { return boardArea_; }
    // A drag of the mouse: the cell it started on (column -1 or 0: none) and
    // the line from its centre to the pointer.
    struct TDrag {
        std::int32_t Col = 0;
        std::int32_t Row = 0;
        TPoint From;
        TPoint To;
    };
    const TDrag& Drag() const { return drag_; }

private:
    // The picture of the position: the dominoes (when shown) and the numbers,
    // shown at once.
    void DrawBoard(bool showDominoes, bool showNumbers);
    void PaintPosition(bool showDominoes, bool showNumbers);

    TGame& game_;
    TPoint boardArea_;
    TBoardGeometry geometry_;
    TDrag drag_;
};
