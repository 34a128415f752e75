// Puzzle codes in the window: Ctrl+C and Ctrl+V through the clipboard, the
// code dialog, what is said, and codes from --generate played as --puzzle
// plays them, for every size and level.

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <memory>

#include "CodeFixtures.h"
#include "CoveringCheck.h"
#include "WindowFixture.h"
#include "model/Code.h"
#include "ui/access/Announcer.h"
#include "ui/menu/CodeDialog.h"
#include "ui/print/PrintDialog.h"

namespace {

const QString Small = QString::fromStdString(ValidCodes.front());
const QString Large = QString::fromStdString(ValidCodes.back());

// The tiling the window keeps as the puzzle's solution.
std::vector<TPlacement> SolutionTiling(TMainWindow& window)
{
    std::vector<TPlacement> tiling;
    const TBoard solution = SolutionBoard(ShownGame(window).Puzzle());
    for (int c = 1; c <= ShownPosition(window).Cols; ++c)
        for (int r = 1; r <= ShownPosition(window).Rows; ++r) {
            const TCell cell = solution[c][r];
            if (cell.DominoNo > 0)
                tiling.push_back({{c, r}, cell.Dir == 'H' ? TCellAt{c + 1, r} : TCellAt{c, r + 1}});
        }
    return tiling;
}

} // namespace

class CodesTest : public QObject {
    Q_OBJECT

    OpenedWindow opened;
    QStringList said;

    TMainWindow& Window() { return *opened.window; }
    QAction* Item(const char* name) { return Window().findChild<QAction*>(QString::fromLatin1(name)); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        QVERIFY(opened.Open(5));
        said.clear();
        TAnnouncer* announcer = Window().findChild<TAnnouncer*>();
        connect(announcer, &TAnnouncer::Announced, this, [this](const QString& sentence) { said << sentence; });
    }
    void cleanup() { opened.Close(); }

    // Ctrl+C on the board puts the puzzle's code on the clipboard.
    void copy()
    {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(Window().boardView, Qt::Key_C, Qt::ControlModifier);
        const QString code = QGuiApplication::clipboard()->text();
        QVERIFY(code.startsWith(QStringLiteral("6x5:")));
        QCOMPARE(CodeNumbers(code), BoardNumbers(Window()));
        QCOMPARE(said, QStringList{QStringLiteral("Puzzle-Code kopiert.")});
        // Copying changes nothing of the game.
        QCOMPARE(ShownGame(Window()).Placed(), 0);
    }

