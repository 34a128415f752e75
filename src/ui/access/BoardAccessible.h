#pragma once
// Who owns what in the access wing: what a screen reader reads and hears.
// The window makes these parts; they read the game's position, the keys'
// cursor, the number marks and the hint, and hear a change after those have
// (the game's Tell phase); the words are in ui/text. They change nothing of
// the game.
//
// The board as screen readers see it: a table "Spielfeld" of Rows x Cols cells,
// each named by its number and whether a domino covers it. This object sends
// the events that tell them what changed: the cursor's cell takes the focus,
// a picked cell is selected, a laid or taken-off domino renames its cells, a
// "no domino here" mark redescribes them.

#include <QAccessible>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Position.h"
#include "ui/board/BoardGeometry.h"

class QLabel;
class QWidget;
class TBoardCursor;
class TBoardHint;
class TGame;
struct TGameChange;
class TImage;
class TListBox;
class TNumberHighlight;

// The two lists and their captions, which name them for a screen reader.
struct TListCaptions {
    TListBox* Available = nullptr;
    QLabel* AvailableCaption = nullptr;
    TListBox* Used = nullptr;
    QLabel* UsedCaption = nullptr;
};

class TBoardAccessible final : public QObject {
    Q_OBJECT
public:
    TBoardAccessible(TGame& game, TImage& picture, const TBoardGeometry& geometry, const TBoardCursor& cursor,
                     const TNumberHighlight& marks, const TBoardHint& hint, const TListCaptions& lists,
                     QObject* parent);
    ~TBoardAccessible() override;

    // What a screen reader reads for a playing cell.
    QString CellName(const TPosition& position, TCellAt cell) const;
    QString CellDescription(const TPosition& position, TCellAt cell) const;

    const TBoardCursor& Cursor() const { return cursor_; }
    // The game as last told: taken from the game on every change before its
    // events go out, so a screen reader's questions read no game that is gone.
    const TPosition& Position() const { return *position_; }
    // Where its cells lie in the picture.
    const TBoardGeometry& Geometry() const { return geometry_; }

    // The board's teller for a picture, null when it has none.
    static const TBoardAccessible* Of(const QWidget* picture);

private:
    void CursorMoved();
    void PickChanged(std::int32_t col, std::int32_t row);
    void NewBoard();
    // Tells each cell whose name or description differs from the last told.
    void AnnounceChangedNames();
    // Only the cells a step touched: its dominoes' and those beside its marks.
    void AnnounceChangedNames(const TGameChange& change);
    // Takes the game's position and names every cell from it.
    std::vector<QString> Names();
    // Every cell's description, from the position Names() took.
    std::vector<QString> Descriptions() const;
    void Tell(QAccessible::Event type, std::size_t child) const;

    const TGame& game_;
    const TBoardGeometry& geometry_;
    QWidget* const picture_;
    const TBoardCursor& cursor_;
    const TNumberHighlight& marks_;
    const TBoardHint& hint_;
    std::vector<QString> names_; // the names last told, child by child
    std::vector<QString> descriptions_; // and the descriptions
    std::shared_ptr<const TPosition> position_;
};
