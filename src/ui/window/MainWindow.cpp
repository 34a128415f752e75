#include "ui/window/MainWindow.h"

#include <QAction>
#include <QCursor>
#include <QFont>
#include <QMenu>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>

#include "model/Code.h"
#include "platform/Color.h"
#include "platform/Dialogs.h"
#include "ui/access/Announcer.h"
#include "ui/access/BoardAccessible.h"
#include "ui/access/SpokenActions.h"
#include "ui/aids/EdgeMarksView.h"
#include "ui/aids/GameClock.h"
#include "ui/aids/LevelOffer.h"
#include "ui/aids/Hint.h"
#include "ui/aids/Results.h"
#include "ui/aids/StatisticsDialog.h"
#include "ui/aids/NumberHighlight.h"
#include "ui/input/BoardCursor.h"
#include "ui/input/BoardKeys.h"
#include "ui/input/UndoKeys.h"
#include "ui/lists/DominoListsView.h"
#include "ui/lists/ListEntries.h"
#include "ui/menu/CodeCommands.h"
#include "ui/menu/GameMenu.h"
#include "ui/text/DailyTexts.h"
#include "ui/text/RecordTexts.h"
#include "ui/text/WindowText.h"
#include "ui/window/ReadablePalette.h"

TMainWindow* TheMainWindow = nullptr;

namespace {
constexpr int ClientWidth = 900;
constexpr int ClientHeight = 598;
constexpr TColor PanelColor = 0xF0F0F0;
constexpr int ListItemHeight = 13;

// Layout fonts are given by their character height in pixels at 96 dpi.
QFont LayoutFont(const char* face, int pixels)
{
    QFont font(QString::fromLatin1(face));
    font.setPixelSize(pixels);
    return font;
}

void SetBackground(QWidget* widget, TColor color, QPalette::ColorRole role = QPalette::Window)
{
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
} // namespace

TMainWindow::TMainWindow(Random* random, QWidget* parent, Starter start)
    : TMainWindow(nullptr, random, parent, std::move(start))
{
}

TMainWindow::TMainWindow(TSession& session, QWidget* parent) : TMainWindow(&session, nullptr, parent, {}) {}

TMainWindow::TMainWindow(TSession* session, Random* random, QWidget* parent, Starter start)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          // Windows would give the fixed-size window a sizing frame and a
                          // greyed maximise button; other systems ignore this.
                          Qt::MSWindowsFixedSizeDialogHint),
      ownSession_(session ? nullptr
                          : std::make_unique<TSession>(random ? *random : static_cast<Random&>(Randomizer))),
      session_(session ? *session : *ownSession_), start_(std::move(start))
{
    // The handlers reach the window through TheMainWindow, from the very first one on.
    TheMainWindow = this;
    BuildLayout();
    // The window hears of every change in the first phase, so a new game's
    // picture and panel are shaped, and the lists show it, before any part is told.
    session_.Game().Listen(
        [this](const TGameChange& change) {
            if (change.Kind == TChange::Dealt)
                ShowNewGame();
        },
        false, TGame::TPhase::First);
    new TDominoListsView(session_.Game(), *availableList, *usedList, this);
    // A puzzle at a level that was not made ahead is looked for by the
    // session within the budget, with the busy cursor shown meanwhile.
    session_.SetDealBudget(WindowDealBudget);
    session_.WhenBusy([](bool busy) {
        if (busy)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QGuiApplication::restoreOverrideCursor();
    });

    // The game is saved before anyone hears of a change; the parts hear of it
    // in their phase: those with a state of their own (the cursor, the number
    // marks, the hint, the marks) before those that tell of it in words (the
    // screen reader's board, the sentences), the picture and the messages
    // last. The parts that watch the picture's events each take keys of
    // their own (S, H, the board's keys); of a right press, the keys must see
    // it before the mark takes it: Qt asks the filter installed last first,
    // so the keys are made after the marks.
    auto* cursor = new TBoardCursor(this);
    const TBoardGeometry& geometry = boardView->Geometry();
    auto* marks = new TNumberHighlight(session_.Game(), geometry, this);
    auto* hint = new TBoardHint(session_.Game(), *boardView, geometry, {controlPanel, QRect(136, 128, 113, 25), resetButton, levelGroup->Button(0)}, this);
    // "Menü" beside the caption "Spielfeldgröße", where the group leaves its
    // top row empty; in the tab chain after the board, before the first button.
    auto* menu = new TGameMenu(*this, {controlPanel, QRect(177, 11, 72, 22), boardView, newPuzzleButton}, this);
    new TEdgeMarksView(session_.Game(), *boardView, geometry, this);
    new TBoardKeys(session_.Game(), *boardView, geometry, *cursor, *marks, this);
    new TBoardAccessible(session_.Game(), *boardView, geometry, *cursor, *marks, *hint, {availableList, availableCaption, usedList, usedCaption}, this);
    AddUndoKeys(*this, session_.Game());
    auto* announcer = new TAnnouncer(*this);
    spoken_ = new TSpokenActions(session_.Game(), *boardView, *announcer, *cursor, *marks, this);
    new TCodeCommands({this, [this] { return PuzzleCode(); }, [this](const TCodeCheck& code) { StartFromCode(code); },
                       [this] {
                           const TSession::TChoice& chosen = session_.Chosen();
                           return std::pair{chosen.Rows - 4, LevelItem(chosen.Level)};
                       }},
                      *menu, *announcer, this);
    // The clock in the caption row of "Spielfeldgröße", between the caption
    // and "Menü", its text at the right ("Schwierigkeit" has no cell left for
    // it, and above or below the board the room changes with its size). It
    // fills its box with the panel's colour, so a style that draws the
    // group's top line through the caption row draws none through the time.
    // The results hear of a solve before the congratulation, which tells
    // them it was shown.
    Clock = new TGameClock(*this, *controlPanel, QRect(108, 11, 64, 22), session_.Clock(), session_.Game(), this);
    Clock->Label()->setAutoFillBackground(true);
    Results = new TResults(session_, *this, *announcer, this);
    // "Puzzle des Tages" before "Statistik", where its streak is; its key
    // works anywhere in the window, as the menu's other keys do.
    auto* daily = new QAction(DailyTexts::MenuItem(), this);
    daily->setObjectName(QStringLiteral("Daily"));
    daily->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    daily->setShortcutContext(Qt::WindowShortcut);
    addAction(daily);
    menu->Menu()->insertAction(menu->Help(), daily);
    connect(daily, &QAction::triggered, this, &TMainWindow::PlayTodaysPuzzle);
    auto* statistics = new QAction(RecordTexts::MenuItem(), menu->Menu());
    statistics->setObjectName(QStringLiteral("Statistics"));
    menu->Menu()->insertAction(menu->Help(), statistics);
    connect(statistics, &QAction::triggered, this, &TMainWindow::ShowStatistics);
    // The picture and the messages in the last phase, after every part has heard.
    session_.Game().Listen([this](const TGameChange& change) { ShowChange(change); }, true, TGame::TPhase::Last);
    StartFirstGame();
}

