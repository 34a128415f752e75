#include "ui/access/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

// Qt 6.8 has an event made for this; before it, a screen reader speaks a
// notification object when it is told the object appeared, so the sentence
// becomes the name of one that is told to vanish and appear for every sentence.
#define QUORVANE_NATIVE_ANNOUNCEMENT (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
// Before that, Qt's UI Automation bridge on Windows raises a notification (what
// Narrator and NVDA speak at once) only for a text value change, and passes
// over the hidden notification's events: there the window changes its value.
#if defined(Q_OS_WIN) && !QUORVANE_NATIVE_ANNOUNCEMENT
#define QUORVANE_UIA_NOTIFICATION 1
#else
#define QUORVANE_UIA_NOTIFICATION 0
#endif
#define QUORVANE_NOTICE_WIDGET (!QUORVANE_NATIVE_ANNOUNCEMENT && !QUORVANE_UIA_NOTIFICATION)

#if QUORVANE_NOTICE_WIDGET
namespace {

// Holds the sentence for the screen reader. Orca speaks a notification that
// appears whether it is shown on the screen or not, so it stays hidden: never
// drawn, never in the layout, never given the focus or any input.
class NoticeWidget final : public QWidget {
    Q_OBJECT
public:
    explicit NoticeWidget(QWidget& window) : QWidget(&window)
    {
        setObjectName(QStringLiteral("quorvane_notice"));
        setFocusPolicy(Qt::NoFocus);
        // Explicitly, so that it stays hidden when the window is shown.
        hide();
    }
    QString sentence;
};

class NoticeAccessible final : public QAccessibleWidget {
public:
    explicit NoticeAccessible(NoticeWidget* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<NoticeWidget*>(widget())->sentence : QString();
    }
};

QAccessibleInterface* NoticeFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("NoticeWidget") && object->isWidgetType())
        return new NoticeAccessible(static_cast<NoticeWidget*>(object));
    return nullptr;
}

} // namespace
#endif

TAnnouncer::TAnnouncer(QWidget& window) : QObject(&window)
{
#if !QUORVANE_NOTICE_WIDGET
    speaker_ = &window;
#else
    static const bool installed = [] {
        QAccessible::installFactory(NoticeFactory);
        return true;
    }();
    Q_UNUSED(installed);
    speaker_ = new NoticeWidget(window);
#endif
}

TAnnouncer::~TAnnouncer()
{
#if QUORVANE_NOTICE_WIDGET
    // Not left behind in the window's accessible tree when the announcer goes first.
    delete speaker_.data();
#endif
}

void TAnnouncer::Say(const QString& sentence)
{
    if (sentence.isEmpty() || !speaker_)
        return;
    last_ = sentence;
#if QUORVANE_NATIVE_ANNOUNCEMENT
    QAccessibleAnnouncementEvent event(speaker_.data(), sentence);
    QAccessible::updateAccessibility(&event);
#elif QUORVANE_UIA_NOTIFICATION
    QAccessibleValueChangeEvent event(speaker_.data(), sentence);
    QAccessible::updateAccessibility(&event);
#else
    static_cast<NoticeWidget*>(speaker_.data())->sentence = sentence;
    for (const QAccessible::Event type : {QAccessible::ObjectHide, QAccessible::NameChanged, QAccessible::ObjectShow}) {
        QAccessibleEvent event(speaker_.data(), type);
        QAccessible::updateAccessibility(&event);
    }
#endif
    emit Announced(sentence);
}

#if QUORVANE_NOTICE_WIDGET
#include "Announcer.moc"
#endif
