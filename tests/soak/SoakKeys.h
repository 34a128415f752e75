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
    // Undo and redo come here as window-wide roles (Ctrl+Z; Ctrl+Y and
    // Ctrl+Shift+Z), judged where Help is, and number highlighting as a
    // board role (1..Rows, 0), judged with the other board keys.
};

struct KeySpec {
    const char* name;
    int key; // a Qt::Key
    Qt::KeyboardModifiers modifiers;
    KeyRole role;
    int dc; // Arrow: the step it takes
    int dr;
    int weight; // how often the generator plays it, out of the table's sum
};

inline constexpr std::array<KeySpec, 13> KeyTable{{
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
