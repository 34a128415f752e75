#pragma once
// The menu's commands on puzzle codes: copy the code of the puzzle on the
// board, play a code typed in or found on the clipboard, and print a sheet
// of new puzzles with their codes.

#include <QObject>
#include <functional>
#include <string>
#include <utility>

class QWidget;
class TAnnouncer;
class TGameMenu;
struct TCodeCheck;

// What the commands need of the window, given when they are made.
struct TCodeWindow {
    QWidget* Window = nullptr;                          // the dialogs' parent
    std::function<std::string()> Code;                  // the code of the puzzle on the board
    std::function<void(const TCodeCheck&)> Start;       // plays an accepted code
    std::function<std::pair<int, int>()> SizeAndLevel;  // the items checked in the two groups
};

class TCodeCommands final : public QObject {
    Q_OBJECT
public:
    TCodeCommands(TCodeWindow window, TGameMenu& menu, TAnnouncer& announcer, QObject* parent);

    // The code on the clipboard, said so.
    void Copy();
    // The clipboard's text played as a code, or what is wrong with it shown.
    void Paste();
    // The code dialog; a good code is played.
    void Enter();
    // The sheet's count, size and level, then the file to write it to.
    void Print();

private:
    TCodeWindow window_;
    TAnnouncer& announcer_;
};
