#pragma once
// The board as screen readers see it: a table "Spielfeld" of Rows x Cols cells,
// each named by its number and whether a domino covers it. This object sends
// the events that tell them what changed: the cursor's cell takes the focus,
// a picked cell is selected, a laid or taken-off domino renames its cells.

#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

#include "model/Position.h"

class Tdomi;
class TBoardKeys;
class TNumberHighlight;

class TBoardAccessible final : public QObject {
    Q_OBJECT
public:
    TBoardAccessible(Tdomi& window, const TBoardKeys& keys, const TNumberHighlight& marks);

    // What a screen reader reads for a playing cell.
    QString CellName(const TPosition& position, TCellAt cell) const;
    QString CellDescription(const TPosition& position, TCellAt cell) const;

    const TBoardKeys& Keys() const { return keys_; }
    // The game as last told: refreshed on every change before its events go
    // out, so a screen reader's questions need no new read of the window.
    const TPosition& Position() const { return position_; }

private:
    void CursorMoved();
    void PickChanged(std::int32_t col, std::int32_t row);
    void NewBoard();
    void AnnounceChangedNames();
    // Reads the position afresh and names every cell from it.
    std::vector<QString> Names();

    Tdomi& w;
    const TBoardKeys& keys_;
    const TNumberHighlight& marks_;
    std::vector<QString> names_; // the names last told, child by child
    TPosition position_;
};