int TMainWindow::LevelItem(TLevel level)
{
    for (int i = 0; i < LevelItemCount; ++i)
        if (LevelOfItem(i) == level)
            return i;
    return 0;
}

void TMainWindow::ShowNewGame()
{
    // The picture a whole number of cells, the groups at the game's size and
    // level (a resumed or given game may have others), its rating beside them.
    const TPosition& position = session_.Game().Position();
    boardView->LayOut(position);
    syncing_ = true;
    sizeGroup->SetItemIndex(position.Rows - 4);
    // A size where the level chosen is not made changes the level too: shown,
    // not clicked.
    levelGroup->ShowItemIndex(LevelItem(session_.Game().Level()));
    syncing_ = false;
    OfferLevelsAt(*levelGroup, position.Rows);
    ShowRating(*ratingLabel, session_.Game().Rating());
}

void TMainWindow::ShowChange(const TGameChange& change)
{
    if (change.NotAvailable) {
        // Beside the board: the lay refused was where the player looks. The
        // drag's line goes once the box is closed.
        const QRect board(boardView->mapToGlobal(QPoint(0, 0)), boardView->size());
        ShowMessageBeside(WindowText::NoLongerAvailable(), board, {board});
        boardView->Show(change);
        return;
    }
    if (change.NoStep) {
        spoken_->SayNoStep(change.StepBack);
        return;
    }
    boardView->Show(change);
    // The picture first, then the congratulation: for the lay that finished
    // the board, and again for a board the player's own lay had finished.
    if ((change.Kind == TChange::Laid && change.Complete) ||
        ((change.Kind == TChange::TakenOff || change.Kind == TChange::Restored) && change.Finished))
        CongratulateIfSolved();
}

TMainWindow::~TMainWindow()
{
    // Before the game goes: the window's hiding would tell them of it.
    delete Results;
    delete Clock;
    if (TheMainWindow == this)
        TheMainWindow = nullptr;
}

