#pragma once
// The board as screen readers see it: a table "Spielfeld" of Rows x Cols cells,
// each named by its number and whether a domino covers it. This object sends
// the events that tell them what changed: the cursor's cell takes the focus,
// a picked cell is selected, a laid or taken-off domino renames its cells.

#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

class Tdomi;
class TBoardKeys;
struct TCell;

class TBoardAccessible final : public QObject {
    Q_OBJECT
public:
    explicit TBoardAccessible(Tdomi& window);

    // What a screen reader reads for the playing cell (col, row), 1-based.
    static QString CellName(const Tdomi& window, std::int32_t col, std::int32_t row);
    static QString CellDescription(const Tdomi& window, std::int32_t col, std::int32_t row);

    // The window's state the accessible table reads.
    static std::int32_t Cols(const Tdomi& window);
    static std::int32_t Rows(const Tdomi& window);
    static std::int32_t CellSize(const Tdomi& window);
    static const TCell& Cell(const Tdomi& window, std::int32_t col, std::int32_t row);
    static const TBoardKeys& Keys(const Tdomi& window);

private:
    void CursorMoved();
    void PickChanged(std::int32_t col, std::int32_t row);
    void NewBoard();
    void AnnounceChangedNames();
    std::vector<QString> Names() const;
    int ChildIndex(std::int32_t col, std::int32_t row) const;

    Tdomi& w;
    std::vector<QString> names_; // the names last told, child by child
};
