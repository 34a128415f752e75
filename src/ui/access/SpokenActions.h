#pragma once
// What each action did, said in one short sentence through the announcer, so
// a player who only hears the screen reader knows whether anything happened:
// picks, lays, take-offs, undo and redo, the number marks and the commands.
// The key S on the board says where the cursor is and how the game stands.

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "model/Date.h"
#include "model/History.h"
#include "model/Position.h"

class QWidget;
class TAnnouncer;
class TBoardCursor;
class TGame;
struct TGameChange;
class QLabel;
class TNumberHighlight;

class TSpokenActions final : public QObject {
    Q_OBJECT
public:
    TSpokenActions(TGame& game, QWidget& picture, TAnnouncer& announcer, const TBoardCursor& cursor,
                   const TNumberHighlight& marks, QObject* parent);

    // Where the cursor is and how the game stands.
    QString Status() const;

    // Undo or redo found no step to take.
    void SayNoStep(bool back);

    // Tells the day's puzzle on the board as it was told when it started.
    void SayDaily(const TDate& date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Dealt(const TGameChange& change);
    void Changed(const TGameChange& change);
    void PickChanged(std::int32_t col, std::int32_t row);
    void MarksChanged();
    void SayDroppedPick();
    QString Count(const TPosition& position) const;

    const TGame& game_;
    TAnnouncer& announcer_;
    const TBoardCursor& cursor_;
    const TNumberHighlight& marks_;
    QObject* const picture_;
    std::shared_ptr<const TPosition> told_; // the game as it was told last
    std::array<std::int32_t, 2> marked_{0, 0};
    std::int32_t droppedPick_ = 0;     // the number of a dropped pick not yet told, or 0
};