    // Ctrl+V plays the code on the clipboard: its size in the group, the
    // level chosen kept, its rating shown and said, and its covering the
    // solution; a copy gives the same code back.
    void paste_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("levelItem");
        QTest::newRow("5 x 4, Zufall chosen") << Small << 0;
        QTest::newRow("10 x 9, Mittel chosen") << Large << 2;
        QTest::newRow("with blanks and a capital X") << QStringLiteral(" 5X4:\n3343 4122\t2414 2432 1113\n") << 3;
    }
    void paste()
    {
        QFETCH(QString, code);
        QFETCH(int, levelItem);
        Window().levelGroup->SetItemIndex(levelItem);
        said.clear();
        QGuiApplication::clipboard()->setText(code);
        QTest::keyClick(Window().boardView, Qt::Key_V, Qt::ControlModifier);
        const QString plain = QString(code).remove(QRegularExpression(QStringLiteral("\\s"))).replace('X', 'x');
        const int rows = plain.section(QLatin1Char(':'), 0, 0).section(QLatin1Char('x'), 1).toInt();
        QCOMPARE(ShownPosition(Window()).Rows, rows);
        QCOMPARE(ShownPosition(Window()).Cols, rows + 1);
        QCOMPARE(Window().sizeGroup->ItemIndex(), rows - 4);
        QCOMPARE(Window().levelGroup->ItemIndex(), levelItem);
        QCOMPARE(BoardNumbers(Window()), CodeNumbers(plain));
        QVERIFY(IsCovering(SolutionTiling(Window()), CodeNumbers(plain), rows + 1, rows));
        QCOMPARE(Window().availableList->Count(), rows * (rows + 1) / 2);
        QCOMPARE(Window().usedList->Count(), 0);
        QCOMPARE(said, QStringList{QStringLiteral("Puzzle aus dem Code: %1 x %2, %3.")
                                       .arg(rows + 1)
                                       .arg(rows)
                                       .arg(Window().ratingLabel->text())});
        QVERIFY(opened.messages->Texts.isEmpty());

        QTest::keyClick(Window().boardView, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), plain);
    }

    // The board's own code pasted over a marked number: the new start's
    // sentence alone, as after any new puzzle, though the numbers stay.
    void pasteOwnCodeWithMark()
    {
        Window().boardView->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(Window().boardView, Qt::Key_3);
        QCOMPARE(said, QStringList{QStringLiteral("3 markiert, 6 Felder.")});
        QTest::keyClick(Window().boardView, Qt::Key_C, Qt::ControlModifier);
        said.clear();
        QTest::keyClick(Window().boardView, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(said, QStringList{QStringLiteral("Puzzle aus dem Code: 6 x 5, %1.").arg(Window().ratingLabel->text())});
        QCOMPARE(NumberMarksOf(Window()).Marked(1), 0);
        // A mark set on the new board is told again.
        said.clear();
        QTest::keyClick(Window().boardView, Qt::Key_3);
        QCOMPARE(said, QStringList{QStringLiteral("3 markiert, 6 Felder.")});
    }

    // A code's puzzle plays as any: a covering of the plain enumeration is
    // congratulated, and "Lösung" shows the code's covering.
    void playAndSolve()
    {
        QGuiApplication::clipboard()->setText(Small);
        Item("PasteCode")->trigger();
        Covering found;
        ForEachCovering(ShownValues(Window()), 5, 4, [&](const Covering& covering) {
            found = covering;
            return true;
        });
        QVERIFY(!found.empty());
        for (const Placement& p : found)
            DragCells(Window(), p.c1, p.r1, p.c2, p.r2);
        QCOMPARE(opened.messages->Texts, QStringList{QStringLiteral("Gratulation! Das Puzzle wurde korrekt gelöst!")});
        Window().solutionButton->click();
        QCOMPARE(ShownGame(Window()).Placed(), 10);
        for (int c = 1; c <= 5; ++c)
            for (int r = 1; r <= 4; ++r)
                QCOMPARE(ShownBoard(Window())[c][r].Dir, SolutionBoard(ShownGame(Window()).Puzzle())[c][r].Dir);
    }

    // A bad code on the clipboard is named in a message; the board stays.
    void pasteRefused_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("message");
        QTest::newRow("29 digits") << Small.left(Small.size() - 1) + "11111111111" << "Der Code hat 30 Ziffern statt 20.";
        QTest::newRow("a count") << QStringLiteral("7x6:") + QString(42, QLatin1Char('3'))
                                 << "Die Zahl 1 kommt 0-mal vor statt 7-mal.";
        QTest::newRow("no covering") << QString::fromStdString(UncoverableCode) << "Dieses Puzzle hat keine Lösung.";
        QTest::newRow("empty clipboard") << QString() << "Der Code ist leer.";
        QTest::newRow("control byte") << QStringLiteral("5x4:3343\a4122241424321113")
                                      << "Der Code enthält das Zeichen U+0007; nach dem Doppelpunkt stehen nur Ziffern.";
        QTest::newRow("Arabic-Indic digit") << QStringLiteral("5x4:3343") + QChar(0x663) + QStringLiteral("122241424321113")
                                            << "Der Code enthält das Zeichen „٣“; nach dem Doppelpunkt stehen nur Ziffern.";
        QTest::newRow("size not offered") << QStringLiteral("9x9:1") << "Die Größe 9 x 9 gibt es nicht, nur 5 x 4, 6 x 5, 7 x 6, 8 x 7, 9 x 8 und 10 x 9.";
        QTest::newRow("prose") << QStringLiteral("Hallo") << "Der Code beginnt nicht mit der Größe, etwa „6x5:“.";
        QTest::newRow("100 kB") << QStringLiteral("6x5:") + QString(100 * 1024, QLatin1Char('1'))
                                << "Der Code ist zu lang: Ein Puzzle-Code hat höchstens 4096 Zeichen.";
    }
    void pasteRefused()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, message);
        const std::vector<std::int32_t> before = BoardNumbers(Window());
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(Window().boardView, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(opened.messages->Texts, QStringList{message});
        QCOMPARE(BoardNumbers(Window()), before);
        QCOMPARE(ShownPosition(Window()).Rows, 5);
        // The box speaks for itself.
        QVERIFY(said.isEmpty());
    }

    // The dialog names what is wrong and stays; a good code is played.
    void dialog()
    {
        QStringList faults;
        bool played = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<TCodeDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (const QString& typed : {QStringLiteral("6x5:12"), QStringLiteral("4x3:111122223333"),
                                         QStringLiteral("6x5:1234567") + QString(23, QLatin1Char('1'))}) {
                dialog->Edit()->setText(typed);
                dialog->PlayButton()->click();
                faults << dialog->Fault()->text();
            }
            played = dialog->isVisible();
            dialog->Edit()->setText(Large);
            QTest::keyClick(dialog->Edit(), Qt::Key_Return);
        });
        Item("EnterCode")->trigger();
        QVERIFY(played);
        QCOMPARE(faults, (QStringList{
                             "Der Code hat 2 Ziffern statt 30.",
                             "Die Größe 4 x 3 gibt es nicht, nur 5 x 4, 6 x 5, 7 x 6, 8 x 7, 9 x 8 und 10 x 9.",
                             "Die Ziffer 6 an Stelle 6 passt nicht: Bei 5 Zeilen gehen die Zahlen von 1 bis 5.",
                         }));
        // What is wrong is said as well as shown, then the puzzle.
        QCOMPARE(said.mid(0, 3), faults);
        QCOMPARE(said.size(), 4);
        QVERIFY(said.last().startsWith(QStringLiteral("Puzzle aus dem Code: 10 x 9, ")));
        QCOMPARE(BoardNumbers(Window()), CodeNumbers(Large));
    }

    void dialogCancelled()
    {
        const std::vector<std::int32_t> before = BoardNumbers(Window());
        QTimer::singleShot(0, this, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->findChild<QLineEdit*>()->setText(Small);
                dialog->reject();
            }
        });
        Item("EnterCode")->trigger();
        QCOMPARE(BoardNumbers(Window()), before);
        QVERIFY(said.isEmpty());
    }

    // "Puzzles drucken…": the count, size and level, then the file; the
    // sheet has two pages for three small puzzles. A file that cannot be
    // written is said so, with the system's reason.
    void print_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("error"); // the system's error, said in its words
        QTest::newRow("a file") << "sheet.pdf" << true << 0;
        QTest::newRow("a folder that is not there") << "missing/sheet.pdf" << false << ENOENT;
