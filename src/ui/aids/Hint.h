#pragma once
// Who owns what in the aids wing: each aid is a part the window makes, a
// listener of the game or a caller of its steps; the clock's time and the
// record of results are the session's, shown and said here.
//
// The hint in the window: the button "Tipp" and the key H on the board ask
// for one step of reasoning about the board as it lies (model/Hint.h). Over
// the picture it outlines the cells the answer is about, frames the cells its
// reason rests on and draws the marks it proposes, and its sentence shows in
// a message box. A hint changes nothing of the game; it goes with the next
// change, except that setting some of its proposed marks keeps the rest.
// Shift+H on the board sets the proposed marks, as one step for undo.

#include <QObject>
#include <QRect>
#include <cstdint>
#include <vector>

#include "model/Cells.h"
#include "model/Hint.h"
#include "ui/board/BoardGeometry.h"
#include "ui/board/ChainPaint.h"

class QPainter;
class QPushButton;
class QWidget;
class TGame;
struct TGameChange;
class TImage;

// Where the button "Tipp" goes: its panel, its place there, and the controls
// it comes between in the tab order.
struct THintPlace {
    QWidget* Panel = nullptr;
    QRect Geometry;
    QWidget* TabAfter = nullptr;
    QWidget* TabBefore = nullptr;
};

class TBoardHint final : public QObject {
    Q_OBJECT
public:
    // steps: the window's steps; Shift+H sets the proposed marks through them.
    TBoardHint(TGame& game, TImage& picture, const TBoardGeometry& geometry, const THintPlace& place, QObject* parent);

    QPushButton* Button() const { return button_; }

    // Asks for a hint and shows it: outline, then the message box.
    void Show();
    // Sets the proposed marks of the hint showing, or of a fresh one, as one
    // change of the game; a fresh hint that proposes none shows as Show does.
    void SetProposedMarks();
    // Whether the outline shown now covers the cell.
    bool IsHinted(TCellAt cell) const;
    // The outlined cells, none when no hint shows.
    const std::vector<TCellAt>& Hinted() const { return hinted_; }
    // The cells the reason shown rests on, and whether a cell is one.
    const std::vector<TCellAt>& Proof() const { return proof_; }
    bool IsProof(TCellAt cell) const;
    // The cells of the chain showing, with their numbers (none for a hint
    // with no chain).
    const std::vector<TNumberedCell>& Numbered() const { return numbered_; }
    // The marks proposed and not set yet, each as its two cells.
    const std::vector<TPlacement>& Proposed() const { return proposed_; }
    // Whether a mark is proposed on the side of cell towards (dc, dr).
    bool IsProposedSide(TCellAt cell, std::int32_t dc, std::int32_t dr) const;

signals:
    // The outline, the reason frames or the proposed marks appeared, moved
    // or went.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Clear();
    // What a change of the game leaves of the hint showing.
    void GameChanged(const TGameChange& change);
    THint Ask() const;
    void Present(const THint& hint);
    // The hint's sentence in a box beside the cells it names and outlines.
    void Say(const THint& hint) const;
    std::vector<QRect> KeptInView(const THint& hint) const;
    void PaintOverlay(QPainter& painter) const;

    TGame& game_;
    const TBoardGeometry& geometry_;
    TImage* const picture_;
    QPushButton* button_ = nullptr;
    std::vector<TCellAt> hinted_;
    std::vector<TCellAt> proof_;
    std::vector<TPlacement> proposed_;
    std::vector<TNumberedCell> numbered_;
};

// The window's hint, null while the window is being built (tests).
const TBoardHint* HintOf(const QObject& window);
