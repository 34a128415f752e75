#include "SoakPlayer.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QStandardPaths>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "SoakCodes.h"
#include "BoardParts.h"
#include "ShownGame.h"
#include "SolutionBoard.h"
#include "ui/aids/Results.h"
#include "ui/aids/StatisticsDialog.h"
#include "ui/menu/CodeDialog.h"
#include "ui/print/PrintDialog.h"
#include "ui/window/MainWindow.h"

namespace soak {
namespace {

constexpr std::array<Qt::MouseButton, ButtonCount> QtButtons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                                             Qt::BackButton, Qt::ForwardButton};
constexpr std::array<int, 8> ListKeys{Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                                      Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Return};
constexpr std::array<int, 4> ArrowKeys{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};

QPoint PointIn(const QWidget* widget, int fx, int fy)
{
    return {fx * widget->width() / 1000, fy * widget->height() / 1000};
}

// The menu's items in its order, as a menu event names them.
enum MenuItem { CopyItem, EnterItem, PasteItem, PrintItem, StatisticsItem, HelpItem, QuitItem, DailyItem, MenuItems };
constexpr std::array<const char*, MenuItems> ItemNames{"CopyCode", "EnterCode", "PasteCode", "Print", "Statistics", "Help", "Quit", "Daily"};

// The widget of that class the application waits on, if it is up.
template <class Modal>
QWidget* Up()
{
    auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
    return modal && modal->isVisible() ? modal : nullptr;
}

QPushButton* ButtonNamed(QWidget* in, const QString& text)
{
    for (QPushButton* button : in->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

void Send(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier,
                      QPointingDevice::primaryPointingDevice());
    event.setTimestamp(static_cast<quint64>(++QTest::lastMouseTimestamp));
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(target, &event);
}

// A click as the mouse gives one, without moving the pointer: over, down, up.
void ClickOn(QWidget* target, QPoint at)
{
    Send(target, QEvent::MouseMove, Qt::NoButton, at);
    Send(target, QEvent::MouseButtonPress, Qt::LeftButton, at);
    Send(target, QEvent::MouseButtonRelease, Qt::LeftButton, at);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

// A button that is not there is not clicked: the step after it waits in
// vain, which names it.
void ClickOn(QWidget* button)
{
    if (button)
        ClickOn(button, button->rect().center());
}

// The seed of a code event's text, from its numbers.
std::uint32_t SeedOf(const Event& event)
{
    return std::uint32_t(event.at.Fx) * 1000u + std::uint32_t(event.at.Fy) + std::uint32_t(event.which) * 1000000u;
}

bool Typeable(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= 0x20 && ch < 0x7F; });
}

} // namespace

Player::Player(std::uint32_t seed, std::function<void(TGame&)> start) : random_(seed), start_(std::move(start))
{
    Open();
}

void Player::Renew()
{
    window_.reset();
    QCoreApplication::processEvents();
    Open();
}

void Player::Open()
{
    // Qt keeps the pointer's buttons and the time of the last press across
    // windows; a run must not inherit a held button or a pending double click
    // from the one before, or its replay would differ.
    QTest::lastMouseTimestamp += 10 * QTest::mouseDoubleClickInterval;
    QCursor::setPos(0, 0);
    window_ = std::make_unique<TMainWindow>(&random_, nullptr, start_);
    // A seed gives the same puzzles however busy the machine: no time limit
    // on a deal at a level.
    window_->SetDealBudget(TDealBudget{});
    // Each window starts with an empty record, as a replay does: the
    // statistics the run sees are its own.
    window_->findChild<TResults*>()->Clear();
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        qFatal("soak: the window was never exposed");
    QApplication::setActiveWindow(window_.get());
    QWindow* handle = window_->windowHandle();
    for (const Qt::MouseButton button : QtButtons) {
        if (!(QGuiApplication::mouseButtons() & button))
            continue;
        qt_handleMouseEvent(handle, QPointF(1, 1), QPointF(handle->mapToGlobal(QPoint(1, 1))),
                            QGuiApplication::mouseButtons() & ~button, button, QEvent::MouseButtonRelease,
                            Qt::NoModifier, ++QTest::lastMouseTimestamp);
    }
    QCoreApplication::processEvents();
}