void TMainWindow::BuildLayout()
{
    setWindowTitle(WindowText::Title());
    setFixedSize(ClientWidth, ClientHeight);
    SetBackground(this, FromQColor(QGuiApplication::palette().color(QPalette::Base)));
    UseReadablePalette(this, PanelColor);
    setFont(LayoutFont("MS Sans Serif", 11));

    boardView = new TBoardView(session_.Game(), this);
    boardView->setObjectName(QStringLiteral("boardView"));
    boardView->setGeometry(278, 48, 613, 529);

    controlPanel = new QWidget(this);
    controlPanel->setObjectName(QStringLiteral("controlPanel"));
    controlPanel->setGeometry(0, 0, 265, ClientHeight);
    SetBackground(controlPanel, PanelColor);
    controlPanel->setFont(LayoutFont("Verdana", 12));

    availableCaption = new QLabel(WindowText::AvailableCaption(), controlPanel);
    availableCaption->setObjectName(QStringLiteral("availableCaption"));
    availableCaption->setGeometry(16, 272, 97, 33);
    availableCaption->setWordWrap(true);
    availableCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    usedCaption = new QLabel(WindowText::UsedCaption(), controlPanel);
    usedCaption->setObjectName(QStringLiteral("usedCaption"));
    usedCaption->setGeometry(136, 272, 113, 41);
    usedCaption->setWordWrap(true);
    usedCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    newPuzzleButton = new QPushButton(WindowText::NewPuzzle(), controlPanel);
    newPuzzleButton->setObjectName(QStringLiteral("newPuzzleButton"));
    newPuzzleButton->setGeometry(16, 96, 113, 25);

    solutionButton = new QPushButton(WindowText::Solution(), controlPanel);
    solutionButton->setObjectName(QStringLiteral("solutionButton"));
    solutionButton->setGeometry(16, 128, 113, 25);

    sizeGroup = new TRadioGroup(WindowText::SizeCaption(),
                              {WindowText::SizeItem(5, 4), WindowText::SizeItem(6, 5), WindowText::SizeItem(7, 6),
                               WindowText::SizeItem(8, 7), WindowText::SizeItem(9, 8), WindowText::SizeItem(10, 9)},
                              3, controlPanel);
    sizeGroup->setObjectName(QStringLiteral("sizeGroup"));
    sizeGroup->setGeometry(16, 16, 233, 65);
    sizeGroup->SetItemIndex(1);

    resetButton = new QPushButton(WindowText::Reset(), controlPanel);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    resetButton->setGeometry(136, 96, 113, 25);

    availableList = new TListBox(controlPanel);
    availableList->setObjectName(QStringLiteral("availableList"));
    availableList->setGeometry(16, 320, 100, 260);
    availableList->setFrameShape(QFrame::NoFrame);
    SetBackground(availableList->viewport(), PanelColor, QPalette::Base);
    SetBackground(availableList, PanelColor, QPalette::Base);
    availableList->setFont(LayoutFont("Verdana", 11));
    availableList->ItemHeight = ListItemHeight;

    usedList = new TListBox(controlPanel);
    usedList->setObjectName(QStringLiteral("usedList"));
    usedList->setGeometry(136, 320, 100, 265);
    usedList->setFont(LayoutFont("Verdana", 11));
    usedList->ItemHeight = ListItemHeight;
    usedList->Sorted = true;

    // Below the buttons, where the lists gave up their first eight entries.
    levelGroup = new TRadioGroup(WindowText::LevelCaption(), LevelItems(), 2, controlPanel);
    levelGroup->setObjectName(QStringLiteral("levelGroup"));
    levelGroup->setGeometry(16, 161, 233, 81);
    levelGroup->SetItemIndex(0);

    ratingCaption = new QLabel(WindowText::ThisPuzzleCaption(), controlPanel);
    ratingCaption->setObjectName(QStringLiteral("ratingCaption"));
    ratingCaption->setGeometry(16, 248, 113, 17);

    ratingLabel = new QLabel(controlPanel);
    ratingLabel->setObjectName(QStringLiteral("ratingLabel"));
    // To the panel's edge: "mehrere Lösungen" fills the column's 113 pixels on
    // Linux and takes one more with Windows' font engine; the text stays where it was.
    ratingLabel->setGeometry(136, 248, 129, 17);
    ratingLabel->setAccessibleName(WindowText::ThisPuzzleName());

    // Tab order as laid out: the panel first, within it the buttons, the size and
    // the lists; then the board, for play by keys.
    setTabOrder(newPuzzleButton, solutionButton);
    setTabOrder(solutionButton, sizeGroup->Button(0));
    for (int i = 1; i < sizeGroup->ItemCount(); ++i)
        setTabOrder(sizeGroup->Button(i - 1), sizeGroup->Button(i));
    setTabOrder(sizeGroup->Button(sizeGroup->ItemCount() - 1), resetButton);
    setTabOrder(resetButton, levelGroup->Button(0));
    for (int i = 1; i < levelGroup->ItemCount(); ++i)
        setTabOrder(levelGroup->Button(i - 1), levelGroup->Button(i));
    setTabOrder(levelGroup->Button(levelGroup->ItemCount() - 1), availableList);
    setTabOrder(availableList, usedList);
    boardView->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(usedList, boardView);
    // The chain reaches the board through the window, so the board would come
    // first when the window opens: the first button keeps the opening focus.
    newPuzzleButton->setFocus(Qt::OtherFocusReason);

    connect(newPuzzleButton, &QPushButton::clicked, this, [this] { NewPuzzle(); });
    connect(solutionButton, &QPushButton::clicked, this, [this] { ShowSolution(); });
    connect(resetButton, &QPushButton::clicked, this, [this] { ResetBoard(); });
    sizeGroup->OnClick = [this] {
        if (!syncing_)
            SizeChosen();
    };
    levelGroup->OnClick = [this] {
        if (!syncing_)
            LevelChosen();
    };
    usedList->OnClick = [this] { UsedListClick(); };

    // Centred on the screen when first shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - ClientWidth) / 2, area.y() + (area.height() - ClientHeight) / 2);
    }
}

