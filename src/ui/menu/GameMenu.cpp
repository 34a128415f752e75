#include "ui/menu/GameMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "platform/Dialogs.h"
#include "ui/text/HelpText.h"

namespace {

// A command with its key: on the window, so the key works wherever the focus
// is in it, and in the menu, which shows the key beside the text.
QAction* Command(QWidget& window, QMenu& menu, const QString& text, const QKeySequence& key, const char* name)
{
    auto* action = new QAction(text, &window);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
    }
    menu.addAction(action);
    return action;
}

} // namespace

TGameMenu::TGameMenu(QWidget& window, const TMenuPlace& place, QObject* parent) : QObject(parent)
{
    button_ = new QPushButton(tr("&Menü"), place.Panel);
    button_->setObjectName(QStringLiteral("MenuBtn"));
    button_->setGeometry(place.Geometry);
    QWidget::setTabOrder(place.TabAfter, button_);
    QWidget::setTabOrder(button_, place.TabBefore);

    menu_ = new QMenu(button_);
    menu_->setObjectName(QStringLiteral("GameMenu"));
    menu_->setTitle(tr("Menü"));
    copyCode_ = Command(window, *menu_, tr("Puzzle-Code kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C), "CopyCode");
    enterCode_ = Command(window, *menu_, tr("Puzzle-Code eingeben…"), {}, "EnterCode");
    pasteCode_ =
        Command(window, *menu_, tr("Puzzle aus der Zwischenablage"), QKeySequence(Qt::CTRL | Qt::Key_V), "PasteCode");
    print_ = Command(window, *menu_, tr("Puzzles drucken…"), {}, "Print");
    menu_->addSeparator();

    // F1 is the board keys' window-wide shortcut already; a second one on the
    // item would make the key ambiguous wherever both answer (on this button),
    // so the item only shows the key, after a tab, where menus show their keys.
    help_ = new QAction(tr("Hilfe\tF1"), menu_);
    help_->setObjectName(QStringLiteral("Help"));
    menu_->addAction(help_);
    connect(help_, &QAction::triggered, this, [] { ShowMessage(HelpText()); });
    // The button holds the menu's own action, so a widget shortcut of the menu
    // would also answer where the button has the focus, beside the board keys'
    // F1: the item takes keys only while the menu is open. The menu hides
    // before it triggers the chosen item, so the item is disabled after that.
    help_->setEnabled(false);
    connect(menu_, &QMenu::aboutToShow, help_, [this] { help_->setEnabled(true); });
    connect(menu_, &QMenu::aboutToHide, help_, [this] { help_->setEnabled(false); }, Qt::QueuedConnection);

    quit_ = Command(window, *menu_, tr("Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q), "Quit");
    connect(quit_, &QAction::triggered, &window, &QWidget::close);

    button_->setMenu(menu_);
}
