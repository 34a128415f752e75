// The sheet printed on a real print queue: CUPS with Debian's PDF printer,
// made by with_print_queue for this run alone. What the printer writes is
// read back, six pages for eight 10 x 9 puzzles on the queue's page, and the
// job as the queue took it: each puzzle's number on it and on its solution,
// each code as text. Skips where no queue could be made.

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "model/Code.h"
#include "model/Random.h"
#include "ui/print/SheetPainter.h"

namespace {
QString Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

class PrintQueueTest : public QObject {
    Q_OBJECT

private slots:
    void eightLargePuzzles()
    {
        if (qEnvironmentVariableIsSet("QUORVANE_NO_QUEUE"))
            QSKIP(qPrintable(qEnvironmentVariable("QUORVANE_NO_QUEUE")));
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdfinfo.isEmpty() || pdftotext.isEmpty())
            QSKIP("no pdfinfo and pdftotext (Debian's poppler-utils, installed by scripts/deps)");
        const QDir out(qEnvironmentVariable("QUORVANE_QUEUE_OUT"));

        ClockRandom random(39);
        std::vector<TDealtPuzzle> puzzles;
        QStringList codes;
        for (int i = 0; i < 8; ++i) {
            puzzles.push_back(DealPuzzle(9, TLevel::None, random));
            codes << QString::fromStdString(WriteCode(puzzles.back().Cols, puzzles.back().Rows, puzzles.back().Numbers));
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(qEnvironmentVariable("QUORVANE_QUEUE"));
        QVERIFY2(printer.isValid(), "Qt does not see the queue");
        QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
        printer.setDocName(QStringLiteral("quorvane-sheet"));
        QVERIFY(PaintPuzzleSheet(printer, puzzles));

        // The queue's PDF, once the printer has written it whole.
        QString file;
        QString details;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QStringList found = out.entryList({QStringLiteral("*.pdf")}, QDir::Files);
                if (found.isEmpty())
                    return false;
                file = out.filePath(found.front());
                details = Output(pdfinfo, {file});
                return !details.isEmpty();
            }(),
            60000);
        // What the printer made: the sheet's six pages, on the queue's page.
        QVERIFY2(details.contains(QRegularExpression(QStringLiteral("Pages: +6\n"))), qPrintable(details));
        const QSizeF page = printer.pageLayout().fullRectPoints().size();
        QVERIFY2(details.contains(QStringLiteral("Page size:       %1 x %2 pts").arg(qRound(page.width())).arg(qRound(page.height()))),
                 qPrintable(details));
        // Its text, in the document the queue received (the PDF printer's
        // Ghostscript turns every glyph into a Type 3 shape with no text
        // behind it, whatever PDF it is given, so its own output has none).
        const QDir spool(qEnvironmentVariable("QUORVANE_QUEUE_SPOOL"));
        const QStringList jobs = spool.entryList({QStringLiteral("d*-001")}, QDir::Files);
        QCOMPARE(jobs.size(), 1);
        const QString received = spool.filePath(jobs.front());
        QVERIFY2(Output(pdfinfo, {received}).contains(QRegularExpression(QStringLiteral("Pages: +6\n"))),
                 qPrintable(received));
        const QString words = Output(pdftotext, {received, QStringLiteral("-")});
        for (int number = 1; number <= 8; ++number)
            QCOMPARE(words.count(QRegularExpression(QStringLiteral("^\f?Puzzle %1$").arg(number),
                                                    QRegularExpression::MultilineOption)),
                     2);
        for (const QString& code : codes)
            QCOMPARE(words.count(code), 1);
        QVERIFY(words.contains(QStringLiteral("Quorvane – 10 x 9")));
    }
};

QTEST_MAIN(PrintQueueTest)
#include "test_print_queue.moc"