void TMainWindow::StartFirstGame()
{
    Randomizer.Randomize();
    // The picture's canvas made at its laid-out size, which every board is laid out in.
    boardView->Prepare();
    // A saved game comes back, else a new puzzle of the chosen size and level.
    session_.StartFirst(start_);
    if (session_.Game().Position().Rows == 0)
        ShowMessage(WindowText::DoesNotFit());
}

void TMainWindow::NewPuzzle()
{
    // Dealt, rated and started by the session at the chosen size and level,
    // as one change that the lists, the panel, the picture and every part hear of.
    if (!session_.NewGame())
        ShowMessage(WindowText::DoesNotFit());
}

void TMainWindow::SizeChosen()
{
    // The item clicked is the choice; the level chosen stays.
    if (!session_.Choose({sizeGroup->ItemIndex() + 4, session_.Chosen().Level}))
        ShowMessage(WindowText::DoesNotFit());
}

void TMainWindow::LevelChosen()
{
    if (!session_.Choose({session_.Chosen().Rows, LevelOfItem(levelGroup->ItemIndex())}))
        ShowMessage(WindowText::DoesNotFit());
}

void TMainWindow::ResetBoard()
{
    // Every domino and mark off the board, the set listed again.
    session_.Game().Reset();
}

void TMainWindow::ShowSolution()
{
    // The hidden tiling on the board, empty entries in the available list,
    // every label in the used list tagged with its anchor.
    session_.Game().ShowSolution();
}

void TMainWindow::PlaceBoard()
{
    const int W = TheMainWindow->Width();
    const int H = TheMainWindow->Height();
    boardView->SetLeft(controlPanel->width() + (W - controlPanel->width() - boardView->Width()) / 2);
    boardView->SetTop((H - boardView->Height() - 40) / 2);
}

void TMainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    resizedFor_ = OuterRect(*this).size();
    PlaceBoard();
}

void TMainWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A window manager that adds its frame changes the outer size without
    // resizing the client area; the picture is placed by the outer size.
    FitToFrame();
}

void TMainWindow::FitToFrame()
{
    const QSize outer = OuterRect(*this).size();
    if (outer != resizedFor_) {
        resizedFor_ = outer;
        PlaceBoard();
    }
}

void TMainWindow::BoardMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    boardView->MouseDown(Button, Shift, X, Y);
}

void TMainWindow::BoardMouseMove(TShiftState Shift, int X, int Y)
{
    boardView->MouseMove(Shift, X, Y);
}

void TMainWindow::BoardMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    boardView->MouseUp(Button, Shift, X, Y);
}

void TMainWindow::CongratulateIfSolved()
{
    if (!session_.Game().Complete())
        return;
    ShowMessage(WindowText::Congratulations());
    Results->Congratulated();
}

void TMainWindow::ShowStatistics()
{
    ::ShowStatistics(*Results, *this);
}

void TMainWindow::SetTimeSource(TTimeSource now)
{
    Clock->SetTimeSource(std::move(now));
}

void TMainWindow::UsedListClick()
{
    const int selected = usedList->ItemIndex();
    if (selected < 0)
        return;
    const int tag = usedList->Tag(selected);
    const std::int32_t rows = session_.Game().Position().Rows;
    session_.Game().TakeOff({TagColumn(rows, tag), TagRow(rows, tag)});
}

void TMainWindow::StartFromCode(const TCodeCheck& code)
{
    session_.StartFromCode(code);
}

std::string TMainWindow::PuzzleCode() const
{
    return session_.PuzzleCode();
}