Player::~Player()
{
    window_.reset();
    QCoreApplication::processEvents();
}

QPoint Player::PicturePoint(const Where& at) const
{
    if (at.Raw)
        return {at.C, at.R};
    const int size = window_->CellLayout().CellSize;
    return {(at.C - 1) * size + at.Fx * size / 1000, (at.R - 1) * size + at.Fy * size / 1000};
}

void Player::Input(const std::function<void()>& input)
{
    (*before_)();
    // A context menu (a right press on a scroll bar has one) or a dialog runs
    // a loop of its own until the user answers it; this user closes it as
    // soon as that loop turns, as Escape would.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [this] { Drive(); });
    waiting_.start();
    closer.start();
    input();
    QCoreApplication::processEvents();
    closer.stop();
    if (!steps_.empty() && trouble_.empty())
        trouble_ = "the input ended before " + steps_.front().what;
    steps_.clear();
    ++inputs_;
    (*after_)();
}

// Runs in the loop of whatever the input opened. A step's act is queued,
// not run here: it may open the next loop itself, in which this timer must
// turn again.
void Player::Drive()
{
    if (acting_)
        return;
    if (steps_.empty()) {
        Dismiss();
        return;
    }
    QWidget* target = steps_.front().ready();
    if (!target) {
        // Far longer than any dialog takes to come, even under the sanitizers.
        if (waiting_.elapsed() > 20000) {
            if (trouble_.empty())
                trouble_ = "waited in vain for " + steps_.front().what;
            steps_.clear();
        }
        return;
    }
    std::function<void(QWidget*)> act = std::move(steps_.front().act);
    steps_.pop_front();
    acting_ = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, act = std::move(act), target = QPointer<QWidget>(target)] {
            acting_ = false;
            waiting_.restart();
            if (target)
                act(target.data());
        },
        Qt::QueuedConnection);
}

void Player::Dismiss()
{
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        ++dismissed_;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window_.get()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
        else
            modal->close();
        ++dismissed_;
    }
}

// Straight to the widget, as Qt hands a grabbed pointer's events to the
// grabbing widget wherever the pointer is; or to the window, which finds the
// receiver itself and keeps an implicit grab from press to release.
void Player::Mouse(Via via, QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint local)
{
    Input([&] {
        if (type == QEvent::MouseButtonPress)
            held_ |= button;
        else if (type == QEvent::MouseButtonRelease)
            held_ &= ~button;
        const int timestamp = ++QTest::lastMouseTimestamp;
        // Keeps a release and the next press from making a double click, as QTest does.
        if (type == QEvent::MouseButtonRelease)
            QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
        if (via == Via::Window) {
            QWindow* handle = window_->windowHandle();
            const QPoint inWindow = target->mapTo(window_.get(), local);
            qt_handleMouseEvent(handle, QPointF(inWindow), QPointF(handle->mapToGlobal(inWindow)), held_,
                                type == QEvent::MouseMove ? Qt::NoButton : button, type, Qt::NoModifier, timestamp);
            return;
        }
        QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held_, Qt::NoModifier,
                          QPointingDevice::primaryPointingDevice());
        event.setTimestamp(static_cast<quint64>(timestamp));
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(target, &event);
    });
}

void Player::Click(Via via, QWidget* target, Qt::MouseButton button, QPoint local)
{
    Mouse(via, target, QEvent::MouseButtonPress, button, local);
    Mouse(via, target, QEvent::MouseButtonRelease, button, local);
}

void Player::Key(QWidget* target, int key)
{
    Input([&] { QTest::keyClick(target, static_cast<Qt::Key>(key)); });
}

