#include "ui/print/PuzzleSheet.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "ui/print/SheetPainter.h"

namespace {
constexpr int Dpi = 300;
} // namespace

bool WritePuzzleSheet(const QString& fileName, const std::vector<TDealtPuzzle>& puzzles)
{
    // QPdfWriter reports no failure to open its file: try it first.
    {
        QFile probe(fileName);
        if (!probe.open(QIODevice::WriteOnly))
            return false;
    }
    QPdfWriter writer(fileName);
    writer.setTitle(QStringLiteral("Quorvane"));
    writer.setCreator(QStringLiteral("Quorvane"));
    writer.setResolution(Dpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    return PaintPuzzleSheet(writer, puzzles);
}
