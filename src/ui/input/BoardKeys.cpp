#include "ui/input/BoardKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>

#include "platform/Dialogs.h"
#include "ui/window/HelpText.h"
#include "ui/aids/NumberHighlight.h"
#include "ui/board/OverlayPaint.h"
#include "ui/window/U_Quorvane.h"

bool IsPlainKey(const QKeyEvent& event)
{
    return !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool IsBoardKey(const QObject* watched, const QEvent* event, const QObject* picture, int key)
{
    return watched == picture && event->type() == QEvent::KeyPress &&
           static_cast<const QKeyEvent*>(event)->key() == key && IsPlainKey(*static_cast<const QKeyEvent*>(event));
}

TBoardKeys::TBoardKeys(Tdomi& window, TNumberHighlight& marks)
    : QObject(&window), w(window), marks_(marks), picture_(window.Image1)
{
    w.Image1->installEventFilter(this);
    w.Image1->AddOverlay([this](QPainter& painter) { PaintOverlay(painter); });

    connect(&w, &Tdomi::PuzzleDealt, this, [this] {
        DropPick();
        MoveCursorTo(1, 1);
    });
    connect(&w, &Tdomi::GameChanged, this, &TBoardKeys::DropPick);
    connect(&marks_, &TNumberHighlight::Changed, this, &TBoardKeys::Refresh);

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &w);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [] { ShowMessage(HelpText()); });
}

bool TBoardKeys::CursorShown() const
{
    return keyInput_ && w.Image1->hasFocus();
}

void TBoardKeys::DropPick()
{
    if (!HasPick())
        return;
    const std::int32_t col = pickCol_;
    const std::int32_t row = pickRow_;
    pickCol_ = 0;
    pickRow_ = 0;
    Refresh();
    emit PickChanged(col, row);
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
                if (w.Image1->hasFocus())
                    emit CursorMoved();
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
    const TPosition position = w.Position();
    const TCellAt cursor{cursorCol_, cursorRow_};
    const bool covered = position.IsPlayingCell(cursor) && position.IsCovered(cursor);
    // Shift with an arrow marks the edge that way instead of moving.
    const auto arrow = [this, &event](std::int32_t dc, std::int32_t dr) {
        if (event.modifiers() & Qt::ShiftModifier)
            w.ToggleEdgeMark({cursorCol_, cursorRow_}, {cursorCol_ + dc, cursorRow_ + dr});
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
            w.TakeOff(cursorCol_, cursorRow_);
        else if (pickCol_ == cursorCol_ && pickRow_ == cursorRow_)
            DropPick();
        else
            Pick(cursorCol_, cursorRow_);
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (covered)
            w.TakeOff(cursorCol_, cursorRow_);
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
    const std::int32_t col = (HasPick() ? pickCol_ : cursorCol_) + dc;
    const std::int32_t row = (HasPick() ? pickRow_ : cursorRow_) + dr;
    const TPosition position = w.Position();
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
    const std::int32_t fromCol = pickCol_;
    const std::int32_t fromRow = pickRow_;
    laying_ = true;
    DropPick();
    const bool laid = w.LayDomino(fromCol, fromRow, col, row);
    laying_ = false;
    if (laid)
        MoveCursorTo(col, row);
}

void TBoardKeys::Pick(std::int32_t col, std::int32_t row)
{
    DropPick();
    pickCol_ = col;
    pickRow_ = row;
    Refresh();
    emit PickChanged(col, row);
}

void TBoardKeys::MoveCursorTo(std::int32_t col, std::int32_t row)
{
    if (col == cursorCol_ && row == cursorRow_)
        return;
    cursorCol_ = col;
    cursorRow_ = row;
    Refresh();
    if (w.Image1->hasFocus())
        emit CursorMoved();
}

void TBoardKeys::Refresh()
{
    // Only the widget repaints: the overlay lies over the canvas, never in it.
    picture_->update();
}

void TBoardKeys::PaintOverlay(QPainter& painter) const
{
    marks_.Paint(painter);
    if (!CursorShown())
        return;
    const TPosition position = w.Position();
    const int size = position.CellSize;
    // A new board is painted before it tells of itself: until then the cursor
    // may name a cell of the old one.
    if (!position.IsPlayingCell({cursorCol_, cursorRow_}) ||
        (HasPick() && !position.IsPlayingCell({pickCol_, pickRow_})))
        return;
    // Black beside white reads on the board colour and on every domino colour.
    if (HasPick())
        PaintPickFrame(painter, CellRect({pickCol_, pickRow_}, size));
    PaintCursorFrame(painter, CellRect({cursorCol_, cursorRow_}, size));
}
