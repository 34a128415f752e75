#pragma once
// The game's results as the player hears them: the session writes each
// solved or left puzzle's line to the record (app/Session.h), and a solve is
// told here with its time, and a best time as such, after the
// congratulation. The statistics dialog reads the session's record through
// this.

#include <QObject>
#include <QString>
#include <optional>

#include "app/Session.h"
#include "model/Record.h"

class QWidget;
class TAnnouncer;
struct TGameChange;

class TResults final : public QObject {
    Q_OBJECT
public:
    // window: the main window, whose focus the sentences after the
    // congratulation wait for.
    TResults(TSession& session, QWidget& window, TAnnouncer& announcer, QObject* parent);

    // The congratulation was shown: its sentences are said once the window
    // is active again, after what the screen reader says of its focus, which
    // would cut them short.
    void Congratulated();

    // The record as the file has it, and the puzzle on the board if it counts
    // as played and is not recorded yet.
    TRecord Read() { return session_.Record().Read(); }
    std::optional<TResult> Pending() const { return session_.PendingResult(); }
    // Where an unreadable record went, empty while none was moved aside.
    QString MovedTo() const { return session_.Record().MovedTo(); }
    // The whole record gone; false when the file stays.
    bool Clear() { return session_.Record().Clear(); }
    QString Path() const { return session_.Record().Path(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Written(const TResult& result, std::optional<std::int64_t> bestBefore);
    void SaySolved();

    TSession& session_;
    QWidget& window_;
    TAnnouncer& announcer_;
    QString solvedSentence_;     // said with the congratulation that comes next
    bool congratulated_ = false; // and that congratulation was shown
};
