#pragma once
// What each action did, said in one short sentence through the announcer, so
// a player who only hears the screen reader knows whether anything happened:
// picks, lays, take-offs, undo and redo, the number marks and the commands.
// The key S on the board says where the cursor is and how the game stands.

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

#include "model/History.h"
#include "model/Position.h"

class TAnnouncer;
class TBoardKeys;
class TGameHistory;
class TNumberHighlight;
class Tdomi;

class TSpokenActions final : public QObject {
    Q_OBJECT
public:
    TSpokenActions(Tdomi& window, TAnnouncer& announcer, const TBoardKeys& keys, const TNumberHighlight& marks,
                   const TGameHistory& history);

    // Where the cursor is and how the game stands.
    QString Status() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Dealt();
    void Changed(TChange change);
    void PickChanged(std::int32_t col, std::int32_t row);
    void MarksChanged();
    void SayDroppedPick();
    QString Count(const TPosition& position) const;

    Tdomi& w;
    TAnnouncer& announcer_;
    const TBoardKeys& keys_;
    const TNumberHighlight& marks_;
    QObject* const picture_;
    TPosition before_;                 // the game as it was told last
    std::array<std::int32_t, 2> marked_{0, 0};
    std::int32_t droppedPick_ = 0;     // the number of a dropped pick not yet told, or 0
    bool steppingBack_ = false;
    TChange steppingChange_ = TChange::Laid;
};
