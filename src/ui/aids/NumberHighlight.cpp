/*
 * Keeps up to two chosen numbers in a pair of slots, where 0 means a free slot and the slot's
 * position decides the mark's shape. Painting looks each cell's number up in the slots, and
 * Changed tells listeners when they need to repaint.
 */
#include "ui/aids/NumberHighlight.h"

#include <QPainter>

#include "model/Game.h"
#include "ui/board/OverlayPaint.h"

TNumberHighlight::TNumberHighlight(TGame& game, const TBoardGeometry& geometry, QObject* parent)
    : QObject(parent), game_(game), geometry_(geometry)
{
    game.Listen([this](const TGameChange& change) {
        if (change.Kind == TChange::Dealt)
            Clear();
    });
}

void TNumberHighlight::Toggle(std::int32_t number)
{
    for (std::int32_t& slot : slots_)
        if (slot == number) {
            slot = 0;
            emit Changed();
            return;
        }
    // A free slot is filled first, otherwise the older one is overwritten. Toggling 3, 5, 7 gives
    // {3,0}, {3,5}, then {7,5}, with older_ now at 5's slot.
    const std::size_t target = slots_[0] == 0 ? 0 : slots_[1] == 0 ? 1 : older_;
    slots_[target] = number;
    older_ = 1 - target;
    emit Changed();
}

void TNumberHighlight::Clear()
{
    if (!Any())
        return;
    slots_ = {0, 0};
    older_ = 0;
    emit Changed();
}

int TNumberHighlight::MarkOf(std::int32_t number) const
{
    // Without this, 0 would match a free slot and count as marked.
    if (number == 0)
        return 0;
    if (slots_[0] == number)
        return 1;
    return slots_[1] == number ? 2 : 0;
}

void TNumberHighlight::Paint(QPainter& painter) const
{
    if (!Any())
        return;
    const TPosition& position = game_.Position();
    const int size = geometry_.CellSize;
    for (std::int32_t c = 1; c <= position.Cols; ++c)
        for (std::int32_t r = 1; r <= position.Rows; ++r)
            PaintNumberMark(painter, CellRect({c, r}, size), MarkOf(position.Number({c, r})));
}
