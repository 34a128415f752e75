#include "app/GenerateCodes.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <vector>

#include "app/Console.h"
#include "model/Code.h"
#include "model/Random.h"
#include "ui/print/PuzzleSheet.h"

namespace {

int CannotWrite(const QString& file)
{
    WriteAnswer({}, Refusal(QCoreApplication::translate("CommandLine", "die Datei „%1“ lässt sich nicht schreiben")
                                .arg(file))
                        .err);
    return 2;
}

} // namespace

int GenerateCodes(const GenerateRequest& request, char* program)
{
    int argc = 1;
    char* argv[] = {program, nullptr};
    // Before the work: a file that cannot be written is refused at once, in
    // the chosen language, which lives only as long as an application object.
    if (!request.Pdf.isEmpty()) {
        QCoreApplication texts(argc, argv);
        QFile file(request.Pdf);
        if (!file.open(QIODevice::WriteOnly))
            return CannotWrite(request.Pdf);
    }
    ClockRandom random;
    random.Randomize();
    std::vector<TDealtPuzzle> puzzles;
    QByteArray out;
    for (int i = 0; i < request.Count; ++i) {
        puzzles.push_back(DealPuzzle(request.Rows, request.Level, random));
        const TDealtPuzzle& puzzle = puzzles.back();
        out += QByteArray::fromStdString(WriteCode(puzzle.Cols, puzzle.Rows, puzzle.Numbers)) + '\n';
    }
    WriteAnswer(out, {});
    if (request.Pdf.isEmpty())
        return 0;

#ifndef Q_OS_WIN
    // Fonts and the PDF writer want a QGuiApplication; offscreen needs no display.
    // (Windows always has its own platform, and the installed game no other.)
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication application(argc, argv);
    return WritePuzzleSheet(request.Pdf, puzzles) ? 0 : CannotWrite(request.Pdf);
}
