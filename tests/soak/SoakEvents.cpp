/*
 * Turns a seed into a list of random input events, and events into text and back. Generate asks
 * Source for one event after another; Source hands out the front of its queue of scripted steps
 * or, when that is empty, rolls for something new, and Track notes the held buttons and the last
 * pressed cell for later moves and releases. Format and Parse share one line form, while Describe
 * gives a sentence for people. Source never sees the board, so guided events carry only choice
 * numbers, and which, C, R, Fx and Fy change their meaning from kind to kind.
 */
#include "SoakEvents.h"

#include "SoakCodes.h"
#include "SoakKeys.h"

#include <array>
#include <deque>
#include <random>
#include <sstream>

namespace soak {
namespace {

// Format indexes these three name tables by enum value and Parse casts the found index back, so
// each must follow the order of its enum. A name may hold no blank and no #, since Parse splits at
// blanks and cuts at #.
constexpr std::array<const char*, 14> KindNames{"press",   "move", "release",     "list-click", "list-key",
                                               "command", "size", "guided-drag", "key",        "guided-keys",
                                               "edge-press", "level", "code", "menu"};
constexpr std::array<const char*, ButtonCount> ButtonNames{"left", "right", "middle", "back", "forward"};
constexpr std::array<const char*, 5> ViaNames{"widget", "window", "space", "arrow", "set"};

// Pixel coordinates that sit on or around the edges that matter: the
// picture's corner, the sizes of the six pictures, far outside.
constexpr std::array<int, 16> RawCoordinates{-30000, -1000, -123, -2, -1, 0, 1, 57, 58, 121, 122, 612, 613, 1000, 3000, 30000};

// Draws events from one generator, so a seed fixes the whole sequence and any change to the number
// or order of draws shifts what follows. Single events are returned at once; scripts such as
// StaleDrag or Burst fill pending_ instead and are played from there.
class Source {
public:
    explicit Source(std::uint32_t seed) : rng_(seed ^ 0x9E3779B9u) {}

    Event Next()
    {
        // A script plays to its end before anything new is rolled, so its steps stay next to each
        // other. Track runs as an event leaves the queue, not when it is put in.
        if (!pending_.empty()) {
            Event event = pending_.front();
            pending_.pop_front();
            return Track(event);
        }
        // The bounds are running sums in percent: moves take 16 to 34, so 19 in 100. They are
        // shares of the rolls, not of the events, because one roll can queue a long script.
        const int roll = Uniform(0, 99);
        if (roll < 12)
            return Track(Mouse(Kind::Press, PressButton(), Somewhere()));
        if (roll < 16) {
            // EdgeClick queues at least the press, so the call to Next finds a filled queue and
            // goes no deeper. The scripts at the end of this method rely on the same rule: one
            // that queued nothing would cause another roll.
            EdgeClick();
            return Next();
        }
        if (roll < 35)
            return Track(Mouse(Kind::Move, Button::Left, Near()));
        if (roll < 51)
            return Track(Mouse(Kind::Release, ReleaseButton(), Near()));
        if (roll < 57)
            return Track(ListClick());
        if (roll < 60)
            return Track(ListKey());
        if (roll < 65)
            return Track(Command());
        if (roll < 69)
            return Track(Chance(80) ? Size() : Level());
        if (roll < 80)
            return Track(Guided());
        if (roll < 90) {
            // Undo and redo sometimes come in runs, to walk the history
            // several steps back and forth.
            const Event key = AnyKey();
            // The key drawn here is returned first and the one to three queued ones follow, so a
            // run is two to four keys long.
            const KeyRole role = KeyAt(key.which).role;
            if ((role == KeyRole::Undo || role == KeyRole::Redo) && Chance(30))
                for (int more = Uniform(1, 3); more > 0; --more)
                    pending_.push_back(HistoryKey());
            return Track(key);
        }
        if (roll < 91)
            return Track(Code());
        if (roll < 92)
            return Track(Menu());
        if (roll < 97)
            return Track(GuidedKeys());
        if (roll < 98)
            StaleDrag();
        else if (roll < 99 && Chance(50))
            KeysInDrag();
        else if (roll < 99)
            MouseInPick();
        else
            Burst();
        return Next();
    }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool Chance(int percent) { return Uniform(0, 99) < percent; }
    template <std::size_t N>
    int Pick(const std::array<int, N>& values) { return values[static_cast<std::size_t>(Uniform(0, int(N) - 1))]; }
    Via Path() { return Chance(50) ? Via::Widget : Via::Window; }

