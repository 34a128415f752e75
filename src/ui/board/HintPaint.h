#pragma once
// What the hint lays over the board picture beside its outline: the proposed
// "no domino here" marks and the thin frames of the cells its reason rests
// on. Black beside white, as every overlay, on whole logical pixels.

#include <QRect>

class QPainter;

// A proposed mark on the edge two neighbouring cells share: a row of four
// short bold dashes, longer than the player's own bar and broken, so the two
// are told apart by shape.
void PaintProposedMark(QPainter& painter, const QRect& a, const QRect& b);

// A thin dotted frame just inside the cursor's, clear of the pick's frame,
// the number marks and the hint's outline.
void PaintProofFrame(QPainter& painter, const QRect& cell);
