#include "ui/aids/Hint.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "model/Game.h"
#include "model/Solver.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "ui/board/HintPaint.h"
#include "ui/board/OverlayPaint.h"
#include "ui/input/BoardKey.h"
#include "ui/text/HintText.h"
#include "ui/text/WindowText.h"

namespace {
// One ring of the outline, band device pixels wide just inside rect, in dashes
// of dash pixels counted from origin that alternate between black and white;
// inverted swaps them, so two rings side by side are black beside white.
void DashedRing(QPainter& painter, const QRect& rect, QPoint origin, int band, int dash, bool inverted)
{
    const auto colour = [inverted, dash](int along) {
        return ((along / dash) % 2 == 0) != inverted ? QColor(Qt::black) : QColor(Qt::white);
    };
    for (int x = rect.left(); x <= rect.right(); x += dash) {
        const int width = std::min(dash, rect.right() + 1 - x);
        const QColor c = colour(x - origin.x());
        painter.fillRect(QRect(x, rect.top(), width, band), c);
        painter.fillRect(QRect(x, rect.bottom() - band + 1, width, band), c);
    }
    for (int y = rect.top() + band; y <= rect.bottom() - band; y += dash) {
        const int height = std::min(dash, rect.bottom() - band + 1 - y);
        const QColor c = colour(y - origin.y());
        painter.fillRect(QRect(rect.left(), y, band, height), c);
        painter.fillRect(QRect(rect.right() - band + 1, y, band, height), c);
    }
}
} // namespace

const TBoardHint* HintOf(const QObject& window)
{
    return window.findChild<TBoardHint*>(QString(), Qt::FindDirectChildrenOnly);
}

TBoardHint::TBoardHint(TGame& game, TImage& picture, const TBoardGeometry& geometry, const THintPlace& place,
                       QObject* parent)
    : QObject(parent), game_(game), geometry_(geometry), picture_(&picture)
{
    // Beside "Lösung" and under "Zurücksetzen", built as they are.
    button_ = new QPushButton(WindowText::Hint(), place.Panel);
    button_->setObjectName(QStringLiteral("hintButton"));
    button_->setGeometry(place.Geometry);
    QWidget::setTabOrder(place.TabAfter, button_);
    QWidget::setTabOrder(button_, place.TabBefore);
    connect(button_, &QPushButton::clicked, this, &TBoardHint::Show);

    picture.installEventFilter(this);
    picture.AddOverlay([this](QPainter& painter) { PaintOverlay(painter); });

    game.Listen([this](const TGameChange& change) { GameChanged(change); });
}

bool TBoardHint::IsHinted(TCellAt cell) const
{
    return std::find(hinted_.begin(), hinted_.end(), cell) != hinted_.end();
}

bool TBoardHint::IsProof(TCellAt cell) const
{
    return std::find(proof_.begin(), proof_.end(), cell) != proof_.end();
}

bool TBoardHint::IsProposedSide(TCellAt cell, std::int32_t dc, std::int32_t dr) const
{
    const TCellAt other{cell.Col + dc, cell.Row + dr};
    return std::any_of(proposed_.begin(), proposed_.end(), [&](const TPlacement& mark) {
        return (mark.Anchor == cell && mark.Partner == other) || (mark.Anchor == other && mark.Partner == cell);
    });
}

THint TBoardHint::Ask() const
{
    THintContext context;
    context.Hidden = game_.Puzzle().Tiling;
    const std::vector<TPlacement>& laidOrder = game_.LaidOrder();
    for (auto laid = laidOrder.rbegin(); laid != laidOrder.rend(); ++laid)
        context.RecentFirst.push_back(laid->Anchor);
    return FindHint(game_.Position(), context);
}

void TBoardHint::Present(const THint& hint)
{
    const std::vector<TNumberedCell> numbered = NumberedCells(hint.Chain);
    if (hint.Outlined == hinted_ && hint.Proof == proof_ && hint.ProposedMarks == proposed_ && numbered == numbered_)
        return;
    hinted_ = hint.Outlined;
    proof_ = hint.Proof;
    proposed_ = hint.ProposedMarks;
    numbered_ = numbered;
    picture_->OverlayChanged();
    emit Changed();
}

void TBoardHint::Show()
{
    const THint hint = Ask();
    game_.UseHint();
    Present(hint);
    // A screen reader reads the box out: the announcer need not say it again.
    Say(hint);
}