void Player::Play(const Event& event, const std::function<void()>& before, const std::function<void()>& after)
{
    before_ = &before;
    after_ = &after;
    TMainWindow& w = *window_;
    const Qt::MouseButton button = QtButtons[static_cast<std::size_t>(event.button)];
    const Via path = event.via == Via::Window ? Via::Window : Via::Widget;
    // A closed popup can leave no window active on this platform, where a
    // desktop gives the activation back; the code keys and the menu are
    // played on the active window, as a user who clicks it first plays them.
    if ((event.kind == Kind::Code || event.kind == Kind::Menu ||
         (event.kind == Kind::Key && (KeyAt(event.which).role == KeyRole::Quit || KeyAt(event.which).role == KeyRole::Daily))) &&
        QApplication::activeWindow() != &w) {
        QApplication::setActiveWindow(&w);
        QCoreApplication::processEvents();
    }
    switch (event.kind) {
    case Kind::Press:
        Mouse(path, w.boardView, QEvent::MouseButtonPress, button, PicturePoint(event.at));
        break;
    case Kind::EdgePress: {
        const int size = w.CellLayout().CellSize;
        const auto offset = [size](int v) { return v >= 1000 ? (v - 1000) * size / 1000 : v >= 0 ? v : size + v; };
        const QPoint at((event.at.C - 1) * size + offset(event.at.Fx), (event.at.R - 1) * size + offset(event.at.Fy));
        Mouse(path, w.boardView, QEvent::MouseButtonPress, button, at);
        break;
    }
    case Kind::Move:
        Mouse(path, w.boardView, QEvent::MouseMove, Qt::NoButton, PicturePoint(event.at));
        break;
    case Kind::Release:
        Mouse(path, w.boardView, QEvent::MouseButtonRelease, button, PicturePoint(event.at));
        break;
    case Kind::ListClick: {
        TListBox* list = event.which == int(ListName::Used) ? w.usedList : w.availableList;
        QWidget* viewport = list->viewport();
        const int height = list->ItemHeight;
        Click(path, viewport, button, {event.at.Fx * viewport->width() / 1000, event.at.C * height + event.at.Fy * height / 1000});
        break;
    }
    case Kind::ListKey:
        Key(w.usedList, ListKeys[static_cast<std::size_t>(event.which) % ListKeys.size()]);
        break;
    case Kind::Command: {
        QPushButton* target = event.which == int(CommandName::NewPuzzle) ? w.newPuzzleButton
                              : event.which == int(CommandName::Reset)   ? w.resetButton
                              : event.which == int(CommandName::Hint)    ? w.findChild<QPushButton*>(QStringLiteral("hintButton"))
                                                                         : w.solutionButton;
        if (event.via == Via::Space)
            Key(target, Qt::Key_Space);
        else
            Click(path, target, button, PointIn(target, event.at.Fx, event.at.Fy));
        break;
    }
    case Kind::Size:
    case Kind::Level: {
        TRadioGroup* group = event.kind == Kind::Size ? w.sizeGroup : w.levelGroup;
        const int item = ((event.which % group->ItemCount()) + group->ItemCount()) % group->ItemCount();
        switch (event.via) {
        case Via::Set:
            Input([&] { group->SetItemIndex(item); });
            break;
        case Via::Arrow: {
            // The arrow keys walk the group from the checked button, which has the focus.
            QRadioButton* checked = group->Button(group->ItemIndex());
            checked->setFocus(Qt::TabFocusReason);
            Key(checked, ArrowKeys[static_cast<std::size_t>(event.which) % ArrowKeys.size()]);
            break;
        }
        case Via::Space:
            Key(group->Button(item), Qt::Key_Space);
            break;
        default:
            Click(path, group->Button(item), button, PointIn(group->Button(item), event.at.Fx, event.at.Fy));
            break;
        }
        break;
    }
    case Kind::GuidedDrag:
        GuidedDrag(event);
        break;
    case Kind::Key:
        SendKey(path, KeyAt(event.which));
        break;
    case Kind::GuidedKeys:
        GuidedKeys(event);
        break;
    case Kind::Code:
        PlayCode(event);
        break;
    case Kind::Menu:
        PlayMenu(event);
        break;
    }
}

