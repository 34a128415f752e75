#pragma once
// Marks every cell that shows a chosen number, for up to two numbers at once,
// so a player can see where a pair may lie. The two numbers have marks of
// different shapes, told apart without colour: a ring around the number for
// one, a square frame around it for the other.

#include <QObject>
#include <array>
#include <cstdint>

#include "ui/board/BoardGeometry.h"

class QPainter;
class QWidget;
class TGame;

class TNumberHighlight final : public QObject {
    Q_OBJECT
public:
    // A new puzzle clears the marks.
    TNumberHighlight(TGame& game, const TBoardGeometry& geometry, QObject* parent);

    // Marks the number, or unmarks it if marked; a third number takes the
    // place of the one marked longer ago.
    void Toggle(std::int32_t number);
    void Clear();

    // Which mark the number has: 0 none, 1 the ring, 2 the square.
    int MarkOf(std::int32_t number) const;
    bool Any() const { return slots_[0] != 0 || slots_[1] != 0; }
    std::int32_t Marked(int mark) const { return slots_.at(static_cast<std::size_t>(mark - 1)); }

    // Paints the marks over the picture.
    void Paint(QPainter& painter) const;

signals:
    void Changed();

private:
    const TGame& game_;
    const TBoardGeometry& geometry_;
    std::array<std::int32_t, 2> slots_{0, 0};
    std::size_t older_ = 0; // the slot a third number replaces
};
