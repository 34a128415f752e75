#include "platform/BoxPlace.h"

#include <limits>

namespace {
// Fine enough to find a gap a cell wide, coarse enough to try every place
// of a large screen at once.
constexpr int Step = 8;

int Covered(const QRect& box, const std::vector<QRect>& avoid)
{
    int covered = 0;
    for (const QRect& rect : avoid)
        if (box.intersects(rect))
            ++covered;
    return covered;
}

qint64 SquaredDistance(QPoint a, QPoint b)
{
    const qint64 dx = a.x() - b.x();
    const qint64 dy = a.y() - b.y();
    return dx * dx + dy * dy;
}
} // namespace

QRect PlaceBox(QSize outer, const QRect& screen, const QRect& board, const std::vector<QRect>& avoid)
{
    const QSize size = outer.boundedTo(screen.size());
    const QPoint aim = board.center();
    // Ranked: 0 off the board, 1 on the board but clear of every cell to
    // avoid, 2 and up over some of them, the fewer the better (a long chain
    // names cells all over the board); then by the distance from the
    // board's centre.
    QRect best(screen.center() - QPoint(size.width() / 2, size.height() / 2), size);
    int bestRank = std::numeric_limits<int>::max();
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    const auto consider = [&](QPoint topLeft) {
        const QRect box(topLeft, size);
        if (!screen.contains(box))
            return;
        const int rank = !box.intersects(board) ? 0 : 1 + Covered(box, avoid);
        const qint64 distance = SquaredDistance(box.center(), aim);
        if (rank < bestRank || (rank == bestRank && distance < bestDistance)) {
            best = box;
            bestRank = rank;
            bestDistance = distance;
        }
    };
    const int right = screen.right() - size.width() + 1;
    const int bottom = screen.bottom() - size.height() + 1;
    for (int y = screen.top(); y <= bottom; y += Step) {
        for (int x = screen.left(); x <= right; x += Step)
            consider({x, y});
        consider({right, y});
    }
    for (int x = screen.left(); x <= right; x += Step)
        consider({x, bottom});
    consider({right, bottom});
    // Tight against the board where that is off it: the grid may miss the
    // last pixels beside it.
    consider({board.left() - size.width(), board.center().y() - size.height() / 2});
    consider({board.right() + 1, board.center().y() - size.height() / 2});
    consider({board.center().x() - size.width() / 2, board.top() - size.height()});
    consider({board.center().x() - size.width() / 2, board.bottom() + 1});
    return best;
}
