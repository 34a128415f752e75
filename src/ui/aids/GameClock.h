#pragma once
// The clock in the panel: the time on the puzzle, "m:ss" ("h:mm:ss" from an
// hour on), shown each second. It runs while the game's window or one of its
// own boxes is active and the window is not minimised, and stands still
// otherwise; the screen reader finds it as "Zeit" with the time as its
// description, and is not told each second. The time itself is the
// session's (app/PlayClock.h): this shows it and says whether the player is
// with the game.

#include <QObject>
#include <QRect>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "model/Clock.h"

class QLabel;
class QWidget;
class TGame;
class TPlayClock;

class TGameClock final : public QObject {
    Q_OBJECT
public:
    // The label goes into panel at geometry; window is the one the clock
    // watches for being active and minimised. The time is the account's; it
    // is shown anew with every change of the game.
    TGameClock(QWidget& window, QWidget& panel, const QRect& geometry, TPlayClock& account, TGame& game,
               QObject* parent);

    const TClock& Clock() const;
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

    QWidget& window_;
    TPlayClock& account_;
    QLabel* label_ = nullptr;
    QTimer tick_;
};
