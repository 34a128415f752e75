#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "platform/BoxPlace.h"
#include "platform/WindowFrame.h"

namespace {
// What a window manager's frame adds at most, as far as the box's place is
// concerned, and the room kept around each cell to stay clear of.
constexpr int FrameBorder = 8;
constexpr int FrameCaption = 32;
constexpr int AvoidMargin = 8;

MessageHook& Hook()
{
    static MessageHook hook;
    return hook;
}

// The box as every message of the game is made.
void Prepare(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    // Plain, as the box itself: some styles put an icon on the button.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setIcon(QIcon());
    box.adjustSize();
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

void ShowMessageBeside(const QString& text, const QRect& board, const std::vector<QRect>& avoid)
{
    if (Hook()) {
        Hook()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok);
    Prepare(box);
    const QScreen* screen = QGuiApplication::screenAt(board.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        box.exec();
        return;
    }
    // The frame is the window manager's, added once the box is shown: its
    // caption and borders are reckoned in, a little more than most draw.
    const QSize frame(2 * FrameBorder, FrameCaption + FrameBorder);
    std::vector<QRect> kept;
    for (const QRect& rect : avoid)
        kept.push_back(rect.adjusted(-AvoidMargin, -AvoidMargin, AvoidMargin, AvoidMargin));
    const QRect outer = PlaceBox(box.size() + frame, screen->availableGeometry(), board, kept);
    CentreOuterOn(box, outer.center());
    box.exec();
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