    int Fraction()
    {
        // Thousandths of a cell's width or height. The two ends, 0 and 999, and the middle are
        // drawn far more often than an even spread would give, as a slip in rounding or in cell
        // bounds shows there.
        const int roll = Uniform(0, 99);
        if (roll < 15)
            return 0;
        if (roll < 30)
            return 999;
        if (roll < 40)
            return 500;
        return Uniform(0, 999);
    }

    // Any point: mostly on cells every board has, then anywhere a board of
    // the largest size has, then the border ring and beyond, then raw pixels.
    Where Somewhere()
    {
        const int roll = Uniform(0, 99);
        if (roll < 45)
            return {Uniform(1, 5), Uniform(1, 4), Fraction(), Fraction(), false};
        if (roll < 70)
            return {Uniform(1, 10), Uniform(1, 9), Fraction(), Fraction(), false};
        if (roll < 88)
            return {Uniform(-2, 13), Uniform(-2, 12), Fraction(), Fraction(), false};
        const int x = Chance(70) ? Pick(RawCoordinates) : Uniform(-2000, 3000);
        const int y = Chance(70) ? Pick(RawCoordinates) : Uniform(-2000, 3000);
        // With Raw set, C and R hold pixels instead of a cell, and the two fractions are left at
        // 0.
        return {x, y, 0, 0, true};
    }

    // Where a drag goes: an edge neighbour of the last press, that cell, or anywhere.
    Where Near()
    {
        const int roll = Uniform(0, 99);
        if (roll < 55) {
            static constexpr std::array<std::array<int, 2>, 4> steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
            const auto& step = steps[static_cast<std::size_t>(Uniform(0, 3))];
            // The neighbour may lie off the board: after a press on (1, 1) the step to the left
            // gives (0, 1).
            return {lastC_ + step[0], lastR_ + step[1], Fraction(), Fraction(), false};
        }
        if (roll < 75)
            return {lastC_, lastR_, Fraction(), Fraction(), false};
        return Somewhere();
    }

    Button AnyButton() { return static_cast<Button>(Uniform(0, ButtonCount - 1)); }

    Button PressButton()
    {
        const int roll = Uniform(0, 99);
        if (roll < 60)
            return Button::Left;
        if (roll < 75)
            return Button::Right;
        if (roll < 87)
            return Button::Middle;
        return roll < 94 ? Button::Back : Button::Forward;
    }

    // Mostly a button that is down, sometimes one that is not.
    Button ReleaseButton()
    {
        if (held_ != 0 && Chance(75)) {
            // Draws until a held button comes up. This ends because held_ is not 0 and its bits
            // are set only for buttons that AnyButton can return.
            for (;;) {
                const Button button = AnyButton();
                if (held_ & (1u << unsigned(button)))
                    return button;
            }
        }
        return AnyButton();
    }

    Event Mouse(Kind kind, Button button, Where at)
    {
        Event event;
        event.kind = kind;
        event.button = button;
        event.via = Path();
        event.at = at;
        return event;
    }

    Event ListClick()
    {
        Event event;
        event.kind = Kind::ListClick;
        event.which = int(Chance(80) ? ListName::Used : ListName::Available);
        event.button = Chance(80) ? Button::Left : AnyButton();
        event.via = Path();
        // 48 entries run past the longest list, into empty space.
        event.at = {Uniform(0, 48), 0, Uniform(0, 999), Fraction(), false};
        return event;
    }

    Event ListKey()
    {
        Event event;
        event.kind = Kind::ListKey;
        event.which = Uniform(0, 7);
        return event;
    }

