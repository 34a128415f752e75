// The program's command line, run as a user runs it: the real binary, with no
// display at all, so an answer that reached for the window would fail here.

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct Run {
    QProcess::ExitStatus status;
    int exitCode;
    QString out;
    QString err;
};

// locale: the desktop's language settings for the run, each as NAME=VALUE.
Run RunQuorvane(const QStringList& arguments, const QStringList& locale = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!locale.isEmpty())
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
    for (const QString& setting : locale)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORVANE_BINARY), arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {QProcess::CrashExit, -1, {}, QStringLiteral("did not end")};
    }
    return {process.exitStatus(), process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString Exactly(const QString& text) { return QRegularExpression::escape(text); }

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
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(run.out).hasMatch(),
             qPrintable("stdout: " + run.out));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(run.err).hasMatch(),
             qPrintable("stderr: " + run.err));
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void noArgumentsStartsTheGame_data();
    void noArgumentsStartsTheGame();
    void languages_data();
    void languages();
};

void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // patterns for the whole of each stream
    QTest::addColumn<QString>("err");

    const QString version = Exactly(QStringLiteral("quorvane " QUORVANE_VERSION "\n"));
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << Help << QString();
    QTest::newRow("unknown long option") << QStringList{"--x"} << 2 << QString() << Refused("--x");
    QTest::newRow("unknown short option") << QStringList{"-v"} << 2 << QString() << Refused("-v");
    QTest::newRow("single dash spelling") << QStringList{"-help"} << 2 << QString() << Refused("-help");
    QTest::newRow("a value given to --version") << QStringList{"--version=2"} << 2 << QString()
                                                << Refused("--version=2");
    QTest::newRow("a plain argument") << QStringList{"puzzle.txt"} << 2 << QString() << Refused("puzzle.txt");
    QTest::newRow("an empty argument") << QStringList{""} << 2 << QString() << Refused("");
    QTest::newRow("a lone --") << QStringList{"--"} << 2 << QString() << Refused("--");
    // Qt's own options are the game's unknown ones: Qt never sees them.
    QTest::newRow("Qt's -platform") << QStringList{"-platform", "offscreen"} << 2 << QString()
                                    << Refused("-platform");
    QTest::newRow("Qt's -qwindowtitle") << QStringList{"-qwindowtitle", "Anders"} << 2 << QString()
                                        << Refused("-qwindowtitle");
    QTest::newRow("--help --version") << QStringList{"--help", "--version"} << 0 << Help << QString();
    QTest::newRow("--version --help") << QStringList{"--version", "--help"} << 0 << Help << QString();
    QTest::newRow("--version --version") << QStringList{"--version", "--version"} << 0 << version << QString();
    QTest::newRow("--version then unknown") << QStringList{"--version", "--x"} << 2 << QString() << Refused("--x");
    QTest::newRow("unknown then --help") << QStringList{"--x", "--help"} << 2 << QString() << Refused("--x");
    QTest::newRow("two unknown: the first named") << QStringList{"--x", "--y"} << 2 << QString() << Refused("--x");
    QTest::newRow("--help with a plain argument") << QStringList{"--help", "more"} << 2 << QString()
                                                  << Refused("more");
    QTest::newRow("--new-game --help") << QStringList{"--new-game", "--help"} << 0 << Help << QString();
    QTest::newRow("--new-game with a plain argument") << QStringList{"--new-game", "more"} << 2 << QString()
                                                      << Refused("more");
    QTest::newRow("a value given to --new-game") << QStringList{"--new-game=1"} << 2 << QString()
                                                 << Refused("--new-game=1");
}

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

    Answered(RunQuorvane(arguments), exitCode, out, err);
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
    QVERIFY2(run.status == QProcess::CrashExit || run.exitCode != 0, qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("could not connect to display")), qPrintable(run.err));
}

// The help and the refusals in the language the desktop or --language asks for.
void CommandLineTest::languages_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString englishHelp = Exactly(QStringLiteral(
        "Usage: quorvane [--new-game | --help | --version]\n"
        "       quorvane [--new-game] --language de|en\n"
        "\n"
        "Quorvane, a domino logic puzzle: find out where the dominoes lie under\n"
        "the numbers. Without an option, the game starts with the saved game, if\n"
        "one is not finished.\n"
        "\n"
        "Options:\n"
        "  --new-game  start with a new puzzle\n"
        "  --help      show this help and exit\n"
        "  --version   show the version and exit\n"
        "  --language de|en\n"
        "              play in German or English (otherwise in the desktop's\n"
        "              language, or German where the game does not speak it)\n"
        "\n"
        "Rules and keys: man 6 quorvane\n"));
    const QString englishRefusal = Exactly(QStringLiteral("quorvane: unknown option: --x (help: quorvane --help)\n"));
    const QString version = Exactly(QStringLiteral("quorvane " QUORVANE_VERSION "\n"));
    const QStringList C{"LANG=C"};
    QTest::newRow("--language en") << C << QStringList{"--language", "en", "--help"} << 0 << englishHelp << QString();
    QTest::newRow("--language=en") << C << QStringList{"--language=en", "--x"} << 2 << QString() << englishRefusal;
    QTest::newRow("--language with --version") << C << QStringList{"--language", "en", "--version"} << 0 << version
                                               << QString();
    QTest::newRow("--language de") << C << QStringList{"--help", "--language", "de"} << 0 << Help << QString();
#ifndef Q_OS_WIN
    // Linux's language settings; Windows takes the user's display language instead.
    QTest::newRow("English desktop") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--help"} << 0 << englishHelp
                                     << QString();
    QTest::newRow("LANGUAGE first") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_GB:de"} << QStringList{"--x"} << 2
                                    << QString() << englishRefusal;
    QTest::newRow("LC_ALL") << QStringList{"LC_ALL=en_US.UTF-8"} << QStringList{"--x"} << 2 << QString()
                            << englishRefusal;
    QTest::newRow("German desktop") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--help"} << 0 << Help << QString();
    QTest::newRow("C locale") << C << QStringList{"--help"} << 0 << Help << QString();
    QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << QStringList{"--x"} << 2 << QString() << Refused("--x");
    QTest::newRow("no translation: French") << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{"--x"} << 2 << QString()
                                            << Refused("--x");
    QTest::newRow("--language de on an English desktop")
        << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--help", "--language", "de"} << 0 << Help << QString();
    QTest::newRow("an unknown language") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--language", "fr"} << 2
                                         << QString()
                                         << Exactly(QStringLiteral("quorvane: unknown language: fr (known: de, en)\n"));
    QTest::newRow("an unknown language, in German") << C << QStringList{"--language=EN"} << 2 << QString()
                                                    << Exactly(QStringLiteral(
                                                           "quorvane: unbekannte Sprache: EN (bekannt: de, en)\n"));
    QTest::newRow("--language without its value") << C << QStringList{"--language"} << 2 << QString()
                                                  << Refused("--language");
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

    Answered(RunQuorvane(arguments, locale), exitCode, out, err);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