#ifndef Q_OS_WIN
        QTest::newRow("a full device") << "/dev/full" << false << ENOSPC;
#endif
    }
    void print()
    {
#ifdef Q_OS_WIN
        // Windows' print dialog is the system's own, not a Qt widget this
        // test can answer.
        QSKIP("the system's print dialog cannot be answered from the test");
#endif
        QFETCH(QString, name);
        QFETCH(bool, written);
        QFETCH(int, error);
        QTemporaryDir folder;
        const QString file = QDir::isAbsolutePath(name) ? name : folder.filePath(name);
        QStringList shown; // size and level the dialog opened with
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<TPrintDialog*>(modal)) {
                shown << dialog->Size()->currentText() << dialog->Level()->currentText();
                dialog->Count()->setValue(3);
                dialog->Size()->setCurrentIndex(0);
                dialog->Level()->setCurrentIndex(1);
                dialog->accept();
            } else if (auto* printing = qobject_cast<QPrintDialog*>(modal)) {
                // Printing to a file, past the dialog's own checks, as a file
                // typed by hand reaches the game.
                printing->printer()->setOutputFileName(file);
                printing->done(QDialog::Accepted);
            }
        });
        answer.start();
        Item("Print")->trigger();
        answer.stop();
        QCOMPARE(shown, (QStringList{"6 x 5", "Zufall"}));
        if (!written) {
            // The file as the printer was given it, and why it failed.
            QVERIFY(QDir::isAbsolutePath(name) || !QFile::exists(file));
            QCOMPARE(opened.messages->Texts.size(), 1);
            const QString message = opened.messages->Texts.front();
            // As Qt words it, in the game's language.
            const QString reason = qt_error_string(error);
            QVERIFY2(message.startsWith(QStringLiteral("Die Datei ")) &&
                         message.endsWith(QStringLiteral(" lässt sich nicht schreiben: ") + reason),
                     qPrintable(message));
            QVERIFY2(message.contains(file), qPrintable(message));
            return;
        }
        QVERIFY(QFile::exists(file));
        QVERIFY(opened.messages->Texts.isEmpty());
        QFile sheet(file);
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        QVERIFY(sheet.read(5) == "%PDF-");
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdfinfo.isEmpty())
            QSKIP("no pdfinfo (Debian's poppler-utils, installed by scripts/deps)");
        QProcess info;
        info.start(pdfinfo, {file});
        QVERIFY(info.waitForFinished(20000));
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages: +2\n"))));
        // The game on the board is left as it was.
        QCOMPARE(ShownPosition(Window()).Rows, 5);
    }

    // For every size and level: the codes --generate prints, played as
    // --puzzle plays them, show the same numbers and the level asked for.
    void roundTrip_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("rating");
        const QStringList keys{"zufall", "leicht", "mittel", "schwer", "sehr-schwer"};
        const QStringList names{"", "Leicht", "Mittel", "Schwer", "Sehr schwer"};
        for (int rows = 4; rows <= 9; ++rows)
            for (int k = 0; k < keys.size(); ++k)
                QTest::addRow("%dx%d %s", rows + 1, rows, qPrintable(keys[k])) << rows << keys[k] << names[k];
    }
    void roundTrip()
    {
        QFETCH(int, rows);
        QFETCH(QString, level);
        QFETCH(QString, rating);
        QProcess process;
        process.start(QStringLiteral(QUORVANE_BINARY),
                      {"--generate", "2", "--size", QStringLiteral("%1x%2").arg(rows + 1).arg(rows), "--level", level});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QStringList codes = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(codes.size(), 2);
        for (const QString& code : codes) {
            const TCodeCheck check = ReadCode(code.toStdString());
            QVERIFY2(check.Accepted(), qPrintable(code));
            Window().StartFromCode(check);
            QCOMPARE(ShownPosition(Window()).Rows, rows);
            QCOMPARE(BoardNumbers(Window()), CodeNumbers(code));
            if (!rating.isEmpty()) {
                QCOMPARE(Window().ratingLabel->text(), rating);
                QCOMPARE(Window().Rating().Coverings, 1);
            }
            // The solution is a covering by the plain check.
            QVERIFY(IsCovering(SolutionTiling(Window()), CodeNumbers(code), rows + 1, rows));
        }
    }
};

QTEST_MAIN(CodesTest)
#include "test_codes.moc"
