#pragma once
// Where the keys stand on the board: the cell cursor, the picked first cell of
// a domino, and whether an arrow is laying the picked cell's domino. The keys
// write it; the screen reader's view and the spoken sentences read it.

#include <QObject>
#include <cstdint>

#include "model/Cells.h"

class TBoardCursor final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Always a playing cell of the current board.
    TCellAt Cursor{1, 1};
    // The picked first cell, (0, 0) when none.
    TCellAt Pick{0, 0};
    // An arrow is laying the picked cell's domino: the pick goes with the lay.
    bool Laying = false;

    bool HasPick() const { return Pick.Col > 0; }

signals:
    // The cursor moved to another cell, or the board took the focus with it.
    void Moved();
    // A cell was picked or the pick was dropped: the cell that changed.
    void PickChanged(std::int32_t col, std::int32_t row);
};
