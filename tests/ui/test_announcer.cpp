// The announcer: what a screen reader is sent for each sentence, and that the
// window looks and behaves exactly as without it.

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <memory>
#include <vector>

#include "model/Random.h"
#include "ui/access/Announcer.h"
#include "ui/window/MainWindow.h"

namespace {
struct Sent {
    QAccessible::Event type;
    QObject* object;
    QAccessible::Role role;
    QString name; // as a screen reader reads it when the event comes
};
std::vector<Sent> sent;

void Record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    QString name;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        name = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    else
#endif
        if (iface)
        name = iface->text(QAccessible::Name);
    sent.push_back({event->type(), event->object(), iface ? iface->role() : QAccessible::NoRole, name});
}

// A control as a screen reader names it, the same in two windows alike.
QString Describe(QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(none)");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()))
        .arg(iface ? int(iface->role()) : -1)
        .arg(iface ? iface->text(QAccessible::Name) : QString());
}
} // namespace

class AnnouncerTest : public QObject {
    Q_OBJECT

    // Every window here deals the same board, so two of them look alike.
    std::unique_ptr<ClockRandom> random;
    std::unique_ptr<TMainWindow> window;

    void Open(bool announcerFirst, std::unique_ptr<TAnnouncer>* announcer)
    {
        random = std::make_unique<ClockRandom>(11);
        window = std::make_unique<TMainWindow>(random.get());
        if (announcer && announcerFirst)
            *announcer = std::make_unique<TAnnouncer>(*window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
        QTRY_VERIFY(window->isActiveWindow());
        if (announcer && !announcerFirst)
            *announcer = std::make_unique<TAnnouncer>(*window);
    }

    // Which control a press lands on, all over the window.
    QStringList PressTargets()
    {
        QStringList targets;
        for (int y = 0; y < window->height(); y += 5)
            for (int x = 0; x < window->width(); x += 5)
                targets << Describe(window->childAt(x, y));
        return targets;
    }

    // The controls Tab visits from the focus on, until it comes back.
    QStringList TabChain()
    {
        QStringList chain;
        QWidget* start = QApplication::focusWidget();
        QWidget* at = start;
        do {
            chain << Describe(at);
            QTest::keyClick(at, Qt::Key_Tab);
            at = QApplication::focusWidget();
        } while (at && at != start && chain.size() < 30);
        chain << Describe(at);
        return chain;
    }

private slots:
    void initTestCase()
    {
        // Qt sends events only while a screen reader's bus listens: with_accessibility_bus starts one.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(Record);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }
    void cleanup()
    {
        window.reset();
        random.reset();
    }

    // Each sentence is sent whole, in order, also one said twice; an empty one is not sent.
    void sentences_data()
    {
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("spoken");
        const QString laid = QStringLiteral("Stein 3 - 2 gelegt.");
        const QString umlauts = QStringLiteral("Zurückgesetzt, alle Steine verfügbar.");
        QTest::newRow("one") << QStringList{laid} << QStringList{laid};
        QTest::newRow("two in a row") << QStringList{laid, umlauts} << QStringList{laid, umlauts};
        QTest::newRow("the same twice") << QStringList{laid, laid} << QStringList{laid, laid};
        QTest::newRow("empty between") << QStringList{laid, QString(), umlauts} << QStringList{laid, umlauts};
        QTest::newRow("only empty") << QStringList{QString()} << QStringList{};
    }
    void sentences()
    {
        QFETCH(QStringList, said);
        QFETCH(QStringList, spoken);
        std::unique_ptr<TAnnouncer> announcer;
        Open(true, &announcer);
        QSignalSpy announced(announcer.get(), &TAnnouncer::Announced);
        QCoreApplication::processEvents();
        sent.clear();
        for (const QString& sentence : said)
            announcer->Say(sentence);

        QStringList told;
        for (const QList<QVariant>& arguments : std::as_const(announced))
            told << arguments.at(0).toString();
        QCOMPARE(told, spoken);
        QCOMPARE(announcer->Last(), spoken.isEmpty() ? QString() : spoken.back());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(sent.size(), std::size_t(spoken.size()));
        for (qsizetype i = 0; i < spoken.size(); ++i) {
            QCOMPARE(sent[std::size_t(i)].type, QAccessible::Announcement);
            QCOMPARE(sent[std::size_t(i)].name, spoken[i]);
        }
#else
        // Orca speaks a notification as it appears, by its name then.
        const std::vector<QAccessible::Event> each{QAccessible::ObjectHide, QAccessible::NameChanged,
                                                   QAccessible::ObjectShow};
        QCOMPARE(sent.size(), each.size() * std::size_t(spoken.size()));
        for (std::size_t i = 0; i < sent.size(); ++i) {
            QCOMPARE(sent[i].type, each[i % each.size()]);
            QCOMPARE(sent[i].object, sent.front().object);
            QCOMPARE(sent[i].role, QAccessible::Notification);
            if (sent[i].type != QAccessible::ObjectHide)
                QCOMPARE(sent[i].name, spoken[qsizetype(i / each.size())]);
        }
        if (sent.empty())
            return;
        // It belongs to the game's window, where the screen reader looks for the application.
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(sent.front().object);
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
        QCOMPARE(notice->parent(), frame);
        QVERIFY(frame->indexOfChild(notice) >= 0);
        QVERIFY(!notice->state().focusable);
        QVERIFY(!notice->state().focused);
#endif
    }

    // Made before the window shows or after, and speaking, it changes neither
    // the window's picture nor where a press lands nor the focus nor the Tab chain.
    void windowUnchanged_data()
    {
        QTest::addColumn<bool>("announcerFirst");
        QTest::newRow("made before the window shows") << true;
        QTest::newRow("made after") << false;
    }
    void windowUnchanged()
    {
        QFETCH(bool, announcerFirst);
        Open(false, nullptr);
        const QImage plain = window->grab().toImage();
        const QString plainFocus = Describe(QApplication::focusWidget());
        const QStringList plainTargets = PressTargets();
        const QStringList plainChain = TabChain();
        const int plainChildren = QAccessible::queryAccessibleInterface(window.get())->childCount();
        QVERIFY(plainChain.size() > 5);

        std::unique_ptr<TAnnouncer> announcer;
        Open(announcerFirst, &announcer);
        announcer->Say(QStringLiteral("Erster Satz."));
        QCOMPARE(Describe(QApplication::focusWidget()), plainFocus);
        announcer->Say(QStringLiteral("Zweiter Satz."));
        QCoreApplication::processEvents();
        QCOMPARE(window->grab().toImage(), plain);
        QCOMPARE(PressTargets(), plainTargets);
        QCOMPARE(Describe(QApplication::focusWidget()), plainFocus);
        QCOMPARE(TabChain(), plainChain);

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Gone before the window, it leaves nothing behind in the window's tree.
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
        QCOMPARE(frame->childCount(), plainChildren + 1);
        announcer.reset();
        QCOMPARE(frame->childCount(), plainChildren);
#else
        Q_UNUSED(plainChildren);
#endif
    }
};

QTEST_MAIN(AnnouncerTest)
#include "test_announcer.moc"
