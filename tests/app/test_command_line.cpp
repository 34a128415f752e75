// The program's command line, run as a user runs it: the real binary, with no
// display at all, so an answer that reached for the window would fail here.

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Starts the game's binary in a child process for each case and checks how it ended and what it
// wrote. Data rows pass through RunQuorvane, which returns a Run, and then mostly through
// Answered, which holds it against an exit code and one pattern for each stream. Expected texts
// are regular expressions, so literal text has to go through Exactly first. Cases that should open
// the window instead look for Qt's complaint about the display. The sheet case also reads the
// written PDF back with two outside tools.
struct Run {
    QProcess::ExitStatus status;
    // Means something only when status is NormalExit; a run stopped at the ceiling carries -1.
    int exitCode;
    QString out;
    QString err;
};

// locale: the desktop's language settings for the run, each as NAME=VALUE;
// ceiling: how long the run may take before it counts as hung.
Run RunQuorvane(const QStringList& arguments, const QStringList& locale = {}, int ceiling = 20000)
{
    // A copy of the suite's own environment, so the child keeps its search paths while the
    // removals below leave the test process untouched.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Any of these left in could give Qt a display or another platform plugin, and the cases that
    // expect a failed connection would open a window instead.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // All four go, not just those about to be set: an inherited LC_ALL would otherwise override a
    // row's LANG=C. With an empty locale the suite's own language stays, so cases that expect
    // German without a locale need a suite started under settings that lead to German.
    if (!locale.isEmpty())
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
    // Splits at the first equals sign only: "LANGUAGE=en_GB:de" gives the name LANGUAGE and the
    // value en_GB:de, and a further equals sign would stay in the value.
    for (const QString& setting : locale)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    // The arguments go over as a list with no shell between, so an empty argument or one with odd
    // characters arrives as the row wrote it.
    process.start(QStringLiteral(QUORVANE_BINARY), arguments);
    // Also false when the binary could not be started at all, so a wrong path is reported as "did
    // not end" too.
    if (!process.waitForFinished(ceiling)) {
        process.kill();
        // kill only asks for the end; this second wait sees the child gone before the QProcess is
        // destroyed.
        process.waitForFinished();
        // CrashExit makes Answered fail at its first comparison, so a hang can never pass for an
        // answer.
        return {QProcess::CrashExit, -1, {}, QStringLiteral("did not end")};
    }
    // The child has ended here, so both reads return whole streams. They are decoded as UTF-8
    // because the German texts carry umlauts and typographic quotes.
    return {process.exitStatus(), process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Needed for texts such as "(Hilfe: quorvane --help)", whose brackets would otherwise form a group
// and match nothing in the output.
QString Exactly(const QString& text) { return QRegularExpression::escape(text); }

// The argument is filled in before the escaping, so the dot of "puzzle.txt" stands for itself. An
// empty argument leaves two spaces in a row after the colon, and the output must show both.
QString Refused(const QString& argument)
{
    return Exactly(QStringLiteral("quorvane: unbekannte Option: %1 (Hilfe: quorvane --help)\n").arg(argument));
}

// The help: a usage line, the options, German text, nothing after the last line.
const QString Help = QStringLiteral("Aufruf: quorvane \\[--new-game \\| --help \\| --version\\]\n(.*\n)*"
                                    "  --new-game +[^\n]*neuen Puzzle[^\n]*\n"
                                    "  --help +[^\n]*anzeigen[^\n]*\n"
                                    "  --version +[^\n]*anzeigen[^\n]*\n(.*\n)*");

// The run ended by itself with the exit code, each stream matching its pattern whole.
void Answered(const Run& run, int exitCode, const QString& out, const QString& err)
{
    // Comes first because the exit code of a crashed run says nothing. A failing check returns
    // from Answered only: the failure is recorded, but the calling test goes on with its next
    // line.
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, exitCode);
    // The anchored pattern must cover the stream from its first to its last character, so an extra
    // line fails. An empty pattern therefore demands an empty stream.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(run.out).hasMatch(),
             qPrintable("stdout: " + run.out));
    // Rows that succeed expect an empty stderr, so even a stray warning from a library fails them.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(run.err).hasMatch(),
             qPrintable("stderr: " + run.err));
}

}  // namespace