    Event Command()
    {
        Event event;
        event.kind = Kind::Command;
        const int roll = Uniform(0, 99);
        event.which = int(roll < 25 ? CommandName::NewPuzzle : roll < 50 ? CommandName::Reset
                          : roll < 75 ? CommandName::Solution : CommandName::Hint);
        const int how = Uniform(0, 99);
        event.via = how < 30 ? Via::Widget : how < 65 ? Via::Window : Via::Space;
        event.at = {0, 0, Uniform(0, 999), Uniform(0, 999), false};
        return event;
    }

    Event Size()
    {
        Event event;
        event.kind = Kind::Size;
        const int how = Uniform(0, 99);
        event.via = how < 30 ? Via::Set : how < 60 ? Via::Arrow : how < 75 ? Via::Window : how < 85 ? Via::Widget : Via::Space;
        // The meaning of which depends on the way: for Arrow it is one of four directions, in the
        // order of the arrows in Describe, otherwise one of the six size items.
        event.which = event.via == Via::Arrow ? Uniform(0, 3) : Uniform(0, 5);
        event.at = {0, 0, Uniform(0, 999), Uniform(0, 999), false};
        return event;
    }

    // The difficulty, reached as the size is. "Zufall" comes up as often as
    // the levels together, so play goes on between rated deals too.
    Event Level()
    {
        Event event = Size();
        event.kind = Kind::Level;
        // Size may have drawn item 5, but the levels end at 4, so the item is drawn again. An
        // arrow keeps its direction, which means the same in both groups.
        if (event.via != Via::Arrow)
            event.which = Chance(50) ? 0 : Uniform(1, 4);
        return event;
    }

    // A press a few pixels from a cell's edge or corner: just inside and just
    // outside the reach of the edge marks, mostly with the right button.
    Event EdgePress()
    {
        Event event;
        event.kind = Kind::EdgePress;
        const int roll = Uniform(0, 99);
        event.button = roll < 75 ? Button::Right : roll < 90 ? Button::Left : Button::Middle;
        event.via = Path();
        const bool small = Chance(70);
        // Seven in ten presses stay within 5 x 4, the smallest board, so that they hit a cell
        // whatever size is showing.
        event.at = {Uniform(1, small ? 5 : 10), Uniform(1, small ? 4 : 9), 0, 0, false};
        // 0..8 pixels from the left or top edge, or from the right or bottom one.
        const auto near = [this] {
            const int d = Uniform(0, 8);
            return Chance(50) ? d : -1 - d;
        };
        // Stays a tenth of the side away from both corners, so a press meant for one edge does not
        // land near a second one.
        const auto along = [this] { return 1000 + Uniform(100, 900); };
        const int where = Uniform(0, 99);
        if (where < 40) {
            event.at.Fx = near();
            event.at.Fy = along();
        } else if (where < 80) {
            event.at.Fx = along();
            event.at.Fy = near();
        } else {
            event.at.Fx = near();
            event.at.Fy = near();
        }
        return event;
    }

    // The edge press, sometimes a move, and mostly its release in the same cell.
    void EdgeClick()
    {
        const Event press = EdgePress();
        pending_.push_back(press);
        if (Chance(20))
            pending_.push_back(Mouse(Kind::Move, Button::Left, Near()));
        // The release names the button of the press, as any other would leave that one down. In
        // the remaining tenth it stays held, and ReleaseButton may let go of it later.
        if (Chance(90))
            pending_.push_back(Mouse(Kind::Release, press.button, {press.at.C, press.at.R, Fraction(), Fraction(), false}));
    }

    Event HintCommand()
    {
        // Takes the way and the point from Command and overrides only the choice of button.
        Event event = Command();
        event.which = int(CommandName::Hint);
        return event;
    }

    // A text on the clipboard and Ctrl+V: the board's own code or another
    // puzzle's half of the time, else one of the faults.
    Event Code()
    {
        Event event;
        event.kind = Kind::Code;
        event.via = Path();
        // The number is a CodeText value: 0 to 3 are the board's own code and another puzzle's,
        // plain or spread. From 4 on come the rest, where Shuffled may still turn out to be
        // solvable. Fx and Fy serve as the seed of the text.
        event.which = Chance(50) ? Uniform(0, 3) : Uniform(4, CodeTextKinds - 1);
        event.at = {0, 0, Uniform(0, 999), Uniform(0, 999), false};
        return event;
    }

