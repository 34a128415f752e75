#pragma once
// The numbers of a hint's chain over the board picture: each cell the chain
// names carries the number of the first link that names it, as the
// sentences are numbered, in a small black badge with white digits in its
// top left corner.

#include <QRect>
#include <QString>
#include <vector>

#include "model/Cells.h"
#include "model/HintChain.h"

class QPainter;

struct TNumberedCell {
    TCellAt Cell;
    QString Numbers;  // "3": the first link that names the cell
    friend bool operator==(const TNumberedCell&, const TNumberedCell&) = default;
};

// The chain's cells with their numbers, row by row; a link that closes an
// inner assumption has no number of its own.
std::vector<TNumberedCell> NumberedCells(const std::vector<TLink>& chain);

void PaintChainNumber(QPainter& painter, const QRect& cell, const QString& numbers);
