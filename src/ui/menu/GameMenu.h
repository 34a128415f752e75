#pragma once
// Who owns what in the menu wing: the window makes the menu; its commands
// ask the session (a code's puzzle, the code on the board) or open a dialog
// of their own; none deals or starts a puzzle itself.
//
// The button "Menü" and its menu: the game's further commands, each with its
// key shown beside it. The keys work window-wide, also on the board, without
// opening the menu: each command is one action, in the menu and on its key.

#include <QObject>
#include <QRect>

class QAction;
class QEvent;
class QMenu;
class QPushButton;
class QWidget;

// Where the button goes: its panel, its place there, and the controls it
// comes between in the tab order.
struct TMenuPlace {
    QWidget* Panel = nullptr;
    QRect Geometry;
    QWidget* TabAfter = nullptr;
    QWidget* TabBefore = nullptr;
};

class TGameMenu final : public QObject {
    Q_OBJECT
public:
    // window: the main window, whose keys the commands answer and which
    // "Beenden" closes.
    TGameMenu(QWidget& window, const TMenuPlace& place, QObject* parent);

    QPushButton* Button() const { return button_; }
    QMenu* Menu() const { return menu_; }

    // The commands, in the menu's order. "Hilfe" and "Beenden" do their work
    // here; the others are connected by those who carry them out.
    QAction* CopyCode() const { return copyCode_; }
    QAction* EnterCode() const { return enterCode_; }
    QAction* PasteCode() const { return pasteCode_; }
    QAction* Print() const { return print_; }
    // Further items of the game (statistics, say) go before this one:
    //     menu->Menu()->insertAction(menu->Help(), action);
    QAction* Help() const { return help_; }
    QAction* Quit() const { return quit_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* button_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* copyCode_ = nullptr;
    QAction* enterCode_ = nullptr;
    QAction* pasteCode_ = nullptr;
    QAction* print_ = nullptr;
    QAction* help_ = nullptr;
    QAction* quit_ = nullptr;
    // The menu was opened by Alt+M, and that Alt is not released yet.
    bool altOfItsKey_ = false;
};