    // "Menü" and an item: the code items most, "Beenden" rarely (half of it
    // by Ctrl+Q, which no other event plays), "Puzzle des Tages" half by
    // Ctrl+T. The items keep their numbers; the day's is the last.
    Event Menu()
    {
        // The weights add up to 104 and the roll goes from 0 to 103, so the walk below stops
        // inside the table; change a weight and the upper bound has to follow. A roll of 40 loses
        // 14, then 24, and the 2 left over is below 20, which gives item 2.
        static constexpr std::array<int, 8> weights{14, 24, 20, 6, 18, 12, 2, 8};
        int roll = Uniform(0, 103);
        int item = 0;
        while (roll >= weights[std::size_t(item)])
            roll -= weights[std::size_t(item++)];
        // The shortcuts leave as plain key events, so they are replayed and described as keys and
        // not as menu events.
        if (item == 6 && Chance(50))
            return Key(KeyRole::Quit, Path());
        if (item == 7 && Chance(50))
            return Key(KeyRole::Daily, Path());
        Event event;
        event.kind = Kind::Menu;
        const int how = Uniform(0, 99);
        event.via = how < 40 ? Via::Widget : how < 70 ? Via::Space : Via::Window;
        const int text = Chance(50) ? Uniform(0, 3) : Uniform(4, CodeTextKinds - 1);
        // Three choices packed into decimal digits: the kind of text in the units, then two
        // numbers from 0 to 9. 274 holds kind 4, then 7, then 2. This works only while
        // CodeTextKinds is no more than 10.
        event.which = text + 10 * Uniform(0, 9) + 100 * Uniform(0, 9);
        event.at = {item, Uniform(0, 1), Uniform(0, 999), Uniform(0, 999), false};
        return event;
    }

    Event Guided()
    {
        Event event;
        event.kind = Kind::GuidedDrag;
        const int roll = Uniform(0, 99);
        event.button = roll < 80 ? Button::Left : roll < 90 ? Button::Right : Button::Middle;
        event.via = Path();
        // A number to choose a free domino by, since which ones are free is known only when the
        // event is played. C says from which half the drag starts, R how many moves it makes.
        event.which = Uniform(0, 999);
        event.at = {Uniform(0, 1), Uniform(0, 3), Fraction(), Fraction(), false};
        return event;
    }

    // A key from the table, as often as its weight says; to the board
    // itself or, mostly, through the window to whatever has the focus.
    Event AnyKey()
    {
        // Summed once, on the first call, so the weights in KeyTable must not change while the
        // program runs.
        static const int total = [] {
            int sum = 0;
            for (const KeySpec& key : KeyTable)
                sum += key.weight;
            return sum;
        }();
        Event event;
        event.kind = Kind::Key;
        event.via = Chance(35) ? Via::Widget : Via::Window;
        // Walks the table, taking off each weight until the roll falls inside one; it counts on
        // which being 0 in a new Event. With weights 3, 0 and 5 a roll of 3 passes the first
        // entry, then the second, and lands on the third. A key of weight 0 is thus never drawn
        // here.
        int roll = Uniform(0, total - 1);
        while (roll >= KeyTable[std::size_t(event.which)].weight)
            roll -= KeyTable[std::size_t(event.which++)].weight;
        return event;
    }

    // Undo more often than redo, so the walk goes back as well as forth.
    Event HistoryKey()
    {
        Event event;
        event.kind = Kind::Key;
        event.via = Chance(35) ? Via::Widget : Via::Window;
        const int roll = Uniform(0, 99);
        // The last fifth takes the table entry right behind the one found for redo, so the order
        // of KeyTable matters here.
        event.which = roll < 60 ? KeyIndex(KeyRole::Undo) : roll < 80 ? KeyIndex(KeyRole::Redo) : KeyIndex(KeyRole::Redo) + 1;
        return event;
    }