// The soak's own formatting of the numbers on the board.
std::string Player::CurrentCode() const
{
    std::vector<int> numbers;
    const TPosition& position = ShownPosition(*window_);
    for (int r = 1; r <= position.Rows; ++r)
        for (int c = 1; c <= position.Cols; ++c)
            numbers.push_back(position.Number({c, r}));
    return PlainCode(position.Cols, position.Rows, numbers);
}

// A text on the clipboard, then Ctrl+V.
void Player::PlayCode(const Event& event)
{
    const auto kind = static_cast<CodeText>(((event.which % CodeTextKinds) + CodeTextKinds) % CodeTextKinds);
    QGuiApplication::clipboard()->setText(QString::fromStdString(MakeCodeText(kind, SeedOf(event), CurrentCode())));
    SendKey(event.via == Via::Window ? Via::Window : Via::Widget, KeyNamed("ctrl+v"));
}

// "Menü", opened by a click, by Space on the button or by Alt+M through the
// window, then one item chosen by the arrows and Return or by a click, and
// the dialog it opens answered.
void Player::PlayMenu(const Event& event)
{
    TMainWindow& w = *window_;
    auto* button = w.findChild<QPushButton*>(QStringLiteral("menuButton"));
    const int item = ((event.at.C % MenuItems) + MenuItems) % MenuItems;
    if (item == PasteItem) {
        const auto kind = static_cast<CodeText>(event.which % CodeTextKinds);
        QGuiApplication::clipboard()->setText(QString::fromStdString(MakeCodeText(kind, SeedOf(event), CurrentCode())));
    }
    // The window's keys reach no one while it is not the active window, and
    // a click goes to whatever holds the pointer while a button is down.
    // Alt+M clicks the button as a press held for 100 ms: another within that
    // time is part of the same click and opens nothing.
    // A menu that pops up while a button is held is the held button's to
    // answer, not the player's.
    const bool free = held_ == Qt::NoButton && QGuiApplication::mouseButtons() == Qt::NoButton;
    const bool opens = free && (event.via != Via::Window || (QApplication::activeWindow() == &w &&
                                                             (!mnemonic_.isValid() || mnemonic_.elapsed() > 250)));
    if (opens) {
        const bool byKeys = event.at.R % 2 == 0;
        steps_.push_back({"the menu", [] {
                              auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                              return menu && menu->objectName() == QStringLiteral("GameMenu") ? menu : nullptr;
                          },
                          [this, item, byKeys](QWidget* target) {
                              auto* menu = static_cast<QMenu*>(target);
                              auto* action = menu->findChild<QAction*>(QString::fromLatin1(ItemNames[std::size_t(item)]));
                              if (!action)
                                  action = window_->findChild<QAction*>(QString::fromLatin1(ItemNames[std::size_t(item)]));
                              if (!byKeys) {
                                  ClickOn(menu, menu->actionGeometry(action).center());
                                  return;
                              }
                              // Down until the item is lit, as one watching the menu does.
                              for (int i = 0; i < 2 * MenuItems && menu->activeAction() != action; ++i)
                                  QTest::keyClick(menu, Qt::Key_Down);
                              if (menu->activeAction() != action && trouble_.empty())
                                  trouble_ = "the menu's arrows came to \"" +
                                             (menu->activeAction() ? menu->activeAction()->text().toStdString() : std::string()) +
                                             "\", not to " + ItemNames[std::size_t(item)];
                              QTest::keyClick(menu, Qt::Key_Return);
                          }});
        if (item == EnterItem)
            EnterSteps(event);
        else if (item == PrintItem)
            PrintSteps(event);
        else if (item == StatisticsItem)
            StatisticsSteps(event);
    }
    switch (event.via) {
    case Via::Space:
        button->setFocus(Qt::TabFocusReason);
        Key(button, Qt::Key_Space);
        break;
    case Via::Window:
        Input([&] { QTest::keyClick(w.windowHandle(), Qt::Key_M, Qt::AltModifier); });
        mnemonic_.start();
        break;
    default:
        Click(Via::Window, button, Qt::LeftButton, {button->width() * (100 + event.at.Fx * 8 / 10) / 1000,
                                                    button->height() * (100 + event.at.Fy * 8 / 10) / 1000});
        break;
    }
}

