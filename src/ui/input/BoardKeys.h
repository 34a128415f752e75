#pragma once
// Keyboard play on the board picture: a cell cursor, a picked first cell, and
// the keys that move, lay and take off. Laying and taking off go through the
// window's own steps, the same ones the mouse uses.

#include <QObject>
#include <cstdint>

class QEvent;
class QKeyEvent;
class QPainter;
class QWidget;
class Tdomi;
class TNumberHighlight;

// A press of key on the board picture with no Ctrl, Alt or Meta held: those
// belong to the window's shortcuts.
bool IsBoardKey(const QObject* watched, const QEvent* event, const QObject* picture, int key);
bool IsPlainKey(const QKeyEvent& event);

class TBoardKeys final : public QObject {
    Q_OBJECT
public:
    TBoardKeys(Tdomi& window, TNumberHighlight& marks);

    // The cell under the cursor; always a playing cell of the current board.
    std::int32_t CursorCol() const { return cursorCol_; }
    std::int32_t CursorRow() const { return cursorRow_; }
    // The picked first cell of a domino, if any (0, 0 when none).
    bool HasPick() const { return pickCol_ > 0; }
    std::int32_t PickCol() const { return pickCol_; }
    std::int32_t PickRow() const { return pickRow_; }
    // The cursor shows while the board has the focus and the last input to it was a key.
    bool CursorShown() const;

    // Forgets the pick.
    void DropPick();
    // An arrow is laying the picked cell's domino: the pick goes with the lay.
    bool Laying() const { return laying_; }

signals:
    // The cursor moved to another cell, or the board took the focus with it.
    void CursorMoved();
    // A cell was picked or the pick was dropped: the cell that changed.
    void PickChanged(std::int32_t col, std::int32_t row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(const QKeyEvent& event);
    void Arrow(std::int32_t dc, std::int32_t dr);
    void Pick(std::int32_t col, std::int32_t row);
    void MoveCursorTo(std::int32_t col, std::int32_t row);
    void PaintOverlay(QPainter& painter) const;
    void Refresh();

    Tdomi& w;
    TNumberHighlight& marks_;
    // The board picture, reached without the window: it still sends focus-out
    // and hide events while the window is being destroyed.
    QWidget* const picture_;
    std::int32_t cursorCol_ = 1;
    std::int32_t cursorRow_ = 1;
    std::int32_t pickCol_ = 0;
    std::int32_t pickRow_ = 0;
    bool laying_ = false;
    bool keyInput_ = false; // the last input to the board was a key, not the mouse
};