    // Looks the key up by what it does. dc and dr are the step of an arrow key and stay 0 for the
    // other roles.
    Event Key(KeyRole role, Via via, int dc = 0, int dr = 0)
    {
        Event event;
        event.kind = Kind::Key;
        event.via = via;
        event.which = KeyIndex(role, dc, dr);
        return event;
    }

    Event GuidedKeys()
    {
        Event event;
        event.kind = Kind::GuidedKeys;
        event.via = Chance(60) ? Via::Window : Via::Widget;
        event.which = Uniform(0, 999);
        // C picks the half to start from and R the key that picks it up, 1 for return and 0 for
        // space. Fx decides between tab and shift+tab on the way to the board; Describe sets the
        // limit at 700.
        event.at = {Uniform(0, 1), Uniform(0, 1), Uniform(0, 999), 0, false};
        return event;
    }

    // A left press on a cell, keys while the button is held (a pick among
    // them, sometimes laid), moves, then the release.
    void KeysInDrag()
    {
        pending_.push_back(Mouse(Kind::Press, Button::Left, {Uniform(1, 6), Uniform(1, 5), Fraction(), Fraction(), false}));
        // The pick, the hint key and the queued right arrows share one route, so they reach the
        // same receiver. Keys from AnyKey choose their own.
        const Via via = Chance(50) ? Via::Widget : Via::Window;
        if (Chance(60))
            pending_.push_back(Key(KeyRole::Select, via));
        if (Chance(30))
            pending_.push_back(Chance(50) ? Key(KeyRole::Hint, via) : HintCommand());
        for (int keys = Uniform(1, 3); keys > 0; --keys)
            pending_.push_back(Chance(50) ? AnyKey() : Key(KeyRole::Arrow, via, 1, 0));
        for (int moves = Uniform(0, 2); moves > 0; --moves)
            pending_.push_back(Mouse(Kind::Move, Button::Left, Near()));
        // Always the left button, the one pressed at the start, so the script leaves it up.
        pending_.push_back(Mouse(Kind::Release, Button::Left, Near()));
    }

    // A pick by keys, then the mouse on the board before the pick is laid,
    // then the arrow that would have laid it.
    void MouseInPick()
    {
        // One route for the pick and the final arrow: sent different ways, they might not reach
        // the same widget and the arrow would not test the pick.
        const Via via = Chance(50) ? Via::Widget : Via::Window;
        pending_.push_back(Key(KeyRole::Select, via));
        if (Chance(30))
            pending_.push_back(Chance(50) ? Key(KeyRole::Hint, via) : HintCommand());
        const int roll = Uniform(0, 99);
        if (roll < 40) {
            pending_.push_back(Mouse(Kind::Move, Button::Left, Near()));
        } else if (roll < 70) {
            pending_.push_back(Mouse(Kind::Release, ReleaseButton(), Near()));
        } else {
            pending_.push_back(Mouse(Kind::Press, PressButton(), Somewhere()));
            pending_.push_back(Mouse(Kind::Release, Button::Left, Near()));
        }
        static constexpr std::array<std::array<int, 2>, 4> steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        const auto& step = steps[static_cast<std::size_t>(Uniform(0, 3))];
        pending_.push_back(Key(KeyRole::Arrow, via, step[0], step[1]));
    }

