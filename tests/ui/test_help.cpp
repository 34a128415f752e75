// F1's help window: its title in both languages, its size on a 1024 x 768
// screen (whole, at most 80 % of it, and scrolling), the keys and levels as
// tables, the focus on its text, Escape closing it, one window per game window.

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "platform/Dialogs.h"
#include "ui/help/HelpWindow.h"
#include "ui/text/Language.h"

namespace {
// The first column of every table in the help, cell by cell.
QStringList FirstColumn(QTextDocument& document)
{
    QStringList names;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            for (int row = 0; row < table->rows(); ++row) {
                QTextCursor cursor = table->cellAt(row, 0).firstCursorPosition();
                cursor.setPosition(table->cellAt(row, 0).lastCursorPosition().position(), QTextCursor::KeepAnchor);
                names << cursor.selectedText();
            }
    return names;
}
} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetMessageHook({}); }
    void cleanup() { QVERIFY(InstallLanguage(QStringLiteral("de"))); }

    void title_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("level");
        QTest::newRow("de") << "de" << "Hilfe – Quorvane" << "Strg+Y oder Strg+Umschalt+Z" << "Sehr schwer";
        QTest::newRow("en") << "en" << "Help – Quorvane" << "Ctrl+Y or Ctrl+Shift+Z" << "Very hard";
    }
    void title()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, key);
        QFETCH(QString, level);
        QVERIFY(InstallLanguage(language));
        QWidget owner;
        THelpWindow help(&owner);
        QCOMPARE(help.windowTitle(), title);
        // The keys and the levels are tables, a name in the first column.
        const QStringList names = FirstColumn(*help.Text()->document());
        QVERIFY2(names.contains(key), qPrintable(names.join(QLatin1Char('|'))));
        QVERIFY2(names.contains(level), qPrintable(names.join(QLatin1Char('|'))));
        QVERIFY(names.contains(QStringLiteral("F1")));
        QVERIFY(names.contains(QStringLiteral("H")));
        // No row swallowed a second key: one key (or a pair of them) a row.
        for (const QString& name : names)
            QVERIFY2(!name.contains(QLatin1Char(':')), qPrintable(name));
    }

    // On a 1024 x 768 screen the window lies whole within 80 % of it, its
    // button in view, and its text scrolls.
    void fitsSmallScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("en") << "en";
    }
    void fitsSmallScreen()
    {
        QFETCH(QString, language);
        QVERIFY(InstallLanguage(language));
        QWidget owner;
        THelpWindow help(&owner);
        const QRect screen(0, 0, 1024, 768);
        help.FitTo(screen);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QVERIFY2(help.width() <= 1024 * 8 / 10 && help.height() <= 768 * 8 / 10,
                 qPrintable(QStringLiteral("%1 x %2").arg(help.width()).arg(help.height())));
        QVERIFY(screen.contains(help.geometry()));
        auto* close = help.findChild<QAbstractButton*>();
        QVERIFY(close);
        QVERIFY(help.rect().contains(QRect(close->mapTo(&help, QPoint(0, 0)), close->size())));
        QScrollBar* bar = help.Text()->verticalScrollBar();
        QVERIFY2(bar->maximum() > 0, "the help fits without scrolling: no test of its scrolling");
        help.Text()->setFocus();
        QTest::keyClick(help.Text(), Qt::Key_End, Qt::ControlModifier);
        // Scrolled down to the last line, which is in view.
        QVERIFY(bar->value() > bar->maximum() / 2);
        QVERIFY(help.Text()->textCursor().atEnd());
        QVERIFY(help.Text()->viewport()->rect().contains(help.Text()->cursorRect()));
    }

    // F1's way in: the text has the focus, a second F1 raises the same
    // window, Escape closes it, and F1 opens it anew.
    void focusAndEscape()
    {
        QWidget owner;
        owner.resize(300, 200);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        ShowHelp(&owner);
        auto* help = owner.findChild<THelpWindow*>();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(help->focusWidget(), help->Text());
        QTRY_COMPARE(QApplication::focusWidget(), help->Text());
        const QRect available = help->screen()->availableGeometry();
        QVERIFY(help->width() <= available.width() * 8 / 10 && help->height() <= available.height() * 8 / 10);
        // A second F1 while it is open brings the same window to the front.
        ShowHelp(&owner);
        QCOMPARE(owner.findChildren<THelpWindow*>().size(), 1);
        const QPointer<THelpWindow> closed(help);
        QTest::keyClick(help->Text(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QTRY_VERIFY(closed.isNull());
        ShowHelp(&owner);
        QCOMPARE(owner.findChildren<THelpWindow*>().size(), 1);
        QVERIFY(owner.findChild<THelpWindow*>()->isVisible());
    }
};

QTEST_MAIN(HelpTest)
#include "test_help.moc"
