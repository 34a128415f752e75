#pragma once
// The player's "no domino here" marks on the screen: a right-button press
// near the edge between two free cells sets or removes the mark there, and
// every mark is drawn as a short bar across the middle of its edge, over the
// picture. Shift with an arrow on the board does the same by keys.

#include <QObject>
#include <cstdint>

#include "model/Cells.h"
#include "ui/board/BoardGeometry.h"

class QPainter;
class TGame;
class TImage;
struct TPosition;

class TEdgeMarksView final : public QObject {
    Q_OBJECT
public:
    // How near an edge, in picture pixels, a right press marks it: the six
    // pixel columns or rows on either side of the edge.
    static constexpr std::int32_t Reach = 6;

    TEdgeMarksView(TGame& game, TImage& picture, const TBoardGeometry& geometry, QObject* parent);

    // The edge between two playing cells that a picture pixel is within reach
    // of, the nearer one near a corner; false when none or two are as near.
    static bool EdgeNear(const TPosition& position, const TBoardGeometry& geometry, std::int32_t x, std::int32_t y,
                         TCellAt& a, TCellAt& b);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(QPainter& painter) const;

    TGame& game_;
    const TBoardGeometry& geometry_;
    QObject* const picture_;
    bool swallowRelease_ = false; // the right button's release after a press that marked
    bool any_ = false;            // some mark lies on the board: the picture paints on every move
};
