#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "platform/WindowFrame.h"

namespace {
MessageHook& Hook()
{
    static MessageHook hook;
    return hook;
}

void Run(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    // Centred on the screen, not on the window: its own size is known only once
    // laid out, and its frame, where the system draws it, once its window exists.
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        CentreOuterOn(box, screen->availableGeometry().center());
    box.exec();
}
} // namespace

void SetApplicationTitle(const QString& title)
{
    QGuiApplication::setApplicationDisplayName(title);
}

QString ApplicationTitle()
{
    return QGuiApplication::applicationDisplayName();
}

void SetMessageHook(MessageHook hook)
{
    Hook() = std::move(hook);
}

bool MessageHooked()
{
    return static_cast<bool>(Hook());
}

void ShowMessage(const QString& text)
{
    if (Hook()) {
        Hook()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok);
    // Plain, as the box itself: some styles put an icon on the button.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setIcon(QIcon());
    Run(box);
}

bool AskYesNo(const QString& text, const QString& yes, const QString& no)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* noButton = box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(noButton);
    box.setEscapeButton(noButton);
    Run(box);
    return box.clickedButton() == yesButton;
}
