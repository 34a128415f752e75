/*
 * Keeps time as a banked sum plus the stretch since the last reading. SetActive and Stop bank that
 * stretch before they change a flag, because Bank judges by the old flags whether it counts.
 */
#include "model/Clock.h"

#include <cstdio>

TClock::TClock(TTimeSource now) : now_(std::move(now)) {}

void TClock::Start(std::int64_t elapsed)
{
    banked_ = elapsed > 0 ? elapsed : 0;
    since_ = now_();
    stopped_ = false;
}

void TClock::Bank()
{
    // A steady source never steps back; should one, no negative time is banked.
    const std::int64_t now = now_();
    if (Running() && now > since_)
        banked_ += now - since_;
    // Moved on even while the clock stands still, so a pause is dropped: active for 5 s, away for
    // 60 s, active for 2 s gives 7 s.
    since_ = now;
}

void TClock::SetActive(bool active)
{
    if (active == active_)
        return;
    Bank();
    active_ = active;
}

void TClock::Stop()
{
    Bank();
    stopped_ = true;
}

std::int64_t TClock::Elapsed() const
{
    if (!Running())
        return banked_;
    const std::int64_t now = now_();
    return now > since_ ? banked_ + (now - since_) : banked_;
}

std::string ClockText(std::int64_t milliseconds)
{
    const std::int64_t seconds = milliseconds > 0 ? milliseconds / 1000 : 0;
    const long long h = seconds / 3600;
    const long long m = seconds / 60 % 60;
    const long long s = seconds % 60;
    char text[32];
    if (h > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", h, m, s);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", m, s);
    return text;
}