// "Puzzle-Code eingeben…": a code typed (pasted, when it has line breaks),
// then "Spielen" by Return or a click, Escape or "Abbrechen"; a refused code
// is then left by Escape or "Abbrechen", or the board's own code is played.
void Player::EnterSteps(const Event& event)
{
    const std::string current = CurrentCode();
    const std::string text = MakeCodeText(static_cast<CodeText>(event.which % CodeTextKinds), SeedOf(event), current);
    const int answer = (event.which / 10) % 10;
    const int then = (event.which / 100) % 10;
    steps_.push_back({"the code dialog", Up<TCodeDialog>, [text, answer](QWidget* target) {
                          auto* dialog = static_cast<TCodeDialog*>(target);
                          dialog->Edit()->clear();
                          if (Typeable(text))
                              QTest::keyClicks(dialog->Edit(), QString::fromStdString(text));
                          else
                              dialog->Edit()->setText(QString::fromStdString(text));
                          if (answer <= 4)
                              QTest::keyClick(dialog->Edit(), Qt::Key_Return);
                          else if (answer <= 6)
                              ClickOn(dialog->PlayButton());
                          else if (answer <= 8)
                              QTest::keyClick(dialog->Edit(), Qt::Key_Escape);
                          else
                              ClickOn(ButtonNamed(dialog, QStringLiteral("Abbrechen")));
                      }});
    if (answer > 6 || JudgeCode(text).accepted)
        return;
    steps_.push_back({"the code dialog after a refused code", Up<TCodeDialog>, [current, then](QWidget* target) {
                          auto* dialog = static_cast<TCodeDialog*>(target);
                          if (then <= 3) {
                              QTest::keyClick(dialog->Edit(), Qt::Key_Escape);
                          } else if (then <= 6) {
                              ClickOn(ButtonNamed(dialog, QStringLiteral("Abbrechen")));
                          } else {
                              dialog->Edit()->selectAll();
                              QTest::keyClicks(dialog->Edit(), QString::fromStdString(current));
                              QTest::keyClick(dialog->Edit(), Qt::Key_Return);
                          }
                      }});
}

// "Puzzles drucken…": mostly cancelled; else one small puzzle, and the save
// dialog cancelled or given a file in the run's own data folder.
void Player::PrintSteps(const Event& event)
{
    const int answer = (event.which / 10) % 10;
    const int level = (event.which / 100) % 2;
    steps_.push_back({"the print dialog", Up<TPrintDialog>, [answer, level](QWidget* target) {
                          auto* dialog = static_cast<TPrintDialog*>(target);
                          if (answer <= 4) {
                              QTest::keyClick(dialog, Qt::Key_Escape);
                              return;
                          }
                          if (answer <= 6) {
                              ClickOn(ButtonNamed(dialog, QStringLiteral("Abbrechen")));
                              return;
                          }
                          dialog->Count()->setValue(1);
                          dialog->Size()->setCurrentIndex(0);
                          dialog->Level()->setCurrentIndex(level);
                          ClickOn(ButtonNamed(dialog, QStringLiteral("Weiter…")));
                      }});
    if (answer <= 6)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/sheets");
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/soak-%1.pdf").arg(++sheets_);
    QFile::remove(file);
    steps_.push_back({"the print dialog's printer", Up<QPrintDialog>, [answer, file](QWidget* target) {
                          auto* dialog = static_cast<QPrintDialog*>(target);
                          if (answer <= 8) {
                              QTest::keyClick(dialog, Qt::Key_Escape);
                              return;
                          }
                          // To a PDF file: the soak prints on no real printer.
                          dialog->printer()->setOutputFileName(file);
                          dialog->done(QDialog::Accepted);
                      }});
}

