#include "ui/input/BoardKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>

#include "model/Game.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "ui/aids/NumberHighlight.h"
#include "ui/board/OverlayPaint.h"
#include "ui/help/HelpWindow.h"

TBoardKeys::TBoardKeys(TGame& game, TImage& picture, const TBoardGeometry& geometry, TBoardCursor& cursor,
                       TNumberHighlight& marks, QWidget* parent)
    : QObject(parent), game_(game), geometry_(geometry), cursor_(cursor), marks_(marks), picture_(&picture)
{
    picture.installEventFilter(this);
    picture.AddOverlay([this](QPainter& painter) { PaintOverlay(painter); });

    game.Listen([this](const TGameChange& change) {
        DropPick();
        if (change.Kind == TChange::Dealt)
            MoveCursorTo(1, 1);
    });
    connect(&marks_, &TNumberHighlight::Changed, this, &TBoardKeys::Refresh);

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), parent);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [parent] { ShowHelp(parent); });
}

bool TBoardKeys::CursorShown() const
{
    return keyInput_ && picture_->hasFocus();
}

void TBoardKeys::DropPick()
{
    if (!HasPick())
        return;
    const TCellAt pick = cursor_.Pick;
    cursor_.Pick = {0, 0};
    Refresh();
    emit cursor_.PickChanged(pick.Col, pick.Row);
}

bool TBoardKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != picture_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyPress(static_cast<const QKeyEvent&>(*event));
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
            keyInput_ = true;
        else if (reason == Qt::MouseFocusReason)
            keyInput_ = false;
        Refresh();
        // After the window has told that the board has the focus, not before:
        // the cursor's cell is what the player is on.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (picture_->hasFocus())
                    emit cursor_.Moved();
            },
            Qt::QueuedConnection);
        break;
    }
    case QEvent::FocusOut:
        Refresh();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The mouse takes over: the press goes on to the game as always.
        if (keyInput_) {
            keyInput_ = false;
            Refresh();
        }
        DropPick();
        break;
    default:
        break;
    }
    return false;
}

bool TBoardKeys::KeyPress(const QKeyEvent& event)
{
    // Tab and the window's shortcuts are not the board's.
    if (!IsPlainKey(event))
        return false;
    const TPosition& position = game_.Position();
    const TCellAt cursor = cursor_.Cursor;
    const bool covered = position.IsPlayingCell(cursor) && position.IsCovered(cursor);
    // Shift with an arrow marks the edge that way instead of moving.
    const auto arrow = [this, &event](std::int32_t dc, std::int32_t dr) {
        if (event.modifiers() & Qt::ShiftModifier)
            game_.ToggleMark(cursor_.Cursor, {cursor_.Cursor.Col + dc, cursor_.Cursor.Row + dr});
        else
            Arrow(dc, dr);
    };
    switch (event.key()) {
    case Qt::Key_Left:
        arrow(-1, 0);
        break;
    case Qt::Key_Right:
        arrow(1, 0);
        break;
    case Qt::Key_Up:
        arrow(0, -1);
        break;
    case Qt::Key_Down:
        arrow(0, 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (covered)
            game_.TakeOff(cursor_.Cursor);
        else if (cursor_.Pick == cursor_.Cursor)
            DropPick();
        else
            Pick(cursor_.Cursor.Col, cursor_.Cursor.Row);
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (covered)
            game_.TakeOff(cursor_.Cursor);
        break;
    case Qt::Key_Escape:
        if (HasPick())
            DropPick();
        else
            marks_.Clear();
        break;
    case Qt::Key_0:
        marks_.Clear();
        break;
    default:
        if (event.key() >= Qt::Key_1 && event.key() <= Qt::Key_9) {
            const std::int32_t number = event.key() - Qt::Key_0;
            if (number <= position.Rows)
                marks_.Toggle(number);
            break;
        }
        return false;
    }
    if (!keyInput_) {
        keyInput_ = true;
        Refresh();
    }
    return true;
}

void TBoardKeys::Arrow(std::int32_t dc, std::int32_t dr)
{
    const TCellAt from = HasPick() ? cursor_.Pick : cursor_.Cursor;
    const std::int32_t col = from.Col + dc;
    const std::int32_t row = from.Row + dr;
    const TPosition& position = game_.Position();
    // The edge stops the cursor, and a pick waits there for another direction.
    if (!position.IsPlayingCell({col, row}))
        return;
    if (!HasPick()) {
        MoveCursorTo(col, row);
        return;
    }
    // Onto a domino nothing can be laid and no message box tells of it: the
    // pick is only dropped, as a plain drop is, so the drop is said.
    if (position.IsCovered({col, row})) {
        DropPick();
        return;
    }
    cursor_.Laying = true;
    DropPick();
    const bool laid = game_.Lay(from, {col, row}).Changed();
    cursor_.Laying = false;
    if (laid)
        MoveCursorTo(col, row);
}

void TBoardKeys::Pick(std::int32_t col, std::int32_t row)
{
    DropPick();
    cursor_.Pick = {col, row};
    Refresh();
    emit cursor_.PickChanged(col, row);
}

void TBoardKeys::MoveCursorTo(std::int32_t col, std::int32_t row)
{
    if (cursor_.Cursor == TCellAt{col, row})
        return;
    cursor_.Cursor = {col, row};
    Refresh();
    if (picture_->hasFocus())
        emit cursor_.Moved();
}

void TBoardKeys::Refresh()
{
    // Only the widget repaints: the overlay lies over the canvas, never in it.
    picture_->OverlayChanged();
}

void TBoardKeys::PaintOverlay(QPainter& painter) const
{
    marks_.Paint(painter);
    if (!CursorShown())
        return;
    const TPosition& position = game_.Position();
    const int size = geometry_.CellSize;
    // A new board is painted before it tells of itself: until then the cursor
    // may name a cell of the old one.
    if (!position.IsPlayingCell(cursor_.Cursor) || (HasPick() && !position.IsPlayingCell(cursor_.Pick)))
        return;
    // Black beside white reads on the board colour and on every domino colour.
    if (HasPick())
        PaintPickFrame(painter, CellRect(cursor_.Pick, size));
    PaintCursorFrame(painter, CellRect(cursor_.Cursor, size));
}
