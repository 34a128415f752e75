// The button "Menü": its items and their keys, the keys without the menu,
// the menu by keyboard, "Hilfe" and "Beenden".

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "WindowFixture.h"
#include "ui/text/HelpText.h"

class MenuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CountingRandom> random;
    std::unique_ptr<TMainWindow> window;

    QPushButton* Button() const { return window->findChild<QPushButton*>(QStringLiteral("menuButton")); }
    QMenu* Menu() const { return window->findChild<QMenu*>(QStringLiteral("GameMenu")); }
    QAction* Item(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        QStandardPaths::setTestModeEnabled(true);
        random = std::make_unique<CountingRandom>(11);
        window = std::make_unique<TMainWindow>(random.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
    }
    void cleanup() { window.reset(); }

    void items()
    {
        QVERIFY(Button());
        QCOMPARE(Button()->menu(), Menu());
        QCOMPARE(Button()->accessibleName().isEmpty() ? Button()->text().remove(QLatin1Char('&')) : Button()->accessibleName(),
                 QStringLiteral("Menü"));
        struct Expected {
            QString text;
            QKeySequence key;
        };
        const QList<Expected> expected{
            {"Puzzle-Code kopieren", QKeySequence(Qt::CTRL | Qt::Key_C)},
            {"Puzzle-Code eingeben…", {}},
            {"Puzzle aus der Zwischenablage", QKeySequence(Qt::CTRL | Qt::Key_V)},
            {"Puzzles drucken…", {}},
            {"", {}},
            {"Puzzle des Tages", QKeySequence(Qt::CTRL | Qt::Key_T)},
            {"Statistik", {}},
            // Shown, not claimed: F1 is the board keys' shortcut.
            {"Hilfe\tF1", {}},
            {"Beenden", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        };
        const QList<QAction*> actions = Menu()->actions();
        QCOMPARE(actions.size(), expected.size());
        for (int i = 0; i < actions.size(); ++i) {
            QCOMPARE(actions[i]->isSeparator(), expected[i].text.isEmpty());
            QCOMPARE(actions[i]->text(), expected[i].text);
            QCOMPARE(actions[i]->shortcut(), expected[i].key);
        }
    }

    // The keys answer anywhere in the window, without the menu; F1 stays the
    // board keys' one shortcut, so no key is claimed twice.
    void keysWithoutTheMenu_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("board") << "boardView";
        QTest::newRow("the menu's button") << "menuButton";
        QTest::newRow("button") << "newPuzzleButton";
        QTest::newRow("used list") << "usedList";
    }
    void keysWithoutTheMenu()
    {
        QFETCH(QString, focus);
        QWidget* target = window->findChild<QWidget*>(focus);
        target->setFocus(Qt::TabFocusReason);
        QSignalSpy copied(Item("CopyCode"), &QAction::triggered);
        QSignalSpy pasted(Item("PasteCode"), &QAction::triggered);
        QSignalSpy daily(Item("Daily"), &QAction::triggered);
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(copied.count(), 1);
        QCOMPARE(pasted.count(), 1);
        QCOMPARE(daily.count(), 1);
        QVERIFY(!Menu()->isVisible());

        MessageRecorder messages;
        QTest::keyClick(target, Qt::Key_F1);
        QCOMPARE(messages.Texts, QStringList{HelpText()});

        QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window->isVisible());
    }

    // By keyboard: Tab from the board reaches the button, Space opens the
    // menu, the arrows and Return choose an item.
    void byKeyboard()
    {
        window->boardView->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->boardView, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Button()));
        MessageRecorder messages;
        bool opened = false;
        // The menu runs a loop of its own while it is open.
        QTimer::singleShot(0, this, [&] {
            opened = Menu()->isVisible();
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                return;
            // Down to "Hilfe": six items and the separator lie before it.
            for (int i = 0; i < 7; ++i)
                QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        QTest::keyClick(Button(), Qt::Key_Space);
        QTRY_VERIFY(!Menu()->isVisible());
        QVERIFY(opened);
        QTRY_COMPARE(messages.Texts, QStringList{HelpText()});
        QVERIFY(window->isVisible());
    }

    // Alt+M opens it from anywhere in the window.
    void mnemonic()
    {
        window->boardView->setFocus(Qt::TabFocusReason);
        bool opened = false;
        QTimer::singleShot(0, this, [&] {
            opened = Menu()->isVisible();
            Menu()->close();
        });
        QTest::keyClick(window->boardView, Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(opened);
    }

    // Under a screen reader, Qt's accessibility bridge holds each key press
    // until the screen reader has seen it and then hands it to the window,
    // while Alt+M's shortcut has gone ahead: the menu it opened must stay
    // open when its Alt's press comes late. An Alt pressed anew closes it, as
    // the style has menus close on Alt, and so does Alt in a menu opened by Space.
    void altOfItsKeyComingLate_data()
    {
        QTest::addColumn<bool>("byAltM");
        QTest::newRow("Alt+M") << true;
        QTest::newRow("Space on the button") << false;
    }
    void altOfItsKeyComingLate()
    {
        QFETCH(bool, byAltM);
        QVERIFY(QApplication::style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, Menu()));
        window->boardView->setFocus(Qt::TabFocusReason);
        bool opened = false;
        bool openAfterTheLateAlt = false;
        bool openAfterANewAlt = true;
        QTimer::singleShot(0, this, [&] {
            opened = Menu()->isVisible();
            // What the bridge hands on, to the window, once the screen reader answered.
            QWindow* handle = window->windowHandle();
            auto alt = [handle](QEvent::Type type, Qt::KeyboardModifiers modifiers) {
                QKeyEvent event(type, Qt::Key_Alt, modifiers);
                QCoreApplication::sendEvent(handle, &event);
            };
            if (byAltM) {
                alt(QEvent::KeyPress, Qt::AltModifier);
                openAfterTheLateAlt = Menu()->isVisible();
                alt(QEvent::KeyRelease, Qt::NoModifier);
            }
            alt(QEvent::KeyPress, Qt::AltModifier);
            openAfterANewAlt = Menu()->isVisible();
            Menu()->close();
        });
        if (byAltM)
            QTest::keyClick(window->boardView, Qt::Key_M, Qt::AltModifier);
        else {
            Button()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Button(), Qt::Key_Space);
        }
        QTRY_VERIFY(opened);
        QCOMPARE(openAfterTheLateAlt, byAltM);
        QVERIFY(!openAfterANewAlt);
    }

    void quitFromTheMenu()
    {
        Item("Quit")->trigger();
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(MenuTest)
#include "test_menu.moc"
