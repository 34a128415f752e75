/*
 * Turns a hint's chain into a list of cells, each with one number as text, and paints such a
 * number as a badge in a cell's corner. The list names board cells while the painter takes a pixel
 * rectangle, so the caller converts between the two.
 */
#include "ui/board/ChainPaint.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>

std::vector<TNumberedCell> NumberedCells(const std::vector<TLink>& chain)
{
    std::vector<std::pair<TCellAt, QStringList>> cells;
    int number = 0;
    for (const TLink& link : chain) {
        // Skipped before the count goes up, so the next link takes the next number without a gap;
        // a cell named only here gets no entry.
        if (link.Kind == TLinkKind::InnerGone)
            continue;
        ++number;
        for (const TCellAt cell : link.Cells) {
            auto found = std::find_if(cells.begin(), cells.end(), [cell](const auto& entry) { return entry.first == cell; });
            if (found == cells.end())
                found = cells.insert(cells.end(), {cell, {}});
            // The first link that names a cell numbers it: a long chain
            // names some cells many times, and one number reads at a glance.
            QStringList& numbers = found->second;
            if (numbers.isEmpty())
                numbers << QString::number(number);
        }
    }
    std::sort(cells.begin(), cells.end(),
              [](const auto& x, const auto& y) { return x.first.Row != y.first.Row ? x.first.Row < y.first.Row : x.first.Col < y.first.Col; });
    std::vector<TNumberedCell> numbered;
    for (const auto& [cell, numbers] : cells)
        numbered.push_back({cell, numbers.join(QStringLiteral(", "))});
    return numbered;
}

void PaintChainNumber(QPainter& painter, const QRect& cell, const QString& numbers)
{
    // Small enough to leave the cell's own number free at its centre.
    QFont font = painter.font();
    // A 58 pixel cell gives 11 pixel digits; below 45 pixels the floor of 9 takes over.
    font.setPixelSize(std::max(9, cell.height() / 5));
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Capped so the badge leaves a pixel free at either side of a narrow cell.
    const int width = std::min(cell.width() - 2, metrics.horizontalAdvance(numbers) + 4);
    const QRect badge(cell.left() + 1, cell.top() + 1, width, metrics.height() + 1);
    painter.save();
    painter.fillRect(badge, Qt::white);
    painter.fillRect(badge.adjusted(1, 1, -1, -1), Qt::black);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, numbers);
    painter.restore();
}