// QtTest finds the slots by name: one with a _data partner runs once for every row the partner
// adds, the others run once. A renamed slot must keep its partner's name in step, or it runs
// without its rows.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void noArgumentsStartsTheGame_data();
    void noArgumentsStartsTheGame();
    void languages_data();
    void languages();
    void goodPuzzleStartsTheGame();
    void daily_data();
    void daily();
    void dailyToday();
    void sheet_data();
    void sheet();
};

void CommandLineTest::answers_data()
{
    // The names and types here must agree with the QFETCH lines in answers, and each row streams
    // its values in this order.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // patterns for the whole of each stream
    QTest::addColumn<QString>("err");

    const QString version = Exactly(QStringLiteral("quorvane " QUORVANE_VERSION "\n"));
    // The pattern of the rows: an answer goes to stdout with exit code 0, a refusal to stderr with
    // exit code 2, and the other stream stays empty.
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << Help << QString();
    QTest::newRow("unknown long option") << QStringList{"--x"} << 2 << QString() << Refused("--x");
    QTest::newRow("unknown short option") << QStringList{"-v"} << 2 << QString() << Refused("-v");
    QTest::newRow("single dash spelling") << QStringList{"-help"} << 2 << QString() << Refused("-help");
    // The refusal names the argument with its value, not just the option in front of the equals
    // sign.
    QTest::newRow("a value given to --version") << QStringList{"--version=2"} << 2 << QString()
                                                << Refused("--version=2");
    QTest::newRow("a plain argument") << QStringList{"puzzle.txt"} << 2 << QString() << Refused("puzzle.txt");
    QTest::newRow("an empty argument") << QStringList{""} << 2 << QString() << Refused("");
    QTest::newRow("a lone --") << QStringList{"--"} << 2 << QString() << Refused("--");
    // Qt's own options are the game's unknown ones: Qt never sees them.
    QTest::newRow("Qt's -platform") << QStringList{"-platform", "offscreen"} << 2 << QString()
                                    << Refused("-platform");
    // Only the option is named, not the "Anders" after it: one refusal is given, for the first
    // argument that is not known.
    QTest::newRow("Qt's -qwindowtitle") << QStringList{"-qwindowtitle", "Anders"} << 2 << QString()
                                        << Refused("-qwindowtitle");
    // This row and the next give the help in either order, so --version must not answer as soon as
    // it is read.
    QTest::newRow("--help --version") << QStringList{"--help", "--version"} << 0 << Help << QString();
    QTest::newRow("--version --help") << QStringList{"--version", "--help"} << 0 << Help << QString();
    QTest::newRow("--version --version") << QStringList{"--version", "--version"} << 0 << version << QString();
    // An unknown argument wins even over a valid option before it, which means the whole line has
    // to be read before anything is printed.
    QTest::newRow("--version then unknown") << QStringList{"--version", "--x"} << 2 << QString() << Refused("--x");
    QTest::newRow("unknown then --help") << QStringList{"--x", "--help"} << 2 << QString() << Refused("--x");
    QTest::newRow("two unknown: the first named") << QStringList{"--x", "--y"} << 2 << QString() << Refused("--x");
    QTest::newRow("--help with a plain argument") << QStringList{"--help", "more"} << 2 << QString()
                                                  << Refused("more");

    // The codes' options: each fault one line, exit code 2, no window.
    const auto line = [](const QString& text) { return Exactly("quorvane: " + text + "\n"); };
    // A 6 x 5 board has 30 cells and the code needs one digit for each; "123" brings 3.
    QTest::newRow("--puzzle, short code") << QStringList{"--puzzle", "6x5:123"} << 2 << QString()
                                          << line("Der Code hat 3 Ziffern statt 30.");
    // The size is judged before the length: one digit is also far too few for 7 x 7, yet the
    // message speaks of the size.
    QTest::newRow("--puzzle=, size not offered") << QStringList{"--puzzle=7x7:1"} << 2 << QString()
                                                 << line("Die Größe 7 x 7 gibt es nicht, nur 5 x 4, 6 x 5, 7 x 6, 8 x 7, 9 x 8 und 10 x 9.");
    // The size is offered, there are 20 digits for 20 cells, and each of 1 to 4 occurs five times,
    // as in a full set of pairs. Only the search for a covering can refuse this code.
    QTest::newRow("--puzzle, no covering") << QStringList{"--puzzle", "5x4:22134324314431132124"} << 2 << QString()
                                           << line("Dieses Puzzle hat keine Lösung.");
    QTest::newRow("--puzzle without its code") << QStringList{"--puzzle"} << 2 << QString()
                                               << line("--puzzle braucht einen Wert (Hilfe: quorvane --help)");
    QTest::newRow("--generate not a number") << QStringList{"--generate", "zehn"} << 2 << QString()
                                             << line("--generate will eine Anzahl von 1 bis 1000, nicht „zehn“");
    // With the row for 0 below, this sits just outside either end of the range 1 to 1000.
    QTest::newRow("--generate above 1000") << QStringList{"--generate", "1001"} << 2 << QString()
                                           << line("--generate will eine Anzahl von 1 bis 1000, nicht „1001“");
    QTest::newRow("--generate 0") << QStringList{"--generate", "0"} << 2 << QString()
                                  << line("--generate will eine Anzahl von 1 bis 1000, nicht „0“");
    // The value is taken as it stands although it begins with a dash, so the complaint is about
    // the number and not about an unknown option.
    QTest::newRow("--generate -3") << QStringList{"--generate", "-3"} << 2 << QString()
                                   << line("--generate will eine Anzahl von 1 bis 1000, nicht „-3“");
    QTest::newRow("unknown size") << QStringList{"--generate", "2", "--size", "7x7"} << 2 << QString()
                                  << line("unbekannte Größe „7x7“ (es gibt 5x4, 6x5, 7x6, 8x7, 9x8 und 10x9)");
    QTest::newRow("size without x") << QStringList{"--generate", "2", "--size=65"} << 2 << QString()
                                    << line("unbekannte Größe „65“ (es gibt 5x4, 6x5, 7x6, 8x7, 9x8 und 10x9)");
    // Level names are matched with their case: "schwer" is in the list, "Schwer" is not.
    QTest::newRow("unknown level") << QStringList{"--generate", "2", "--level", "Schwer"} << 2 << QString()
                                   << line("unbekannte Schwierigkeit „Schwer“ (es gibt zufall, leicht, mittel, schwer, sehr-schwer und extrem)");
    // The size and the level are each valid alone; only the pair is refused.
    QTest::newRow("extrem at 9x8") << QStringList{"--generate", "2", "--size", "9x8", "--level", "extrem"} << 2 << QString()
                                   << line("extrem gibt es nicht in der Größe 9x8");
    // No code may reach stdout although one was asked for, so the file's failure has to be known
    // before any code is printed. The end of the message is left open as the reason may vary, but
    // the dot matches no line break, so it stays one line.
    QTest::newRow("a file that cannot be written")
        << QStringList{"--generate", "1", "--pdf", "/nonexistent/folder/sheet.pdf"} << 2 << QString()
        << Exactly("quorvane: die Datei „/nonexistent/folder/sheet.pdf“ lässt sich nicht schreiben: ") + ".+\n";
    QTest::newRow("--size alone") << QStringList{"--size", "6x5"} << 2 << QString()
                                  << line("--size gilt nur mit --generate");
    // The code is too short as well, but the clash of the two options is what gets reported, so it
    // is checked before the code is read.
    QTest::newRow("--puzzle and --generate") << QStringList{"--puzzle", "6x5:1", "--generate", "1"} << 2 << QString()
                                             << line("--puzzle und --generate gehen nicht zusammen");
    // Codes of the size and the level asked for, one a line; the defaults 6 x 5 and zufall.
    QTest::newRow("--generate 3") << QStringList{"--generate", "3"} << 0 << QString("(6x5:[1-5]{30}\n){3}") << QString();
    // 10 x 9 gives 90 digits from 1 to 9. The pattern checks the form of the code only, not that
    // the puzzle has the level asked for. The row's name is also used in answers to grant it more
    // time.
    QTest::newRow("--generate 1 10x9 extrem") << QStringList{"--generate", "1", "--size", "10x9", "--level", "extrem"} << 0
                                              << QString("(10x9:[1-9]{90}\n){1}") << QString();
    // The capital X is deliberate: a size is accepted in either case, and the code printed still
    // has the small x.
    QTest::newRow("--generate 2 10x9 sehr-schwer")
        << QStringList{"--generate", "2", "--size", "10X9", "--level", "sehr-schwer"} << 0
        << QString("(10x9:[1-9]{90}\n){2}") << QString();
    // The levels' English keys beside the German ones, whatever the language.
    QTest::newRow("--generate 1 very-hard") << QStringList{"--generate", "1", "--level", "very-hard"} << 0
                                            << QString("6x5:[1-5]{30}\n") << QString();
    QTest::newRow("--generate 2 5x4 easy") << QStringList{"--generate", "2", "--size", "5x4", "--level=easy"} << 0
                                           << QString("(5x4:[1-4]{20}\n){2}") << QString();
    // A level's key counts only as a whole; an English first half does not combine with a German
    // second half.
    QTest::newRow("a level half German, half English")
        << QStringList{"--generate", "1", "--level", "very-schwer"} << 2 << QString()
        << line("unbekannte Schwierigkeit „very-schwer“ (es gibt zufall, leicht, mittel, schwer, sehr-schwer und extrem)");
    QTest::newRow("--new-game --help") << QStringList{"--new-game", "--help"} << 0 << Help << QString();
    QTest::newRow("--new-game with a plain argument") << QStringList{"--new-game", "more"} << 2 << QString()
                                                      << Refused("more");
    QTest::newRow("a value given to --new-game") << QStringList{"--new-game=1"} << 2 << QString()
                                                 << Refused("--new-game=1");
}

