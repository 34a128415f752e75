#pragma once
// The keys the soak plays, shared by the generator (how often), the player
// (what it sends) and the judge (what each key must do).
//
// A key event names its key by its index in this table, so saved event lists
// keep their meaning only while the order stays: new keys go at the end.

#include <QtCore/qnamespace.h>
#include <array>
#include <cstdint>
#include <string_view>

namespace soak {

// What a key is to the game; the judge has one rule per role.
enum class KeyRole : std::uint8_t {
    Arrow,  // board: moves the cursor, or lays the picked cell's domino that way
    Select, // board: picks a free cell, drops the pick on the picked one, takes off a covered one
    Remove, // board: takes off the domino under the cursor
    Escape, // board: drops the pick
    Focus,  // anywhere: walks the tab chain
    Help,   // window-wide: shows the rules and the keys
    Undo,   // window-wide: one step back in the game's history
    Redo,   // window-wide: one step forward
    Digit,  // board: 1..Rows toggles that number's mark, 0 clears the marks (dc is the digit)
    Hint,   // board: H shows the hint, changes nothing of the game; Shift+H sets its proposed marks
    Status, // board: says where the cursor is and how the game stands
    EdgeMark, // board: Shift with an arrow toggles the "no domino" mark on the cursor cell's side that way
    Copy,   // window-wide: the puzzle's code to the clipboard
    Paste,  // window-wide: the clipboard's text played as a code
    Quit,   // window-wide: closes the window
    Daily,  // window-wide: today's puzzle of the day, or today's again when it is on the board unsolved
};

struct KeySpec {
    const char* name;
    int key; // a Qt::Key
    Qt::KeyboardModifiers modifiers;
    KeyRole role;
    int dc; // Arrow: the step it takes; Digit: the digit
    int dr;
    int weight; // how often the generator plays it, out of the table's sum
};

inline constexpr std::array<KeySpec, 37> KeyTable{{
    {"left", Qt::Key_Left, Qt::NoModifier, KeyRole::Arrow, -1, 0, 12},
    {"right", Qt::Key_Right, Qt::NoModifier, KeyRole::Arrow, 1, 0, 12},
    {"up", Qt::Key_Up, Qt::NoModifier, KeyRole::Arrow, 0, -1, 12},
    {"down", Qt::Key_Down, Qt::NoModifier, KeyRole::Arrow, 0, 1, 12},
    {"space", Qt::Key_Space, Qt::NoModifier, KeyRole::Select, 0, 0, 10},
    {"return", Qt::Key_Return, Qt::NoModifier, KeyRole::Select, 0, 0, 8},
    {"enter", Qt::Key_Enter, Qt::KeypadModifier, KeyRole::Select, 0, 0, 2},
    {"escape", Qt::Key_Escape, Qt::NoModifier, KeyRole::Escape, 0, 0, 6},
    {"delete", Qt::Key_Delete, Qt::NoModifier, KeyRole::Remove, 0, 0, 6},
    {"backspace", Qt::Key_Backspace, Qt::NoModifier, KeyRole::Remove, 0, 0, 4},
    {"tab", Qt::Key_Tab, Qt::NoModifier, KeyRole::Focus, 0, 0, 10},
    {"shift+tab", Qt::Key_Backtab, Qt::ShiftModifier, KeyRole::Focus, 0, 0, 3},
    {"f1", Qt::Key_F1, Qt::NoModifier, KeyRole::Help, 0, 0, 3},
    // About 8 % of the keys step the history, about 8 % are digits.
    {"ctrl+z", Qt::Key_Z, Qt::ControlModifier, KeyRole::Undo, 0, 0, 5},
    {"ctrl+y", Qt::Key_Y, Qt::ControlModifier, KeyRole::Redo, 0, 0, 2},
    {"ctrl+shift+z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, KeyRole::Redo, 0, 0, 2},
    {"0", Qt::Key_0, Qt::NoModifier, KeyRole::Digit, 0, 0, 1},
    {"1", Qt::Key_1, Qt::NoModifier, KeyRole::Digit, 1, 0, 1},
    {"2", Qt::Key_2, Qt::NoModifier, KeyRole::Digit, 2, 0, 1},
    {"3", Qt::Key_3, Qt::NoModifier, KeyRole::Digit, 3, 0, 1},
    {"4", Qt::Key_4, Qt::NoModifier, KeyRole::Digit, 4, 0, 1},
    {"5", Qt::Key_5, Qt::NoModifier, KeyRole::Digit, 5, 0, 1},
    {"6", Qt::Key_6, Qt::NoModifier, KeyRole::Digit, 6, 0, 1},
    {"7", Qt::Key_7, Qt::NoModifier, KeyRole::Digit, 7, 0, 1},
    {"8", Qt::Key_8, Qt::NoModifier, KeyRole::Digit, 8, 0, 1},
    {"9", Qt::Key_9, Qt::NoModifier, KeyRole::Digit, 9, 0, 1},
    {"h", Qt::Key_H, Qt::NoModifier, KeyRole::Hint, 0, 0, 3},
    {"shift+h", Qt::Key_H, Qt::ShiftModifier, KeyRole::Hint, 0, 0, 2},
    {"s", Qt::Key_S, Qt::NoModifier, KeyRole::Status, 0, 0, 3},
    {"shift+left", Qt::Key_Left, Qt::ShiftModifier, KeyRole::EdgeMark, -1, 0, 3},
    {"shift+right", Qt::Key_Right, Qt::ShiftModifier, KeyRole::EdgeMark, 1, 0, 3},
    {"shift+up", Qt::Key_Up, Qt::ShiftModifier, KeyRole::EdgeMark, 0, -1, 3},
    {"shift+down", Qt::Key_Down, Qt::ShiftModifier, KeyRole::EdgeMark, 0, 1, 3},
    // Ctrl+V plays what the clipboard holds: mostly the code Ctrl+C put
    // there, or what a code event pasted. Ctrl+Q closes the window and Ctrl+T
    // plays the puzzle of the day: only the menu events play them.
    {"ctrl+c", Qt::Key_C, Qt::ControlModifier, KeyRole::Copy, 0, 0, 2},
    {"ctrl+v", Qt::Key_V, Qt::ControlModifier, KeyRole::Paste, 0, 0, 1},
    {"ctrl+q", Qt::Key_Q, Qt::ControlModifier, KeyRole::Quit, 0, 0, 0},
    {"ctrl+t", Qt::Key_T, Qt::ControlModifier, KeyRole::Daily, 0, 0, 0},
}};

inline const KeySpec& KeyAt(int index)
{
    return KeyTable[std::size_t(((index % int(KeyTable.size())) + int(KeyTable.size())) % int(KeyTable.size()))];
}

// The index of the first key with this role (and step), for the events that
// play a purpose rather than a chance.
inline int KeyIndex(KeyRole role, int dc = 0, int dr = 0)
{
    for (std::size_t i = 0; i < KeyTable.size(); ++i)
        if (KeyTable[i].role == role && KeyTable[i].dc == dc && KeyTable[i].dr == dr)
            return int(i);
    return 0;
}

inline const KeySpec& KeyNamed(std::string_view name)
{
    for (const KeySpec& key : KeyTable)
        if (name == key.name)
            return key;
    return KeyTable[0];
}

} // namespace soak
