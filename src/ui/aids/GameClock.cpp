#include "ui/aids/GameClock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QWindow>
#include <algorithm>
#include <QWidget>

#include "ui/text/RecordTexts.h"

namespace {
constexpr std::int64_t ReportEvery = 10'000;

std::int64_t SteadyNow()
{
    static QElapsedTimer since = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return since.elapsed();
}
} // namespace

TGameClock::TGameClock(QWidget& window, QWidget& panel, const QRect& geometry, Reporter report, QObject* parent)
    : QObject(parent), window_(window), now_(SteadyNow), clock_([this] { return now_(); }), report_(std::move(report))
{
    label_ = new QLabel(&panel);
    label_->setObjectName(QStringLiteral("ClockLabel"));
    label_->setGeometry(geometry);
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_->setAccessibleName(RecordTexts::ClockName());

    tick_.setSingleShot(true);
    tick_.setTimerType(Qt::PreciseTimer);
    connect(&tick_, &QTimer::timeout, this, &TGameClock::Show);
    window.installEventFilter(this);
    // A box of the game's own (a hint, the congratulation) keeps the player
    // with the game; another program's window does not.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TGameClock::Follow);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TGameClock::Follow);
    Follow();
}

void TGameClock::SetTimeSource(TTimeSource now)
{
    const std::int64_t elapsed = clock_.Elapsed();
    const bool stopped = clock_.Stopped();
    now_ = std::move(now);
    clock_.Start(elapsed);
    if (stopped)
        clock_.Stop();
    reported_ = std::min(reported_, elapsed);
    Show();
}

void TGameClock::Start(std::int64_t elapsed)
{
    clock_.Start(elapsed);
    reported_ = clock_.Elapsed();
    Show();
}

void TGameClock::Stop()
{
    clock_.Stop();
    Report();
    Show();
}

void TGameClock::Follow()
{
    const bool active = QApplication::activeWindow() != nullptr && !window_.isMinimized() && window_.isVisible();
    clock_.SetActive(active);
    if (!active)
        Report();
    Show();
}

void TGameClock::Report()
{
    const std::int64_t elapsed = clock_.Elapsed();
    if (elapsed <= reported_)
        return;
    const std::int64_t run = elapsed - reported_;
    reported_ = elapsed;
    if (report_)
        report_(run);
}

bool TGameClock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::ActivationChange:
        case QEvent::WindowStateChange:
        case QEvent::Show:
        case QEvent::Hide:
            Follow();
            break;
        default:
            break;
        }
    }
    return false;
}

void TGameClock::Show()
{
    const std::int64_t elapsed = clock_.Elapsed();
    const QString text = QString::fromStdString(ClockText(elapsed));
    if (label_->text() != text) {
        label_->setText(text);
        label_->setAccessibleDescription(text);
    }
    if (clock_.Running() && elapsed - reported_ >= ReportEvery)
        Report();
    // The next whole second, while the clock runs.
    if (clock_.Running())
        tick_.start(static_cast<int>(1000 - elapsed % 1000));
    else
        tick_.stop();
}