// Only the arguments vary: both rows expect the same failure, which the test itself spells out.
void CommandLineTest::noArgumentsStartsTheGame_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no arguments") << QStringList{};
    QTest::newRow("--new-game") << QStringList{"--new-game"};
}

void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // An "Extrem" puzzle is a climb over thousands of ratings. The optimised
    // build makes one in about a second, but the sanitizers' unoptimised
    // build is some thirty times slower, and CI runs the suites eight at a
    // time: there its slowest puzzles take minutes. That row alone waits
    // that long; a hang still ends it.
    int ceiling = 20000;
#if defined(__SANITIZE_ADDRESS__)
    // Compared with the row's name in answers_data, so renaming that row there without changing it
    // here brings back the 20 seconds in place of ten minutes.
    if (QByteArray(QTest::currentDataTag()) == "--generate 1 10x9 extrem")
        ceiling = 600000;
#endif
    Answered(RunQuorvane(arguments, {}, ceiling), exitCode, out, err);
}

// Without arguments, or with --new-game, it goes for the window as before, and
// so fails for want of a display.
void CommandLineTest::noArgumentsStartsTheGame()
{
#ifdef Q_OS_WIN
    QSKIP("Windows always has a desktop: without arguments the game opens its window there");
#endif
    QFETCH(QStringList, arguments);
    const Run run = RunQuorvane(arguments);
    // Qt may abort or exit with an error when it finds no display, so either counts. A run killed
    // at the ceiling gets past this line too and is caught by the next, as its text is only "did
    // not end".
    QVERIFY2(run.status == QProcess::CrashExit || run.exitCode != 0, qPrintable(run.err));
    // Shows that the program got as far as opening a window and did not refuse its command line.
    // The text is Qt's own and stands among other output, hence contains and not a whole match.
    QVERIFY2(run.err.contains(QStringLiteral("could not connect to display")), qPrintable(run.err));
}

