#pragma once
// The menu's commands on puzzle codes: copy the code of the puzzle on the
// board, play a code typed in or found on the clipboard, and print a sheet
// of new puzzles with their codes.

#include <QObject>

class TAnnouncer;
class TGameMenu;
class Tdomi;

class TCodeCommands final : public QObject {
    Q_OBJECT
public:
    TCodeCommands(Tdomi& window, TGameMenu& menu, TAnnouncer& announcer, QObject* parent);

    // The code on the clipboard, said so.
    void Copy();
    // The clipboard's text played as a code, or what is wrong with it shown.
    void Paste();
    // The code dialog; a good code is played.
    void Enter();
    // The sheet's count, size and level, then the file to write it to.
    void Print();

private:
    Tdomi& window_;
    TAnnouncer& announcer_;
};
