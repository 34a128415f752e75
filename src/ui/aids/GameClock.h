#pragma once
// The clock in the panel: the time on the puzzle, "m:ss" ("h:mm:ss" from an
// hour on), shown each second. It runs while the game's window or one of its
// own boxes is active and the window is not minimised, and stands still
// otherwise; the screen reader finds it as "Zeit" with the time as its
// description, and is not told each second.

#include <QObject>
#include <QRect>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "model/Clock.h"

class QLabel;
class QWidget;

class TGameClock final : public QObject {
    Q_OBJECT
public:
    // Hands the time run since it last told on to the game, which keeps it.
    using Reporter = std::function<void(std::int64_t milliseconds)>;

    // The label goes into panel at geometry; window is the one the clock
    // watches for being active and minimised. The time run is reported when
    // the clock stands still and every ten seconds while it runs, so a
    // crash loses ten seconds at most and the game file is not written
    // every second.
    TGameClock(QWidget& window, QWidget& panel, const QRect& geometry, Reporter report, QObject* parent);

    // A new puzzle at 0:00, or a resumed one at its saved time.
    void Start(std::int64_t elapsed = 0);
    // Solved, or its solution shown.
    void Stop();

    const TClock& Clock() const { return clock_; }
    QLabel* Label() const { return label_; }
    // Another time source from now on, the time so far kept (tests).
    void SetTimeSource(TTimeSource now);
    // Shows the time as it is now, and plans the next second's.
    void Show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the player is with the game: checked on every change of it.
    void Follow();
    // Tells the game of the time run since the last report.
    void Report();

    QWidget& window_;
    TTimeSource now_;
    TClock clock_;
    Reporter report_;
    std::int64_t reported_ = 0; // the clock's time as the game knows it
    QLabel* label_ = nullptr;
    QTimer tick_;
};
