#include "platform/Dialogs.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>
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
// A box may take this share of the screen's height and width; a longer text
// (a hint's whole chain of steps) scrolls instead of running off the screen.
constexpr double MostOfScreen = 0.8;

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

// A text too tall for a message box, in a box of the same caption and
// button whose text scrolls, placed beside the board as the message box is.
// The text has the focus, so a screen reader reads it and the arrows scroll it.
void ShowScrolledBeside(const QString& text, const QScreen& screen, const QRect& board, const std::vector<QRect>& kept,
                        const QSize& frame)
{
    QDialog box;
    box.setWindowTitle(ApplicationTitle());
    auto* layout = new QVBoxLayout(&box);
    auto* view = new QPlainTextEdit(text, &box);
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Wrapped at the box's width, so a line a little wider than reckoned
    // breaks rather than adding a second scroll bar.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setAccessibleName(ApplicationTitle());
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
        ok->setIcon(QIcon());
        ok->setDefault(true);
    }
    const QRect available = screen.availableGeometry();
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, view->fontMetrics().horizontalAdvance(line));
    const QMargins margins = layout->contentsMargins();
    const int chrome = margins.left() + margins.right() + 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width() +
                       2 * static_cast<int>(view->document()->documentMargin()) + view->fontMetrics().averageCharWidth() * 2;
    const int width = std::min(widest + chrome, static_cast<int>(available.width() * MostOfScreen) - frame.width());
    const int height = static_cast<int>(available.height() * MostOfScreen) - frame.height();
    box.resize(std::max(width, buttons->sizeHint().width() + margins.left() + margins.right()), height);
    const QRect outer = PlaceBox(box.size() + frame, available, board, kept);
    CentreOuterOn(box, outer.center());
    view->setFocus();
    box.exec();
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
    // The size it asks for: adjustSize() stops at two thirds of the screen
    // and cuts the text off there.
    if (box.sizeHint().height() + frame.height() > screen->availableGeometry().height() * MostOfScreen) {
        ShowScrolledBeside(text, *screen, board, kept, frame);
        return;
    }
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