std::vector<QRect> TBoardHint::KeptInView(const THint& hint) const
{
    std::vector<TCellAt> cells = hint.Outlined;
    cells.insert(cells.end(), hint.Proof.begin(), hint.Proof.end());
    for (const TPlacement& mark : hint.ProposedMarks) {
        cells.push_back(mark.Anchor);
        cells.push_back(mark.Partner);
    }
    // The chain's numbered cells, which its sentences are read against.
    for (const TLink& link : hint.Chain)
        cells.insert(cells.end(), link.Cells.begin(), link.Cells.end());
    // The cells the sentence names beside those it outlines.
    for (const TCellAt cell : {hint.Step.Cell, hint.DeadEnd.Cell, hint.EmptyCell, hint.TryCell, hint.Step.EmptyCell,
                               hint.Mark.Anchor, hint.Mark.Partner})
        if (cell.Col >= 1 && cell.Row >= 1 && cell.Col <= geometry_.Cols && cell.Row <= geometry_.Rows)
            cells.push_back(cell);
    std::vector<QRect> rects;
    for (const TCellAt cell : cells) {
        const QRect rect = CellRect(cell, geometry_.CellSize);
        rects.emplace_back(picture_->mapToGlobal(rect.topLeft()), rect.size());
    }
    return rects;
}

void TBoardHint::Say(const THint& hint) const
{
    const QRect board(picture_->mapToGlobal(QPoint(0, 0)), picture_->size());
    ShowMessageBeside(HintSentence(game_.Position(), hint), board, KeptInView(hint));
}

void TBoardHint::SetProposedMarks()
{
    if (proposed_.empty()) {
        const THint hint = Ask();
        game_.UseHint();
        Present(hint);
        if (hint.ProposedMarks.empty()) {
            Say(hint);
            return;
        }
    }
    // One change of the game, so one step for undo; the sentences tell what
    // was set, and the hint goes with it.
    const std::vector<TPlacement> marks = proposed_;
    game_.SetMarks(marks);
}

void TBoardHint::Clear()
{
    if (hinted_.empty() && proof_.empty() && proposed_.empty() && numbered_.empty())
        return;
    hinted_.clear();
    proof_.clear();
    proposed_.clear();
    numbered_.clear();
    picture_->OverlayChanged();
    emit Changed();
}

void TBoardHint::GameChanged(const TGameChange& change)
{
    // Proposed marks set one by one as the player always could: the reason
    // still holds while none of the player's marks went, so the rest stay.
    if (change.Kind == TChange::EdgeMark && change.MarksRemoved.empty() && !proposed_.empty()) {
        const TEdgeMarks& now = change.After->EdgeMarks;
        std::erase_if(proposed_, [&now](const TPlacement& mark) { return now.Has(mark.Anchor, mark.Partner); });
        if (!proposed_.empty()) {
            picture_->OverlayChanged();
            emit Changed();
            return;
        }
    }
    Clear();
}

bool TBoardHint::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsBoardKey(watched, event, picture_, Qt::Key_H))
        return false;
    if (static_cast<const QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier)
        SetProposedMarks();
    else
        Show();
    return true;
}

void TBoardHint::PaintOverlay(QPainter& painter) const
{
    if (hinted_.empty() && proof_.empty() && proposed_.empty())
        return;
    const TPosition& position = game_.Position();
    for (const std::vector<TCellAt>* cells : {&hinted_, &proof_})
        for (const TCellAt cell : *cells)
            if (!position.IsPlayingCell(cell))
                return;
    for (const TPlacement& mark : proposed_)
        if (!position.IsPlayingCell(mark.Anchor) || !position.IsPlayingCell(mark.Partner))
            return;
    const int size = geometry_.CellSize;
    for (const TCellAt cell : proof_)
        PaintProofFrame(painter, CellRect(cell, size));
    for (const TPlacement& mark : proposed_)
        PaintProposedMark(painter, CellRect(mark.Anchor, size), CellRect(mark.Partner, size));
    for (const TNumberedCell& numbered : numbered_)
        if (position.IsPlayingCell(numbered.Cell))
            PaintChainNumber(painter, CellRect(numbered.Cell, size), numbered.Numbers);
    if (hinted_.empty())
        return;
    QRect cells;
    for (const TCellAt cell : hinted_)
        cells |= CellRect(cell, size);
    // Astride the cells' edge, so the cursor's frame inside a cell stays whole;
    // at the picture's edge it moves inwards.
    const QRect outer = cells.adjusted(-3, -3, 3, 3) & picture_->rect();

    // Drawn in device pixels, so both rings are whole pixels at any ratio.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const auto device = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    const QRect rect(QPoint(device(outer.left()), device(outer.top())),
                     QPoint(device(outer.right() + 1) - 1, device(outer.bottom() + 1) - 1));
    const int band = std::max(1, device(2));
    const int dash = std::max(2, device(6));
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio), true);
    // Black beside white, as dashes, reads on every colour and is no cursor.
    DashedRing(painter, rect, rect.topLeft(), band, dash, false);
    DashedRing(painter, rect.adjusted(band, band, -band, -band), rect.topLeft(), band, dash, true);
    painter.restore();
}
