/*
 * Turns right presses on the picture into edge marks and paints those marks as an overlay. The
 * event filter asks EdgeNear which edge was meant and toggles it in the game; each change the game
 * tells refreshes any_, which lets Paint return early on a board without marks. The marks
 * themselves are read from the game's position, so no second copy has to be kept in step.
 */
#include "ui/aids/EdgeMarksView.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "model/Game.h"
#include "platform/Picture.h"
#include "ui/board/OverlayPaint.h"

TEdgeMarksView::TEdgeMarksView(TGame& game, TImage& picture, const TBoardGeometry& geometry, QObject* parent)
    : QObject(parent), game_(game), geometry_(geometry), picture_(&picture)
{
    picture.installEventFilter(this);
    picture.AddOverlay([this](QPainter& painter) { Paint(painter); });
    game.Listen([this](const TGameChange& change) { any_ = change.After->EdgeMarks.Any(); });
}

bool TEdgeMarksView::EdgeNear(const TPosition& position, const TBoardGeometry& geometry, std::int32_t x, std::int32_t y,
                              TCellAt& a, TCellAt& b)
{
    const std::int32_t size = geometry.CellSize;
    if (size <= 0 || x < 0 || y < 0)
        return false;
    const TCellAt cell = CellAtPixel(x, y, size);
    if (!position.IsPlayingCell(cell))
        return false;
    const TPoint origin = CellOrigin(cell, size);
    const std::int32_t ox = x - origin.X;
    const std::int32_t oy = y - origin.Y;
    // Distances in pixels from the edge: the pixel beside it is 0 away.
    const std::int32_t toLeft = ox;
    // The 1 makes both sides count alike: in a cell of 40 pixels, offset 39 is 0 from the right
    // edge as offset 0 is from the left. Reach then takes offsets 0 to 5 and 34 to 39.
    const std::int32_t toRight = size - 1 - ox;
    const std::int32_t toTop = oy;
    const std::int32_t toBottom = size - 1 - oy;
    const std::int32_t across = std::min(toLeft, toRight);
    const std::int32_t along = std::min(toTop, toBottom);
    if (across >= Reach && along >= Reach)
        return false;
    // Near a corner the nearer edge counts; just as near to both, neither does.
    if (across == along)
        return false;
    TCellAt other = cell;
    // In a cell of 40 pixels, offset (37, 10) gives across 2 and along 10, so the neighbour is one
    // column to the right.
    if (across < along)
        other.Col += toLeft <= toRight ? -1 : 1;
    else
        other.Row += toTop <= toBottom ? -1 : 1;
    // An edge on the rim has no playing cell beyond it. Like every refusal here, this leaves a and
    // b untouched.
    if (!position.IsPlayingCell(other))
        return false;
    a = cell;
    b = other;
    return true;
}

bool TEdgeMarksView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != picture_)
        return false;
    switch (event->type()) {
    // Qt sends the second press of a quick pair as a double click, so it must toggle too.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& press = static_cast<const QMouseEvent&>(*event);
        if (press.button() != Qt::RightButton)
            return false;
        const TPosition& position = game_.Position();
        TCellAt a;
        TCellAt b;
        // Rounding down keeps -0.5 outside as -1, which EdgeNear refuses; a plain cast would make
        // it pixel 0.
        const auto x = static_cast<std::int32_t>(std::floor(press.position().x()));
        const auto y = static_cast<std::int32_t>(std::floor(press.position().y()));
        // Only between two free cells; any other press does what a press does.
        if (!EdgeNear(position, geometry_, x, y, a, b) || position.IsCovered(a) || position.IsCovered(b))
            return false;
        game_.ToggleMark(a, b);
        swallowRelease_ = true;
        return true;
    }
    case QEvent::MouseButtonRelease:
        // The press was the mark's, so is its release: no drag ends here.
        if (swallowRelease_ && static_cast<const QMouseEvent&>(*event).button() == Qt::RightButton) {
            swallowRelease_ = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}

void TEdgeMarksView::Paint(QPainter& painter) const
{
    if (!any_)
        return;
    const TPosition& position = game_.Position();
    if (!position.EdgeMarks.Any())
        return;
    for (const auto& [a, b] : position.EdgeMarks.All())
        if (position.IsPlayingCell(a) && position.IsPlayingCell(b))
            PaintEdgeBar(painter, CellRect(a, geometry_.CellSize), CellRect(b, geometry_.CellSize));
}