// "Statistik": closed at once, or "Statistik löschen" answered no or yes first.
void Player::StatisticsSteps(const Event& event)
{
    const int answer = (event.which / 10) % 10;
    const int how = (event.which / 100) % 2;
    const auto close = [how](QWidget* target) {
        auto* dialog = static_cast<TStatisticsDialog*>(target);
        if (how == 0)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            ClickOn(dialog->findChild<QPushButton*>(QStringLiteral("closeStatisticsButton")));
    };
    steps_.push_back({"the statistics", Up<TStatisticsDialog>, [this, answer, how, close](QWidget* target) {
                          auto* dialog = static_cast<TStatisticsDialog*>(target);
                          if (answer <= 3 || !dialog->ClearButton()->isEnabled()) {
                              close(target);
                              return;
                          }
                          steps_.push_front({"the statistics after the question", Up<TStatisticsDialog>, close});
                          steps_.push_front({"the question before clearing", Up<QMessageBox>, [answer, how](QWidget* box) {
                                                 if (answer >= 7)
                                                     ClickOn(ButtonNamed(box, QStringLiteral("Löschen")));
                                                 else if (how == 0)
                                                     QTest::keyClick(box, Qt::Key_Escape);
                                                 else
                                                     ClickOn(ButtonNamed(box, QStringLiteral("Abbrechen")));
                                             }});
                          ClickOn(dialog->ClearButton());
                      }});
}

// Through the window a key goes as the platform hands one over: the window's
// shortcuts first, then the focused widget, whatever that is. Straight to the
// board it skips the focus, as a key sent to the widget does, but still meets
// the shortcuts on the way.
void Player::SendKey(Via via, const KeySpec& key)
{
    const auto code = static_cast<Qt::Key>(key.key);
    if (via == Via::Window) {
        Input([&] { QTest::keyClick(window_->windowHandle(), code, key.modifiers); });
        return;
    }
    Input([&] {
        QWidget* board = window_->boardView;
        if (qt_sendShortcutOverrideEvent(board, ++QTest::lastMouseTimestamp, code, key.modifiers))
            return;
        QKeyEvent press(QEvent::KeyPress, code, key.modifiers);
        QSpontaneKeyEvent::setSpontaneous(&press);
        QApplication::instance()->notify(board, &press);
        QKeyEvent release(QEvent::KeyRelease, code, key.modifiers);
        QSpontaneKeyEvent::setSpontaneous(&release);
        QApplication::instance()->notify(board, &release);
    });
}

// The free dominoes of the generated tiling: both cells free on the board.
std::vector<Player::Cells> Player::FreeTiles() const
{
    const TBoard& board = ShownBoard(*window_);
    const TBoard& solution = SolutionBoard(ShownGame(*window_).Puzzle());
    std::vector<Cells> fitting;
    for (int c = 1; c <= ShownPosition(*window_).Cols; ++c) {
        for (int r = 1; r <= ShownPosition(*window_).Rows; ++r) {
            const TCell& anchor = solution[std::size_t(c)][std::size_t(r)];
            if (anchor.DominoNo <= 0)
                continue;
            const int pc = anchor.Dir == 'H' ? c + 1 : c;
            const int pr = anchor.Dir == 'H' ? r : r + 1;
            if (!board[std::size_t(c)][std::size_t(r)].Occupied && !board[std::size_t(pc)][std::size_t(pr)].Occupied)
                fitting.push_back({c, r, pc, pr});
        }
    }
    return fitting;
}