// A good code goes for the window, as no arguments do.
void CommandLineTest::goodPuzzleStartsTheGame()
{
#ifdef Q_OS_WIN
    QSKIP("Windows always has a desktop: the game opens its window there");
#endif
    // This code must be one that has a covering. A refused code would also end with a nonzero exit
    // code, so the message about the display is what tells the two apart.
    const Run run = RunQuorvane({QStringLiteral("--puzzle"), QStringLiteral("5x4:33434122241424321113")});
    QVERIFY2(run.status == QProcess::CrashExit || run.exitCode != 0, qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("could not connect to display")), qPrintable(run.err));
}

// A date's puzzle of the day: its code and level, one line, at both ends of
// the archive; a date outside it or no date at all: one line naming the dates.
void CommandLineTest::daily_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const auto line = [](const QString& text) { return Exactly("quorvane: " + text + "\n"); };
    const QString dates = QStringLiteral("es gibt die Tage 2026-12-01 bis 2036-12-31");
    // Both places are filled in one call, so a percent sign in the date could not be taken for a
    // place to fill.
    const auto refused = [&](const QString& date) {
        return line(QStringLiteral("--daily will ein Datum als JJJJ-MM-TT, nicht „%1“ (%2)").arg(date, dates));
    };
    // The full code is pinned because a date must give the same puzzle from every build. A change
    // to the dealing or the rating that alters a day's puzzle shows up in these rows.
    QTest::newRow("the first date") << QStringList{"--daily", "2026-12-01"} << 0
                                    << Exactly(QStringLiteral("10x9:589785592624637941866548133851429997364434116727318492381488767314656185753917922257356229 mittel\n")) << QString();
    QTest::newRow("the last date, --daily=") << QStringList{"--daily=2036-12-31"} << 0
                                             << Exactly(QStringLiteral("10x9:315784258138693635256716883415244859168429712167855629772935544428912273736341499917798366 mittel\n")) << QString();
    // A date inside the archive whose level differs from that of both ends, so a level that never
    // changed would be noticed.
    QTest::newRow("a Thursday") << QStringList{"--daily", "2026-12-17"} << 0
                                << Exactly(QStringLiteral("10x9:773936757815491873744918663325179261615414474955887338296961423459824355188866672251223992 schwer\n")) << QString();
    QTest::newRow("the day before the first") << QStringList{"--daily", "2026-11-30"} << 2 << QString()
                                              << refused("2026-11-30");
    QTest::newRow("the day after the last") << QStringList{"--daily", "2037-01-01"} << 2 << QString()
                                            << refused("2037-01-01");
    // 2027 is not a leap year. A day that does not exist gets the same message as one outside the
    // archive.
    QTest::newRow("no such day") << QStringList{"--daily", "2027-02-29"} << 2 << QString() << refused("2027-02-29");
    QTest::newRow("no date") << QStringList{"--daily=morgen"} << 2 << QString() << refused("morgen");
    // The same day as the accepted "a Thursday" row, so only the spelling can be the reason for
    // the refusal.
    QTest::newRow("another spelling") << QStringList{"--daily", "17.12.2026"} << 2 << QString() << refused("17.12.2026");
    // The date is optional, so the option that follows is read as an option and not as a date.
    QTest::newRow("--daily with --generate") << QStringList{"--daily", "--generate", "1"} << 2 << QString()
                                             << line("--daily und --generate gehen nicht zusammen");
    // The message names --daily first although it was typed second: the order in the text is
    // fixed, not taken from the command line.
    QTest::newRow("--daily with --puzzle-of-the-day") << QStringList{"--puzzle-of-the-day", "--daily"} << 2
                                                      << QString()
                                                      << line("--daily und --puzzle-of-the-day gehen nicht zusammen");
    QTest::newRow("--puzzle-of-the-day with --puzzle")
        << QStringList{"--puzzle-of-the-day", "--puzzle", "5x4:33434122241424321113"} << 2 << QString()
        << line("--puzzle-of-the-day und --puzzle gehen nicht zusammen");
    QTest::newRow("--daily --help") << QStringList{"--daily", "--help"} << 0 << Help << QString();
    QTest::newRow("a value given to --puzzle-of-the-day") << QStringList{"--puzzle-of-the-day=1"} << 2 << QString()
                                                          << Refused("--puzzle-of-the-day=1");
}

