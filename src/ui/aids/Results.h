#pragma once
// The game's results: the clock in the panel runs with each puzzle, every
// solved or left puzzle adds its line to the record file, and a solve is
// told with its time, and a best time as such, after the congratulation. The
// statistics dialog reads what is recorded here.

#include <QObject>
#include <QString>
#include <optional>

#include "model/Record.h"
#include "model/ResultKeeper.h"
#include "platform/RecordFile.h"

class QWidget;
class TAnnouncer;
class TGame;
class TGameClock;
struct TGameChange;

class TResults final : public QObject {
    Q_OBJECT
public:
    // window: the main window, whose focus the sentences after the
    // congratulation wait for, and whose closing leaves a game that will not
    // be resumed.
    TResults(TGame& game, QWidget& window, TGameClock& clock, TAnnouncer& announcer, QObject* parent);

    // The congratulation was shown: its sentences are said once the window
    // is active again, after what the screen reader says of its focus, which
    // would cut them short.
    void Congratulated();

    // The record as the file has it, and the puzzle on the board if it counts
    // as played and is not recorded yet.
    TRecord Read() { return file_.Read(); }
    std::optional<TResult> Pending() const { return keeper_.Pending(); }
    // Where an unreadable record went, empty while none was moved aside.
    QString MovedTo() const { return file_.MovedTo(); }
    // The whole record gone; false when the file stays.
    bool Clear() { return file_.Clear(); }
    QString Path() const { return file_.Path(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Changed(const TGameChange& change);
    void Write(const TResult& result);
    void SaySolved();

    TGame& game_;
    QWidget& window_;
    TGameClock& clock_;
    TAnnouncer& announcer_;
    TRecordFile file_;
    TResultKeeper keeper_;
    QString solvedSentence_;     // said with the congratulation that comes next
    bool congratulated_ = false; // and that congratulation was shown
    bool toldWaiting_ = false;   // that a result could not be recorded
};

// The level a game was dealt at for its results, None for "Zufall": a
// level's deal that found no puzzle of its level in time is "Zufall"'s.
TLevel ResultLevel(const TGame& game);
