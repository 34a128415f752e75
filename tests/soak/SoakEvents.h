#pragma once
// The soak's input: a list of plain events, generated from a seed alone, so a
// run is replayed from its seed and a shrunk list is replayed from its text.
//
// An event says where it lands in cells of the board, not in pixels: it is
// resolved against the window's CellSize when it is delivered, so dropping
// earlier events while shrinking does not move a press off its cell.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace soak {

enum class Kind : std::uint8_t {
    Press,      // a mouse button goes down over the picture's coordinates
    Move,       // the mouse moves, with whatever buttons are held
    Release,    // a mouse button comes up
    ListClick,  // press and release of a button in one of the two lists
    ListKey,    // a key on the used list
    Command,    // "Neues Puzzle", "Zurücksetzen" or "Lösung"
    Size,       // the board-size radio group
    GuidedDrag, // press, moves and release laying one domino of the generated tiling
    Key,        // a key, to the board or to whatever has the focus
    GuidedKeys, // the keys that bring the cursor to a free domino of the generated tiling and lay it
    EdgePress,  // a mouse button goes down a few pixels from a cell's edge or corner
    Level,      // the difficulty radio group, reached as the size group is
    Code,       // a text on the clipboard, then Ctrl+V
    Menu,       // "Menü" opened, one of its items chosen, its dialog answered
};

// Mouse buttons in the order of this table; Back and Forward are buttons the
// game never names but a mouse can send.
enum class Button : std::uint8_t { Left, Right, Middle, Back, Forward };
inline constexpr int ButtonCount = 5;

// How an input reaches the game.
enum class Via : std::uint8_t {
    Widget,   // straight to the target widget, at any coordinates (as a grab delivers them); keys: to the board
    Window,   // to the top-level window, which routes it as Qt does: hit test, implicit grab; keys: to the
              // focused widget, after the window's shortcuts, as a user's key arrives
    Space,    // Command/Size/Level: the space bar on the button
    Arrow,    // Size/Level: an arrow key on the focused radio button
    Set,      // Size/Level: the group's ItemIndex set from code, as a keyboard selection does
};

enum class CommandName : std::uint8_t { NewPuzzle, Reset, Solution, Hint };
enum class ListName : std::uint8_t { Used, Available };

// A point on the picture: cell (C, R) as the picture numbers them (1-based,
// may lie outside the board, also negative), and where in that cell in
// thousandths of CellSize. With Raw the point is (C, R) in picture pixels.
struct Where {
    int C = 1;
    int R = 1;
    int Fx = 500;
    int Fy = 500;
    bool Raw = false;
    friend bool operator==(const Where&, const Where&) = default;
};

struct Event {
    Kind kind = Kind::Press;
    Button button = Button::Left;
    Via via = Via::Widget;
    // Command: a CommandName. Size and Level: the item for Via::Set, Widget,
    // Window and Space, the key (0 up, 1 down, 2 left, 3 right) for Via::Arrow. ListClick:
    // a ListName. ListKey: an index into the list's key table. GuidedDrag:
    // which of the fitting dominoes. Key: an index into KeyTable (SoakKeys.h).
    // GuidedKeys: which of the fitting dominoes nearest the cursor. Code:
    // the kind of text (a CodeText, SoakCodes.h). Menu: the kind of text for
    // the code items, then in its tens how the dialog is answered and in its
    // hundreds how it goes on.
    int which = 0;
    // Picture events: the point. ListClick: C is the entry (past the last one
    // is empty space), Fx and Fy the point in it. Command and Size clicks: Fx
    // and Fy the point on the button. GuidedDrag: C is 1 to drag from the
    // partner to the anchor, R the number of moves on the way. GuidedKeys:
    // C is 1 to lay from the partner to the anchor, R picks with Space (0) or
    // Return (1); through the window, Fx below 700 walks to the board by Tab,
    // otherwise by Shift+Tab. EdgePress: C and R the cell, Fx and Fy where in
    // it in pixels, so the edge zone's border is hit exactly: 0..999 from the
    // left or top, -999..-1 from the right or bottom (-1 the last pixel),
    // 1000 and up thousandths of CellSize plus 1000. Code: Fx and Fy seed
    // the text. Menu: C is the item (0 copy, 1 enter a code, 2 paste, 3 print,
    // 4 statistics, 5 help, 6 quit, 7 the puzzle of the day), R even chooses it by the arrows, odd by
    // a click; Fx and Fy seed the text and place the click on "Menü". Via:
    // Widget clicks "Menü", Space presses Space on it, Window sends Alt+M.
    Where at;
    friend bool operator==(const Event&, const Event&) = default;
};

using EventList = std::vector<Event>;

// The events of one run, from its seed alone.
EventList Generate(std::uint32_t seed, int count);

// One line per event, and back. Parse gives nothing for a line that is not an
// event; a line's text after '#' is a comment.
std::string Format(const Event& event);
// What the event does, in words, for a person reading a failure.
std::string Describe(const Event& event);
std::optional<Event> Parse(const std::string& line);

} // namespace soak