void CommandLineTest::daily()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    Answered(RunQuorvane(arguments), exitCode, out, err);
}

// Without a date, today's by the local calendar (the test's clock is in the
// archive's years); --puzzle-of-the-day goes for the window with it.
void CommandLineTest::dailyToday()
{
    // Read before both runs and compared again after them, since the run without a date looks at
    // the clock itself.
    const QDate today = QDate::currentDate();
    // Qt's ISO form is the YYYY-MM-DD that --daily expects. This run serves as the reference for
    // the one without a date.
    const Run dated = RunQuorvane({QStringLiteral("--daily"), today.toString(Qt::ISODate)});
    const Run plain = RunQuorvane({QStringLiteral("--daily")});
    if (QDate::currentDate() != today)
        QSKIP("midnight passed between the two runs");
    // Both end dates belong to the archive, so on 2026-12-01 the normal checks already apply,
    // while on 2026-11-30 the refusal is expected. Its wording differs from the one for a date
    // that was typed.
    if (today < QDate(2026, 12, 1) || today > QDate(2036, 12, 31)) {
        Answered(plain, 2, QString(),
                 Exactly(QStringLiteral("quorvane: für heute, %1, gibt es kein Puzzle des Tages "
                                        "(es gibt die Tage 2026-12-01 bis 2036-12-31)\n")
                             .arg(today.toString(Qt::ISODate))));
        // Answered cannot end this test, so without the return the checks for a day inside the
        // archive would run on a refusal.
        return;
    }
    // The day's puzzle is not known in advance, so only its form is checked. The hyphen in the
    // level's pattern lets through "sehr-schwer".
    Answered(dated, 0, QStringLiteral("10x9:[1-9]{90} [a-z-]+\n"), QString());
    // The dated output has just been checked for its form, so being equal to it is enough for the
    // other run.
    QCOMPARE(plain.out, dated.out);
    QCOMPARE(plain.exitCode, 0);
#ifndef Q_OS_WIN
    const Run start = RunQuorvane({QStringLiteral("--puzzle-of-the-day")});
    QVERIFY2(start.status == QProcess::CrashExit || start.exitCode != 0, qPrintable(start.err));
    QVERIFY2(start.err.contains(QStringLiteral("could not connect to display")), qPrintable(start.err));
#endif
}

