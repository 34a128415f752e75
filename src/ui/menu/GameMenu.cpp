#include "ui/menu/GameMenu.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "ui/text/MenuTexts.h"
#include "platform/Dialogs.h"
#include "ui/help/HelpWindow.h"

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
    button_ = new QPushButton(MenuTexts::MenuButton(), place.Panel);
    button_->setObjectName(QStringLiteral("menuButton"));
    button_->setGeometry(place.Geometry);
    QWidget::setTabOrder(place.TabAfter, button_);
    QWidget::setTabOrder(button_, place.TabBefore);

    menu_ = new QMenu(button_);
    menu_->setObjectName(QStringLiteral("GameMenu"));
    menu_->setTitle(MenuTexts::MenuTitle());
    copyCode_ = Command(window, *menu_, MenuTexts::CopyCode(), QKeySequence(Qt::CTRL | Qt::Key_C), "CopyCode");
    enterCode_ = Command(window, *menu_, MenuTexts::EnterCode(), {}, "EnterCode");
    pasteCode_ =
        Command(window, *menu_, MenuTexts::PasteCode(), QKeySequence(Qt::CTRL | Qt::Key_V), "PasteCode");
    print_ = Command(window, *menu_, MenuTexts::Print(), {}, "Print");
    menu_->addSeparator();

    // F1 is the board keys' window-wide shortcut already; a second one on the
    // item would make the key ambiguous wherever both answer (on this button),
    // so the item only shows the key, after a tab, where menus show their keys.
    help_ = new QAction(MenuTexts::Help(), menu_);
    help_->setObjectName(QStringLiteral("Help"));
    menu_->addAction(help_);
    connect(help_, &QAction::triggered, this, [&window] { ShowHelp(&window); });
    // The button holds the menu's own action, so a widget shortcut of the menu
    // would also answer where the button has the focus, beside the board keys'
    // F1: the item takes keys only while the menu is open. The menu hides
    // before it triggers the chosen item, so the item is disabled after that.
    help_->setEnabled(false);
    connect(menu_, &QMenu::aboutToShow, help_, [this] { help_->setEnabled(true); });
    connect(menu_, &QMenu::aboutToHide, help_, [this] { help_->setEnabled(false); }, Qt::QueuedConnection);

    quit_ = Command(window, *menu_, MenuTexts::Quit(), QKeySequence(Qt::CTRL | Qt::Key_Q), "Quit");
    connect(quit_, &QAction::triggered, &window, &QWidget::close);

    button_->setMenu(menu_);
    button_->installEventFilter(this);
    menu_->installEventFilter(this);
}

bool TGameMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Under a screen reader Qt's accessibility bridge holds every key press
    // until the screen reader has seen it, while a shortcut goes ahead at
    // once: the press of Alt+M's Alt then comes after the menu it opened, and
    // the menu closes on Alt, as the style has it. The Alt that opened it
    // does not close it; once that Alt is released, Alt closes it again.
    if (watched == button_ && event->type() == QEvent::Shortcut)
        altOfItsKey_ = true;
    if (watched != menu_)
        return false;
    if (event->type() == QEvent::Hide)
        altOfItsKey_ = false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt && altOfItsKey_) {
            altOfItsKey_ = event->type() == QEvent::KeyPress;
            return event->type() == QEvent::KeyPress;
        }
    }
    return false;
}
