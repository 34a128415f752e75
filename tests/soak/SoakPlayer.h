#pragma once
// Plays soak events on a real, shown TMainWindow through Qt's event delivery.

#include <QElapsedTimer>
#include <QEvent>
#include <QPoint>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MessageRecorder.h"
#include "SoakEvents.h"
#include "SoakKeys.h"
#include "model/Random.h"

class QWidget;
class TGame;
class TMainWindow;

namespace soak {

class Player {
public:
    // A fresh window whose every random draw comes from ClockRandom(seed);
    // start, when given, starts its first game as the window's starter does.
    explicit Player(std::uint32_t seed, std::function<void(TGame&)> start = {});
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    TMainWindow& Window() { return *window_; }
    MessageRecorder& Messages() { return messages_; }

    // before and after run around every single input (a mouse event, a key
    // click, a selection from code) that the event consists of.
    void Play(const Event& event, const std::function<void()>& before, const std::function<void()>& after);

    // "Beenden" closed the window: a fresh one takes its place, drawing on
    // the same random source.
    void Renew();

    long long Inputs() const { return inputs_; }
    // A menu or a dialog the event meant to answer that never came, or
    // answered otherwise than meant; empty while all went as meant.
    const std::string& Trouble() const { return trouble_; }
    // Context menus and dialogs that an input opened and the player closed.
    long long Dismissed() const { return dismissed_; }

private:
    struct Cells {
        int c1, r1, c2, r2;
    };
    std::vector<Cells> FreeTiles() const;
    QPoint PicturePoint(const Where& at) const;
    void Mouse(Via via, QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint local);
    void Click(Via via, QWidget* target, Qt::MouseButton button, QPoint local);
    void Key(QWidget* target, int key);
    void Input(const std::function<void()>& input);
    void Dismiss();
    void GuidedDrag(const Event& event);
    void SendKey(Via via, const KeySpec& key);
    void GuidedKeys(const Event& event);
    void Open();
    // A menu or a dialog that an input opens runs a loop of its own; the
    // player answers it from that loop, one step once its widget is up.
    struct Step {
        std::string what;
        std::function<QWidget*()> ready;
        std::function<void(QWidget*)> act;
    };
    void Drive();
    std::string CurrentCode() const;
    void PlayCode(const Event& event);
    void PlayMenu(const Event& event);
    void EnterSteps(const Event& event);
    void PrintSteps(const Event& event);
    void StatisticsSteps(const Event& event);

    ClockRandom random_;
    MessageRecorder messages_;
    // How each window's first game starts (empty: a new puzzle), for every window Renew makes too.
    std::function<void(TGame&)> start_;
    std::unique_ptr<TMainWindow> window_;
    Qt::MouseButtons held_;
    long long inputs_ = 0;
    long long dismissed_ = 0;
    std::deque<Step> steps_;
    bool acting_ = false;
    QElapsedTimer waiting_;
    QElapsedTimer mnemonic_; // since the last Alt+M
    std::string trouble_;
    int sheets_ = 0;
    const std::function<void()>* before_ = nullptr;
    const std::function<void()>* after_ = nullptr;
};

} // namespace soak