// The sheet, written without a display: four puzzles a page of the small
// boards, two of the large ones, and their solutions twelve or six a page;
// every code printed on standard output is found in its text, under its
// puzzle, and every puzzle's number heads it and its solution.
void CommandLineTest::sheet_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("count");
    // Counts every page of the file, those with solutions included; solutionPages is a part of it.
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("solutionPages");
    QTest::newRow("one 5 x 4") << "5x4" << 1 << 2 << 1;
    QTest::newRow("four 6 x 5: one page") << "6x5" << 4 << 2 << 1;
    // Five puzzles at two a page take three pages, and one page of solutions makes four.
    QTest::newRow("five 8 x 7: two to a page, for their codes") << "8x7" << 5 << 4 << 1;
    QTest::newRow("three 10 x 9: two to a page") << "10x9" << 3 << 3 << 1;
    QTest::newRow("four 9 x 8") << "9x8" << 4 << 3 << 1;
    // Eight puzzles fill four pages at two each, and their solutions need two pages at six each,
    // so six in all.
    QTest::newRow("eight 10 x 9: six pages in all") << "10x9" << 8 << 6 << 2;
    // One more than a page of solutions holds: thirteen puzzles at four a page take four pages,
    // and the solutions spill over to a second, again six in all.
    QTest::newRow("thirteen 6 x 5: solutions twelve a page") << "6x5" << 13 << 6 << 2;
}

