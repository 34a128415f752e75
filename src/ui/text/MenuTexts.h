#pragma once
// The menu "Menü" and the code dialog: their items, captions and buttons.

#include <QString>

namespace MenuTexts {
// The button, with its key, and the menu's title.
QString MenuButton();
QString MenuTitle();
// The items, in the menu's order ("Hilfe" with its key beside it).
QString CopyCode();
QString EnterCode();
QString PasteCode();
QString Print();
QString Help();
QString Quit();
// "Puzzle-Code eingeben": its title, the field's caption, its buttons.
QString CodeDialogTitle();
QString CodeCaption();
QString Play();
QString CodeCancel();
} // namespace MenuTexts
