#include "ui/aids/NumberHighlight.h"

#include <QPainter>

#include "ui/board/OverlayPaint.h"
#include "ui/window/U_Quorvane.h"

TNumberHighlight::TNumberHighlight(Tdomi& window) : QObject(&window), w(window)
{
    connect(&w, &Tdomi::PuzzleDealt, this, &TNumberHighlight::Clear);
}

void TNumberHighlight::Toggle(std::int32_t number)
{
    for (std::int32_t& slot : slots_)
        if (slot == number) {
            slot = 0;
            emit Changed();
            return;
        }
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
    const TPosition position = w.Position();
    const int size = position.CellSize;
    for (std::int32_t c = 1; c <= position.Cols; ++c)
        for (std::int32_t r = 1; r <= position.Rows; ++r)
            PaintNumberMark(painter, CellRect({c, r}, size), MarkOf(position.Number({c, r})));
}