// Lays one domino of the generated tiling by keys alone: to the board by the
// tab chain when the keys go through the window, the pick dropped if there
// is one, the cursor walked to one of the free dominoes nearest it, picked,
// and the arrow towards the other cell.
void Player::GuidedKeys(const Event& event)
{
    TMainWindow& w = *window_;
    const TBoardKeys& keys = BoardKeysOf(*window_);
    const Via path = event.via == Via::Window ? Via::Window : Via::Widget;
    if (path == Via::Window) {
        const KeySpec& step = KeyNamed(event.at.Fx < 700 ? "tab" : "shift+tab");
        // The chain has fewer stops than this; a chain that never reaches
        // the board leaves the keys to the widget it stopped at.
        for (int i = 0; i < 16 && !w.boardView->hasFocus(); ++i)
            SendKey(path, step);
    }
    if (keys.HasPick())
        SendKey(path, KeyNamed("escape"));
    std::vector<Cells> fitting = FreeTiles();
    if (fitting.empty()) {
        SendKey(path, KeyAt(KeyIndex(KeyRole::Arrow, event.at.C == 1 ? -1 : 1, 0)));
        return;
    }
    const auto distance = [&](const Cells& d) {
        return std::abs(d.c1 - keys.CursorCol()) + std::abs(d.r1 - keys.CursorRow());
    };
    std::stable_sort(fitting.begin(), fitting.end(), [&](const Cells& a, const Cells& b) { return distance(a) < distance(b); });
    Cells lay = fitting[static_cast<std::size_t>(event.which) % std::min<std::size_t>(3, fitting.size())];
    if (event.at.C == 1)
        lay = {lay.c2, lay.r2, lay.c1, lay.r1};
    // A cursor that does not go where its arrows send it is the judge's to
    // report; the walk only gives up.
    for (int guard = 0; guard < 2 * (MaxRows + 2) && (keys.CursorCol() != lay.c1 || keys.CursorRow() != lay.r1); ++guard) {
        const int dc = keys.CursorCol() < lay.c1 ? 1 : keys.CursorCol() > lay.c1 ? -1 : 0;
        const int dr = dc != 0 ? 0 : keys.CursorRow() < lay.r1 ? 1 : -1;
        SendKey(path, KeyAt(KeyIndex(KeyRole::Arrow, dc, dr)));
    }
    SendKey(path, KeyNamed(event.at.R == 1 ? "return" : "space"));
    SendKey(path, KeyAt(KeyIndex(KeyRole::Arrow, lay.c2 - lay.c1, lay.r2 - lay.r1)));
}

// Lays one domino of the generated tiling whose two cells are free, from
// its anchor or from its partner, with a few moves on the way.
void Player::GuidedDrag(const Event& event)
{
    TMainWindow& w = *window_;
    const std::vector<Cells> fitting = FreeTiles();
    const Qt::MouseButton button = QtButtons[static_cast<std::size_t>(event.button)];
    const Via path = event.via == Via::Window ? Via::Window : Via::Widget;
    if (fitting.empty()) {
        // A full board, or one the player has tiled otherwise: only a move.
        Mouse(path, w.boardView, QEvent::MouseMove, Qt::NoButton, PicturePoint({1, 1, event.at.Fx, event.at.Fy, false}));
        return;
    }
    Cells drag = fitting[static_cast<std::size_t>(event.which) % fitting.size()];
    if (event.at.C == 1)
        drag = {drag.c2, drag.r2, drag.c1, drag.r1};
    const QPoint from = PicturePoint({drag.c1, drag.r1, event.at.Fx, event.at.Fy, false});
    const QPoint to = PicturePoint({drag.c2, drag.r2, 999 - event.at.Fx, 999 - event.at.Fy, false});
    Mouse(path, w.boardView, QEvent::MouseButtonPress, button, from);
    const int moves = event.at.R;
    for (int i = 1; i <= moves; ++i)
        Mouse(path, w.boardView, QEvent::MouseMove, Qt::NoButton, from + (to - from) * i / (moves + 1));
    Mouse(path, w.boardView, QEvent::MouseButtonRelease, button, to);
}

} // namespace soak
