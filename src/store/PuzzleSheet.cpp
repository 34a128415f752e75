#include "store/PuzzleSheet.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <cerrno>

#include "store/RegularFile.h"
#include "ui/print/SheetPainter.h"

namespace {
constexpr int Dpi = 300;
} // namespace

bool CanWriteSheet(const QString& fileName, QString* failure)
{
    const QFileInfo info(fileName);
    if (info.isDir()) {
        if (failure)
            *failure = qt_error_string(EISDIR);
        return false;
    }
    // A device (/dev/full) is written in place: asked, never opened here.
    if (KindOf(fileName) == TFileKind::Other) {
        if (info.isWritable())
            return true;
        if (failure)
            *failure = qt_error_string(EACCES);
        return false;
    }
    // A temporary file beside it, made and dropped: the file that is there
    // is not opened, so not emptied.
    QSaveFile probe(fileName);
    if (!probe.open(QIODevice::WriteOnly)) {
        if (failure)
            *failure = probe.errorString();
        return false;
    }
    probe.cancelWriting();
    return true;
}

QPageLayout SheetPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

bool WritePuzzleSheet(const QString& fileName, const std::vector<TDealtPuzzle>& puzzles, QString* failure,
                      const QPageLayout& layout)
{
    // Written to a temporary file beside the target and renamed over it at
    // the end, so that a kill or a full disk leaves the old file or a whole
    // new one. A device such as /dev/full has nothing to replace: written
    // in place.
    const bool inPlace = KindOf(fileName) == TFileKind::Other;
    QSaveFile saved(fileName);
    QFile direct(fileName);
    QFileDevice& device = inPlace ? static_cast<QFileDevice&>(direct) : static_cast<QFileDevice&>(saved);
    const auto failed = [&] {
        if (failure)
            *failure = device.errorString();
        if (!inPlace)
            saved.cancelWriting();
        return false;
    };
    if (!device.open(QIODevice::WriteOnly))
        return failed();
    if (!DrawPuzzleSheet(device, puzzles, layout) || !device.flush() || device.error() != QFileDevice::NoError)
        return failed();
    if (inPlace) {
        direct.close();
        return direct.error() == QFileDevice::NoError || failed();
    }
    // Qt 6.4's commit() says true after a flush that failed: both checked above.
    if (!saved.commit()) {
        if (failure)
            *failure = saved.errorString();
        return false;
    }
    return true;
}

bool DrawPuzzleSheet(QIODevice& device, const std::vector<TDealtPuzzle>& puzzles, const QPageLayout& layout)
{
    QPdfWriter writer(&device);
    writer.setTitle(QStringLiteral("Quorvane"));
    writer.setCreator(QStringLiteral("Quorvane"));
    writer.setResolution(Dpi);
    writer.setPageLayout(layout);
    return PaintPuzzleSheet(writer, puzzles);
}