void CommandLineTest::sheet()
{
    QFETCH(QString, size);
    QFETCH(int, count);
    QFETCH(int, pages);
    QFETCH(int, solutionPages);
    // An empty path means the tool is not installed. Both are looked up before the game runs, so a
    // machine without them skips at once.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
        QSKIP("no pdftotext and pdfinfo (Debian's poppler-utils, installed by scripts/deps)");
    // The folder and the sheet in it are removed when the function is left, after a failed check
    // as well.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("sheet.pdf"));
    const Run run = RunQuorvane({QStringLiteral("--generate"), QString::number(count), QStringLiteral("--size"), size,
                                 QStringLiteral("--pdf"), file});
    QCOMPARE(run.exitCode, 0);
    // The output ends with a line break, and without skipping empty parts the piece after it would
    // count as one code too many.
    const QStringList codes = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Guards the loop over the codes further down, which would pass without checking anything if
    // the list were empty.
    QCOMPARE(codes.size(), count);

    QProcess info;
    info.start(pdfinfo, {file});
    QVERIFY(info.waitForFinished(20000));
    const QString details = QString::fromUtf8(info.readAllStandardOutput());
    // pdfinfo pads its labels with spaces, hence the plus. The line break after the number keeps
    // an expected 2 from matching 20 pages.
    QVERIFY2(details.contains(QRegularExpression(QStringLiteral("Pages: +%1\n").arg(pages))), qPrintable(details));
    QVERIFY2(details.contains(QStringLiteral("(A4)")), qPrintable(details));

    QProcess text;
    // The dash sends the text to standard output instead of a file beside the PDF.
    text.start(pdftotext, {file, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(20000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& code : codes) {
        QVERIFY2(code.startsWith(size + QLatin1Char(':')), qPrintable(code));
        // Once, under its puzzle, on one line.
        QCOMPARE(words.count(code), 1);
    }
    // Each number heads a puzzle and, smaller, its solution, on a line of its own.
    for (int number = 1; number <= count; ++number)
        QCOMPARE(words.count(QRegularExpression(QStringLiteral("^\f?Puzzle %1$").arg(number),
                                                QRegularExpression::MultilineOption)),
                 2);
    // No heading may follow the last puzzle: for a count of 4, "Puzzle 5" must not occur. The
    // optional form feed is there because pdftotext starts a new page with one, and the end anchor
    // keeps "Puzzle 1" from matching "Puzzle 13".
    QCOMPARE(words.count(QRegularExpression(QStringLiteral("^\f?Puzzle %1$").arg(count + 1),
                                            QRegularExpression::MultilineOption)),
             0);
    // The title line with the size and the deal, and the line of rules. A
    // random deal's sheet says "Zufall", or the level when every puzzle on it
    // happens to have one covering of that one level (a single 5 x 4 often does).
    const QRegularExpression title(
        QStringLiteral("^\f?Quorvane – %1, (Zufall|Leicht|Mittel|Schwer|Sehr schwer|Extrem)$")
            .arg(QString(size).replace(QLatin1Char('x'), QStringLiteral(" x "))),
        QRegularExpression::MultilineOption);
    QVERIFY2(title.match(words).hasMatch(), qPrintable(words.left(300)));
    QVERIFY(words.contains(QStringLiteral("Jedes Zahlenpaar kommt genau einmal vor.")));
    // The heading of each page of solutions, on a line of its own.
    const QRegularExpression heading(QStringLiteral("^\f?Lösungen$"), QRegularExpression::MultilineOption);
    // Together with the total checked above this also fixes the number of puzzle pages: six less
    // two leaves four for the eight 10 x 9 puzzles.
    QCOMPARE(words.count(heading), solutionPages);
}

// The help and the refusals in the language the desktop or --language asks for.
void CommandLineTest::languages_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // Compared letter for letter, unlike the German help, whose pattern fixes only a few lines.
    // Any change to the English wording or its spacing has to be made here as well.
    const QString englishHelp = Exactly(QStringLiteral(
        "Usage: quorvane [--new-game | --help | --version]\n"
        "       quorvane [--puzzle CODE | --puzzle-of-the-day]\n"
        "       quorvane --daily [DATE]\n"
        "       quorvane --generate N [--size CxR] [--level LEVEL] [--pdf FILE]\n"
        "       each also with --language de|en\n"
        "\n"
        "Quorvane, a domino logic puzzle: work out where the dominoes lie under the\n"
        "numbers. Without options, the game carries on with the saved game if that is\n"
        "not finished.\n"
        "\n"
        "Options:\n"
        "  --new-game  start with a new puzzle\n"
        "  --help      show this help and exit\n"
        "  --version   show the version and exit\n"
        "  --puzzle CODE    start the game with the puzzle of this code\n"
        "                   (such as 5x4: and 20 digits, as “Copy puzzle code” gives)\n"
        "  --puzzle-of-the-day  start the game with the puzzle of the day\n"
        "  --daily [DATE]   print the code and level of the puzzle of the day (DATE as\n"
        "                   YYYY-MM-DD, else today), without a window\n"
        "  --generate N     print N new puzzle codes, one per line (1 to 1000),\n"
        "                   without opening a window\n"
        "  --size CxR       their size: 5x4, 6x5, 7x6, 8x7, 9x8 or 10x9 (default 6x5)\n"
        "  --level LEVEL    their difficulty: random, easy, medium, hard, very-hard or\n"
        "                   extreme (default random)\n"
        "  --pdf FILE       also write the puzzles and their solutions to FILE, as a\n"
        "                   PDF for printing\n"
        "  --language de|en German or English (default: the desktop's language, or\n"
        "                   German if the game does not speak it)\n"
        "\n"
        "Rules and keys: man 6 quorvane\n"));
    const QString englishRefusal = Exactly(QStringLiteral("quorvane: unknown option: --x (see quorvane --help)\n"));
    const QString version = Exactly(QStringLiteral("quorvane " QUORVANE_VERSION "\n"));
    // C names no language and so leads to German, as the "C locale" row shows; English in the rows
    // that use it can only come from --language. Being nonempty, the list also makes RunQuorvane
    // drop the inherited settings.
    const QStringList C{"LANG=C"};
    QTest::newRow("--language en") << C << QStringList{"--language", "en", "--help"} << 0 << englishHelp << QString();
    QTest::newRow("--language=en") << C << QStringList{"--language=en", "--x"} << 2 << QString() << englishRefusal;
    QTest::newRow("--language with --version") << C << QStringList{"--language", "en", "--version"} << 0 << version
                                               << QString();
    // The language is given after --help and still applies, so it has to be settled before the
    // help is printed.
    QTest::newRow("--language de") << C << QStringList{"--help", "--language", "de"} << 0 << Help << QString();
#ifndef Q_OS_WIN
    // Linux's language settings; Windows takes the user's display language instead.
    QTest::newRow("English desktop") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--help"} << 0 << englishHelp
                                     << QString();
    // LANGUAGE is a list in order of preference and goes before LANG. Its first entry, en_GB, is
    // served by the one English translation.
    QTest::newRow("LANGUAGE first") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_GB:de"} << QStringList{"--x"} << 2
                                    << QString() << englishRefusal;
    QTest::newRow("LC_ALL") << QStringList{"LC_ALL=en_US.UTF-8"} << QStringList{"--x"} << 2 << QString()
                            << englishRefusal;
    QTest::newRow("German desktop") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--help"} << 0 << Help << QString();
    QTest::newRow("C locale") << C << QStringList{"--help"} << 0 << Help << QString();
    QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << QStringList{"--x"} << 2 << QString() << Refused("--x");
    // A language the game does not speak falls back to German, not to English.
    QTest::newRow("no translation: French") << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{"--x"} << 2 << QString()
                                            << Refused("--x");
    QTest::newRow("--language de on an English desktop")
        << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--help", "--language", "de"} << 0 << Help << QString();
    // The refusal itself is written in the desktop's language, English here and German in the next
    // row.
    QTest::newRow("an unknown language") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--language", "fr"} << 2
                                         << QString()
                                         << Exactly(QStringLiteral("quorvane: unknown language: fr (known languages: de, en)\n"));
    // Language codes are matched with their case, so "EN" is as unknown as "fr".
    QTest::newRow("an unknown language, in German") << C << QStringList{"--language=EN"} << 2 << QString()
                                                    << Exactly(QStringLiteral(
                                                           "quorvane: unbekannte Sprache: EN (bekannt: de, en)\n"));
    QTest::newRow("--language without its value")
        << C << QStringList{"--language"} << 2 << QString()
        << Exactly(QStringLiteral("quorvane: --language braucht einen Wert (Hilfe: quorvane --help)\n"));
    // Unlike the date of --daily, this value is required, so the next argument is taken as the
    // value even when it looks like an option.
    QTest::newRow("--language's value is not an option") << C << QStringList{"--language", "--help"} << 2 << QString()
                                                         << Exactly(QStringLiteral(
                                                                "quorvane: unbekannte Sprache: --help (bekannt: de, en)\n"));
#endif
}

void CommandLineTest::languages()
{
    QFETCH(QStringList, locale);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // Every row names at least one setting, so the language of the machine running the suite has
    // no part in these results.
    Answered(RunQuorvane(arguments, locale), exitCode, out, err);
}

// Gives the suite a QCoreApplication and no window system, so it runs on a machine without a
// display, just as the binary it starts is made to.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
