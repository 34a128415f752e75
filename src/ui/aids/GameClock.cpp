#include "ui/aids/GameClock.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWindow>
#include <algorithm>
#include <QWidget>

#include "app/PlayClock.h"
#include "model/Game.h"
#include "ui/text/RecordTexts.h"

namespace {
// While the clock runs, the game is told its time this often.
constexpr std::int64_t ReportEvery = 10'000;
} // namespace

TGameClock::TGameClock(QWidget& window, QWidget& panel, const QRect& geometry, TPlayClock& account, TGame& game,
                       QObject* parent)
    : QObject(parent), window_(window), account_(account)
{
    label_ = new QLabel(&panel);
    label_->setObjectName(QStringLiteral("clockLabel"));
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
    // The session starts and stops the account in the first phase.
    game.Listen([this](const TGameChange&) { Show(); });
    Follow();
}

const TClock& TGameClock::Clock() const
{
    return account_.Clock();
}

void TGameClock::SetTimeSource(TTimeSource now)
{
    account_.SetTimeSource(std::move(now));
    Show();
}

void TGameClock::Follow()
{
    const bool active = QApplication::activeWindow() != nullptr && !window_.isMinimized() && window_.isVisible();
    account_.SetActive(active);
    Show();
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
    const std::int64_t elapsed = account_.Elapsed();
    const QString text = QString::fromStdString(ClockText(elapsed));
    if (label_->text() != text) {
        label_->setText(text);
        label_->setAccessibleDescription(text);
    }
    if (account_.Running() && account_.Untold() >= ReportEvery)
        account_.Report();
    // The next whole second, while the clock runs.
    if (account_.Running())
        tick_.start(static_cast<int>(1000 - elapsed % 1000));
    else
        tick_.stop();
}
