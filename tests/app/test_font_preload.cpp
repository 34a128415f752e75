// The fonts' setup read ahead on a thread of its own, as the program starts:
// the application made after it finds the same fonts for the layout's faces,
// with the same measures, as a start that does not read ahead; and a read
// that is never waited for still ends before the program does.

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/FontPreload.h"

namespace {
const char* const WithoutPreload = "--fonts-without-preload";

// The faces the window's layout asks for (the panel, the lists, the board's
// numbers) and the application's own, as Qt resolves them: family, style and
// the measures the layout is built on.
QString ResolvedFonts()
{
    struct TAsked {
        const char* family;
        int pixels;
        bool bold;
    };
    const TAsked asked[] = {{"MS Sans Serif", 11, false}, {"Verdana", 12, false}, {"Verdana", 12, true},
                            {"Verdana", 11, false}, {"MS Sans Serif", 19, true}};
    QStringList lines;
    auto describe = [&lines](const QFont& font) {
        const QFontInfo info(font);
        const QFontMetrics metrics(font);
        lines << QStringLiteral("%1 %2 %3: %4 %5 %6 %7")
                     .arg(font.family())
                     .arg(font.pixelSize())
                     .arg(font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"))
                     .arg(info.family(), info.styleName())
                     .arg(metrics.height())
                     .arg(metrics.horizontalAdvance(QStringLiteral("Neues Puzzle 0123456789")));
    };
    for (const TAsked& face : asked) {
        QFont font(QString::fromLatin1(face.family));
        font.setPixelSize(face.pixels);
        font.setBold(face.bold);
        describe(font);
    }
    describe(QGuiApplication::font());
    return lines.join(QLatin1Char('\n'));
}

// This test's own program, started again to resolve the faces without a read ahead.
char* ThisProgram = nullptr;
} // namespace

class FontPreloadTest : public QObject {
    Q_OBJECT

private slots:
    // A read that is not waited for ends with its object: no thread is left
    // running as the program returns (std::thread would end the process).
    void endsUnwaited() { TFontPreload preload; }

    // Read ahead, then the application: every face resolves as in a process
    // that did not read ahead.
    void sameFontsAsWithout()
    {
        QProcess without;
        without.start(QString::fromLocal8Bit(ThisProgram), {QString::fromLatin1(WithoutPreload)});
        QVERIFY(without.waitForFinished(60000));
        QCOMPARE(without.exitCode(), 0);
        // A Windows child's printf ends its lines with "\r\n".
        const QString expected = QString::fromUtf8(without.readAllStandardOutput())
                                     .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                     .trimmed();
        QVERIFY2(expected.count(QLatin1Char('\n')) == 5, qPrintable(expected));

        TFontPreload preload;
        int argc = 1;
        char* argv[] = {ThisProgram, nullptr};
        preload.Wait();
        QGuiApplication application(argc, argv);
        QVERIFY(!QFontDatabase::families().isEmpty());
        QCOMPARE(ResolvedFonts(), expected);
    }
};

int main(int argc, char* argv[])
{
    ThisProgram = argv[0];
    if (argc > 1 && std::strcmp(argv[1], WithoutPreload) == 0) {
        int qtArgc = 1;
        QGuiApplication application(qtArgc, argv);
        std::printf("%s\n", qPrintable(ResolvedFonts()));
        return 0;
    }
    FontPreloadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_font_preload.moc"
