#include "app/GenerateCodes.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <vector>

#include "app/Console.h"
#include "app/SheetPuzzles.h"
#include "model/Code.h"
#include "store/PuzzleSheet.h"
#include "ui/text/SavingTexts.h"

namespace {

// Qt's own warnings (a platform's, a font's) are no part of the answer: a
// failure is one line, nothing before it.
void KeepOnlyErrors(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// One line naming what could not be written and the system's reason.
int Failed(const QString& line)
{
    WriteAnswer({}, Refusal(line).err);
    return 2;
}

} // namespace

int GenerateCodes(const GenerateRequest& request, char* program)
{
    // An application for the whole run, made before any failure can be
    // said, so that the line speaks the player's language. Fonts and the PDF
    // writer want a QGuiApplication; offscreen needs no display. (Windows
    // always has its own platform, and the installed game no other.)
    qInstallMessageHandler(KeepOnlyErrors);
    int argc = 1;
    char* argv[] = {program, nullptr};
    std::unique_ptr<QCoreApplication> application;
    if (request.Pdf.isEmpty()) {
        application = std::make_unique<QCoreApplication>(argc, argv);
    } else {
#ifndef Q_OS_WIN
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        application = std::make_unique<QGuiApplication>(argc, argv);
    }

    QString failure;
    // Before the work: a file that cannot be written is refused at once,
    // without opening (and so emptying) the one that is there.
    if (!request.Pdf.isEmpty() && !CanWriteSheet(request.Pdf, &failure))
        return Failed(SavingTexts::CannotWriteFile(request.Pdf, failure));
    const std::vector<TDealtPuzzle> puzzles = DealSheetPuzzles(request.Count, request.Rows, request.Level);
    QByteArray out;
    for (const TDealtPuzzle& puzzle : puzzles)
        out += QByteArray::fromStdString(WriteCode(puzzle.Cols, puzzle.Rows, puzzle.Numbers)) + '\n';
    if (!WriteAnswer(out, {}, &failure))
        return Failed(SavingTexts::CannotWriteOutput(failure));
    if (request.Pdf.isEmpty())
        return 0;
    return WritePuzzleSheet(request.Pdf, puzzles, &failure) ? 0
                                                            : Failed(SavingTexts::CannotWriteFile(request.Pdf, failure));
}
