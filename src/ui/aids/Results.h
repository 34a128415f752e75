#pragma once
// The game's results: the clock in the panel runs with each puzzle, every
// solved or left puzzle adds its line to the record file, and a solve is
// told with its time, and a best time as such, with the congratulation. The
// statistics dialog reads what is recorded here.

#include <QObject>
#include <QString>
#include <functional>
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
    // The level the puzzle on the board was dealt at, None for "Zufall":
    // asked when a puzzle is dealt.
    using DealtLevel = std::function<TLevel()>;

    // window: the main window, whose focus the sentences after the
    // congratulation wait for.
    TResults(TGame& game, QWidget& window, TGameClock& clock, TAnnouncer& announcer, DealtLevel level,
             QObject* parent);

    // What the player used on the puzzle on the board.
    void HintAsked() { keeper_.HintAsked(); }
    void Undone() { keeper_.Undone(); }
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
    void SaySolved();
    void Write(const TResult& result);

    QWidget& window_;
    TGameClock& clock_;
    TAnnouncer& announcer_;
    DealtLevel level_;
    TRecordFile file_;
    TResultKeeper keeper_;
    QString solvedSentence_; // said with the congratulation that comes next
    bool congratulated_ = false; // and that congratulation was shown
};
