// A message beside the board whose text is taller than most of the screen
// (a hint's whole chain of steps) stays on the screen and scrolls, while a
// short one is the usual message box; Return closes either.

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "platform/Dialogs.h"

// Shows messages of 3, 12, 90 and 300 lines beside a board rectangle and inspects each box while
// it is open. Each data row pairs a line count with whether the box must scroll. The checks run
// from a timer queued before the blocking call, and Return then ends that call.
class LongMessageTest : public QObject {
    Q_OBJECT

private slots:
    void staysOnTheScreen_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("three lines: the message box") << 3 << false;
        QTest::newRow("twelve lines: the message box") << 12 << false;
        QTest::newRow("ninety lines: a box that scrolls") << 90 << true;
        QTest::newRow("three hundred lines: a box that scrolls") << 300 << true;
    }
    void staysOnTheScreen()
    {
        QFETCH(int, lines);
        QFETCH(bool, scrolls);
        QStringList steps;
        for (int i = 1; i <= lines; ++i)
            steps << QStringLiteral("%1. Stein 6 - 2 müsste in Spalte 3, Zeile 2 und 3 liegen.").arg(i);
        const QString text = steps.join(QLatin1Char('\n'));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect board(screen.center() - QPoint(150, 150), QSize(300, 300));

        bool seen = false;
        // Started before ShowMessageBeside, since it can only fire once the box runs its event
        // loop.
        QTimer::singleShot(0, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            seen = true;
            // A failing check returns from the lambda early; the guard still presses Return then,
            // so the box does not stay open and hang the test.
            const auto closeBox = qScopeGuard([box] { QTest::keyClick(box, Qt::Key_Return); });
            // With 90 lines scrolls is true, so the cast must give null: the box is some other
            // widget.
            QCOMPARE(qobject_cast<QMessageBox*>(box) != nullptr, !scrolls);
            QVERIFY2(screen.contains(box->frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4").arg(box->x()).arg(box->y()).arg(box->width()).arg(box->height())));
            QCOMPARE(box->windowTitle(), ApplicationTitle());
            if (scrolls) {
                auto* view = box->findChild<QPlainTextEdit*>();
                QVERIFY(view);
                QCOMPARE(view->toPlainText(), text);
                QVERIFY(view->isReadOnly());
                QCOMPARE(box->focusWidget(), view);
            } else {
                // The cast is sound here because the type check above has already returned for
                // anything but a QMessageBox.
                QCOMPARE(static_cast<QMessageBox*>(box)->text(), text);
            }
        });
        ShowMessageBeside(text, board, {});
        // Stays false if the timer found no modal box.
        QVERIFY(seen);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetApplicationTitle(QStringLiteral("Quorvane"));
    LongMessageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_long_message.moc"
