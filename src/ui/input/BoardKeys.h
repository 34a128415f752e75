#pragma once
// Who owns what in the input wing: the window makes these parts; each
// watches the board view's events and turns keys into the game's steps, and
// the cursor and pick they keep (BoardCursor.h) are read by the screen
// reader's board and the sentences. None of them draws into the canvas.
//
// Keyboard play on the board picture: a cell cursor, a picked first cell, and
// the keys that move, lay and take off. Laying and taking off go through the
// window's own steps, the same ones the mouse uses.

#include <QObject>
#include <cstdint>

#include "ui/board/BoardGeometry.h"
#include "ui/input/BoardCursor.h"
#include "ui/input/BoardKey.h"

class QEvent;
class QKeyEvent;
class QPainter;
class QWidget;
class TGame;
class TImage;
class TNumberHighlight;

class TBoardKeys final : public QObject {
    Q_OBJECT
public:
    // cursor: where the keys stand, which they alone write; F1 is a shortcut
    // of parent, the window.
    TBoardKeys(TGame& game, TImage& picture, const TBoardGeometry& geometry, TBoardCursor& cursor,
               TNumberHighlight& marks, QWidget* parent);

    // The cell under the cursor; always a playing cell of the current board.
    std::int32_t CursorCol() const { return cursor_.Cursor.Col; }
    std::int32_t CursorRow() const { return cursor_.Cursor.Row; }
    // The picked first cell of a domino, if any (0, 0 when none).
    bool HasPick() const { return cursor_.HasPick(); }
    std::int32_t PickCol() const { return cursor_.Pick.Col; }
    std::int32_t PickRow() const { return cursor_.Pick.Row; }
    // The cursor shows while the board has the focus and the last input to it was a key.
    bool CursorShown() const;

    // Forgets the pick.
    void DropPick();
    // An arrow is laying the picked cell's domino: the pick goes with the lay.
    bool Laying() const { return cursor_.Laying; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(const QKeyEvent& event);
    void Arrow(std::int32_t dc, std::int32_t dr);
    void Pick(std::int32_t col, std::int32_t row);
    void MoveCursorTo(std::int32_t col, std::int32_t row);
    void PaintOverlay(QPainter& painter) const;
    void Refresh();

    TGame& game_;
    const TBoardGeometry& geometry_;
    TBoardCursor& cursor_;
    TNumberHighlight& marks_;
    // The board picture: it still sends focus-out and hide events while the
    // window is being destroyed.
    TImage* const picture_;
    bool keyInput_ = false; // the last input to the board was a key, not the mouse
};