    // A reset, sometimes on a smaller board, then enough guided drags or
    // guided key lays to finish any board, with a few stray moves or keys:
    // the way to the congratulation, by mouse and by keys.
    void Burst()
    {
        if (Chance(50)) {
            Event size;
            size.kind = Kind::Size;
            size.via = Via::Set;
            // Items 0 to 2 are the smaller half of the sizes, where the board fills well before
            // the drags run out.
            size.which = Uniform(0, 2);
            pending_.push_back(size);
        }
        Event reset;
        reset.kind = Kind::Command;
        reset.which = int(CommandName::Reset);
        reset.via = Via::Space;
        pending_.push_back(reset);
        const bool keys = Chance(40);
        // The largest board, 10 x 9, holds 45 dominoes, so 50 steps leave a few to spare for those
        // that lay nothing.
        for (int i = 0; i < 50; ++i) {
            if (keys) {
                pending_.push_back(GuidedKeys());
                if (Chance(10))
                    pending_.push_back(AnyKey());
                continue;
            }
            Event drag = Guided();
            // Guided uses another button in one of five drags; here each one is meant to lay a
            // domino.
            drag.button = Button::Left;
            pending_.push_back(drag);
            if (Chance(10))
                pending_.push_back(Mouse(Kind::Move, Button::Left, Somewhere()));
        }
        // Back from the finished board and forward again: the redo that
        // completes it is congratulated.
        if (Chance(50)) {
            // As many redos as undos, so the walk ends where it began: two steps back from the
            // full board need two forward to complete it again.
            const int steps = Uniform(1, 3);
            for (int i = 0; i < steps; ++i)
                pending_.push_back(Key(KeyRole::Undo, Path()));
            for (int i = 0; i < steps; ++i)
                pending_.push_back(Key(KeyRole::Redo, Path()));
        }
    }

    // A press far out on a large board, then a smaller board while the button
    // is held, then the release: the drag's start cell no longer exists.
    void StaleDrag()
    {
        Event large;
        large.kind = Kind::Size;
        large.via = Via::Set;
        // One of the three larger sizes, so that a press from column 6 and row 5 outwards can hit
        // a cell.
        large.which = Uniform(3, 5);
        pending_.push_back(large);
        Event press = Mouse(Kind::Press, PressButton(), {Uniform(6, 10), Uniform(5, 9), Fraction(), Fraction(), false});
        pending_.push_back(press);
        for (int steps = Uniform(1, 3); steps > 0; --steps) {
            Event smaller;
            smaller.kind = Kind::Size;
            smaller.via = Chance(50) ? Via::Set : Via::Arrow;
            // Up and left walk the group towards the small boards.
            smaller.which = smaller.via == Via::Set ? Uniform(0, 2) : (Chance(50) ? 0 : 2);
            pending_.push_back(smaller);
        }
        if (Chance(50))
            pending_.push_back(Mouse(Kind::Move, Button::Left, Near()));
        // Aimed at the pressed cell or the one to its right, both given in the numbering of the
        // large board although a smaller one may be showing by now.
        Event release = Mouse(Kind::Release, press.button, {press.at.C + (Chance(50) ? 1 : 0), press.at.R, Fraction(), Fraction(), false});
        pending_.push_back(release);
    }

    // Follows the buttons the events hold down, and the last cell pressed.
    Event Track(const Event& event)
    {
        // One bit for each button, at the place of its enum value; ReleaseButton tests held_ the
        // same way.
        const unsigned bit = 1u << unsigned(event.button);
        switch (event.kind) {
        case Kind::EdgePress:
            held_ |= bit;
            lastC_ = event.at.C;
            lastR_ = event.at.R;
            break;
        case Kind::Press:
            held_ |= bit;
            // A raw press gives pixels. Taken as a cell, -1000 would send the next moves to
            // columns around -1000, so the old cell is kept.
            if (!event.at.Raw) {
                lastC_ = event.at.C;
                lastR_ = event.at.R;
            }
            break;
        // A list click and a guided drag include their own release, so the button is up
        // afterwards. Clearing a bit that was not set does no harm.
        case Kind::Release:
        case Kind::ListClick:
        case Kind::GuidedDrag:
            held_ &= ~bit;
            break;
        default:
            break;
        }
        return event;
    }

    std::mt19937 rng_;
    // Steps queued by the scripts, played first in, first out; Next rolls only while this is
    // empty.
    std::deque<Event> pending_;
    unsigned held_ = 0;
    // Before the first press on a cell, moves and releases gather around the corner cell (1, 1).
    int lastC_ = 1;
    int lastR_ = 1;
};

template <std::size_t N>
int IndexOf(const std::array<const char*, N>& names, const std::string& name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i])
            return int(i);
    return -1;
}

} // namespace

