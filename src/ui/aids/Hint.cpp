#include "ui/aids/Hint.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "platform/Dialogs.h"
#include "ui/input/BoardKeys.h"
#include "ui/board/OverlayPaint.h"
#include "ui/window/U_Quorvane.h"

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

const TBoardHint* HintOf(const Tdomi& window)
{
    return window.findChild<TBoardHint*>(QString(), Qt::FindDirectChildrenOnly);
}

TBoardHint::TBoardHint(Tdomi& window) : QObject(&window), w(window), picture_(window.Image1)
{
    // Beside "Lösung" and under "Zurücksetzen", built as they are.
    button_ = new QPushButton(QStringLiteral("Tipp"), w.Panel1);
    button_->setObjectName(QStringLiteral("HintBtn"));
    button_->setGeometry(136, 128, 113, 25);
    QWidget::setTabOrder(w.RestartBtn, button_);
    QWidget::setTabOrder(button_, w.AvailListBox);
    connect(button_, &QPushButton::clicked, this, &TBoardHint::Show);

    w.Image1->installEventFilter(this);
    w.Image1->AddOverlay([this](QPainter& painter) { PaintOverlay(painter); });

    connect(&w, &Tdomi::PuzzleDealt, this, [this] {
        laidOrder_.clear();
        Clear();
    });
    connect(&w, &Tdomi::GameChanged, this, [this] {
        TrackLaid();
        Clear();
    });
}

bool TBoardHint::IsHinted(TCellAt cell) const
{
    return std::find(hinted_.begin(), hinted_.end(), cell) != hinted_.end();
}

void TBoardHint::Show()
{
    const TPosition position = w.Position();
    THintContext context;
    context.Hidden = w.HiddenTiling();
    for (auto laid = laidOrder_.rbegin(); laid != laidOrder_.rend(); ++laid)
        context.RecentFirst.push_back(laid->Anchor);
    const THint hint = FindHint(position, context);

    std::vector<TCellAt> cells = hint.Outlined;
    if (cells != hinted_) {
        hinted_ = std::move(cells);
        picture_->update();
        emit Changed();
    }
    // A screen reader reads the box out: the announcer need not say it again.
    ShowMessage(QString::fromStdString(hint.Sentence));
}

void TBoardHint::Clear()
{
    if (hinted_.empty())
        return;
    hinted_.clear();
    picture_->update();
    emit Changed();
}

void TBoardHint::TrackLaid()
{
    // Undo, reset and the solution change many dominoes at once: what went is
    // forgotten, what came counts as laid last, in board order.
    const TPosition position = w.Position();
    std::vector<TPlacement> now;
    for (const TLaidDomino& laid : position.Laid)
        now.push_back({laid.Anchor, laid.Partner});
    std::erase_if(laidOrder_, [&now](const TPlacement& p) { return std::find(now.begin(), now.end(), p) == now.end(); });
    for (const TPlacement& p : now)
        if (std::find(laidOrder_.begin(), laidOrder_.end(), p) == laidOrder_.end())
            laidOrder_.push_back(p);
}

bool TBoardHint::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsBoardKey(watched, event, picture_, Qt::Key_H))
        return false;
    Show();
    return true;
}

void TBoardHint::PaintOverlay(QPainter& painter) const
{
    if (hinted_.empty())
        return;
    const TPosition position = w.Position();
    for (const TCellAt cell : hinted_)
        if (!position.IsPlayingCell(cell))
            return;
    const int size = position.CellSize;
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