// The count is in events, so a script still in the queue at the end is cut short, perhaps with a
// button held. For one seed, a longer list begins with the shorter one.
EventList Generate(std::uint32_t seed, int count)
{
    Source source(seed);
    EventList events;
    // A negative count gives an empty list; cast without the test, it would become a huge size and
    // reserve would throw.
    events.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i)
        events.push_back(source.Next());
    return events;
}

// Writes nine fields with one blank between them, in the order Parse reads them, such as "press
// left window 0 3 2 500 999 cell". A field added here needs its place there as well.
std::string Format(const Event& event)
{
    std::ostringstream line;
    line << KindNames[std::size_t(event.kind)] << ' ' << ButtonNames[std::size_t(event.button)] << ' '
         << ViaNames[std::size_t(event.via)] << ' ' << event.which << ' ' << event.at.C << ' ' << event.at.R << ' '
         << event.at.Fx << ' ' << event.at.Fy << ' ' << (event.at.Raw ? "raw" : "cell");
    return line.str();
}

// Meant for reading only: Parse does not take this text, and some fields are left out where they
// play no part in the event.
std::string Describe(const Event& event)
{
    const std::string button = ButtonNames[std::size_t(event.button)];
    const std::string via = event.via == Via::Window ? " through the window" : "";
    const auto point = [&] {
        const Where& at = event.at;
        if (at.Raw)
            return "pixel (" + std::to_string(at.C) + "," + std::to_string(at.R) + ")";
        return "cell (" + std::to_string(at.C) + "," + std::to_string(at.R) + ") at " + std::to_string(at.Fx) + "/" +
               std::to_string(at.Fy) + " thousandths";
    };
    static constexpr std::array<const char*, 4> commands{"Neues Puzzle", "Zurücksetzen", "Lösung", "Tipp"};
    static constexpr std::array<const char*, 8> listKeys{"up", "down", "home", "end", "page up", "page down", "space", "return"};
    static constexpr std::array<const char*, 4> arrows{"up", "down", "left", "right"};
    switch (event.kind) {
    case Kind::Press:
        return "press " + button + " on the picture at " + point() + via;
    case Kind::EdgePress: {
        // Undoes the packing from EdgePress: 1250 reads "250 thousandths", 6 reads "6 px" and -4
        // reads "last px - 3".
        const auto offset = [](int v) {
            return v >= 1000 ? std::to_string(v - 1000) + " thousandths" : v >= 0 ? std::to_string(v) + " px"
                                                                                  : "last px - " + std::to_string(-1 - v);
        };
        return "press " + button + " on cell (" + std::to_string(event.at.C) + "," + std::to_string(event.at.R) + ") at x " +
               offset(event.at.Fx) + ", y " + offset(event.at.Fy) + via;
    }
    case Kind::Move:
        return "move over the picture to " + point() + via;
    case Kind::Release:
        return "release " + button + " over the picture at " + point() + via;
    case Kind::ListClick:
        return std::string("click ") + button + " on entry " + std::to_string(event.at.C) + " of the " +
               (event.which == int(ListName::Used) ? "used" : "available") + " list" + via;
    case Kind::ListKey:
        // Parse accepts any whole number for which, so the remainder keeps the index inside the
        // table.
        return std::string("key ") + listKeys[std::size_t(event.which) % listKeys.size()] + " on the used list";
    case Kind::Command:
        return std::string("\"") + commands[std::size_t(event.which) % commands.size()] + "\" by " +
               (event.via == Via::Space ? "the space bar" : button + " click" + via);
    case Kind::Size:
        switch (event.via) {
        case Via::Set:
            return "size item " + std::to_string(event.which) + " selected";
        case Via::Arrow:
            return std::string("arrow ") + arrows[std::size_t(event.which) % arrows.size()] + " on the size group";
        case Via::Space:
            return "space bar on size item " + std::to_string(event.which);
        default:
            return button + " click on size item " + std::to_string(event.which) + via;
        }
    case Kind::Level:
        switch (event.via) {
        case Via::Set:
            return "level item " + std::to_string(event.which) + " selected";
        case Via::Arrow:
            return std::string("arrow ") + arrows[std::size_t(event.which) % arrows.size()] + " on the level group";
        case Via::Space:
            return "space bar on level item " + std::to_string(event.which);
        default:
            return button + " click on level item " + std::to_string(event.which) + via;
        }
    case Kind::GuidedDrag:
        return "drag with " + button + via + " over a free domino of the generated tiling (choice " +
               std::to_string(event.which) + ", from its " + (event.at.C == 1 ? "partner" : "anchor") + ", " +
               std::to_string(event.at.R) + " moves)";
    case Kind::Key:
        return std::string("key ") + KeyAt(event.which).name +
               (event.via == Via::Window ? " through the window to the focused widget" : " to the board");
    case Kind::Code: {
        static constexpr std::array<const char*, CodeTextKinds> texts{
            "the board's code", "the board's code spread", "another puzzle's code", "another puzzle's code spread",
            "a full set in any order", "a code a digit off", "a code with a digit out of range",
            "a code with a number too often", "a code of a size not offered", "garbage"};
        // A remainder in C++ keeps the sign of the left side, so a plain one could give a negative
        // index. -3 becomes -3, plus 10 is 7, and the last remainder leaves 7.
        return std::string("Ctrl+V") + via + " with " + texts[std::size_t(((event.which % CodeTextKinds) + CodeTextKinds) % CodeTextKinds)] +
               " (seed " + std::to_string(event.at.Fx) + "/" + std::to_string(event.at.Fy) + ") on the clipboard";
    }
    case Kind::Menu: {
        static constexpr std::array<const char*, 8> items{"Puzzle-Code kopieren", "Puzzle-Code eingeben…",
                                                          "Puzzle aus der Zwischenablage", "Puzzles drucken…",
                                                          "Statistik", "Hilfe", "Beenden", "Puzzle des Tages"};
        const std::string how = event.via == Via::Space ? "Space on" : event.via == Via::Window ? "Alt+M for" : "a click on";
        // The item is in C and the way to it in R, while Fx and Fy are printed as a seed, not as a
        // point.
        return how + " \"Menü\", item \"" + items[std::size_t(((event.at.C % 8) + 8) % 8)] + "\" by " +
               (event.at.R % 2 == 0 ? "the arrows" : "a click") + " (choice " + std::to_string(event.which) + ", seed " +
               std::to_string(event.at.Fx) + "/" + std::to_string(event.at.Fy) + ")";
    }
    case Kind::GuidedKeys:
        return std::string("keys ") + (event.via == Via::Window ? "through the window" : "to the board") +
               " laying a free domino of the generated tiling (choice " + std::to_string(event.which) + ", from its " +
               (event.at.C == 1 ? "partner" : "anchor") + ", picked by " + (event.at.R == 1 ? "return" : "space") +
               (event.via == Via::Window ? std::string(", to the board by ") + (event.at.Fx < 700 ? "tab" : "shift+tab") : "") +
               ")";
    }
    return {};
}

std::optional<Event> Parse(const std::string& line)
{
    // Text from a # on is a note and is dropped; without one, find gives npos and the whole line
    // stays. An empty line or one with only a note yields nullopt, just as a faulty one does.
    std::istringstream in(line.substr(0, line.find('#')));
    std::string kind, button, via, raw;
    Event event;
    // All nine fields must be there and the five numbers must be whole. Their range is not tested,
    // and words after the ninth are ignored.
    if (!(in >> kind >> button >> via >> event.which >> event.at.C >> event.at.R >> event.at.Fx >> event.at.Fy >> raw))
        return std::nullopt;
    const int k = IndexOf(KindNames, kind);
    const int b = IndexOf(ButtonNames, button);
    const int v = IndexOf(ViaNames, via);
    if (k < 0 || b < 0 || v < 0 || (raw != "raw" && raw != "cell"))
        return std::nullopt;
    // The casts rely on the test above: IndexOf gives -1 for an unknown name, and that must not
    // become an enum value.
    event.kind = static_cast<Kind>(k);
    event.button = static_cast<Button>(b);
    event.via = static_cast<Via>(v);
    event.at.Raw = raw == "raw";
    return event;
}

} // namespace soak
