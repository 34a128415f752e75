#include "SoakRules.h"
#include "model/LevelsAtSize.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QComboBox>
#include <QDate>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QListWidget>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

#include "AllCompletions.h"
#include "MessageRecorder.h"
#include "SoakCodes.h"
#include "SoakGenerated.h"
#include "BoardParts.h"
#include "ShownGame.h"
#include "SolutionBoard.h"
#include "ui/lists/ListEntries.h"
#include "data/DailyArchive.h"
#include "model/Generate.h"
#include "model/History.h"
#include "model/Labels.h"
#include "model/Solver.h"
#include "platform/Pointer.h"
#include "ui/access/Announcer.h"
#include "ui/input/BoardKeys.h"
#include "ui/aids/EdgeMarksView.h"
#include "ui/text/DailyTexts.h"
#include "ui/text/HelpText.h"
#include "ui/aids/Hint.h"
#include "ui/aids/NumberHighlight.h"
#include "ui/aids/Results.h"
#include "ui/aids/StatisticsDialog.h"
#include "ui/access/SpokenActions.h"
#include "ui/menu/CodeCommands.h"
#include "ui/menu/CodeDialog.h"
#include "ui/menu/GameMenu.h"
#include "ui/print/PrintDialog.h"
#include "ui/window/MainWindow.h"

namespace soak {
namespace {

const QString Congratulation = QStringLiteral("Gratulation! Das Puzzle wurde korrekt gelöst!");
const QString NotAvailable = QStringLiteral("Dieser Domino-Stein ist nicht mehr verfügbar");
const QString Blank = QString::fromStdString(BlankEntry);

// A board copied out flat, cells column after column, as the window holds it.
struct Grid {
    int width = 0;       // columns
    int height = 0;      // cells per column
    bool regular = true; // every column has the same number of cells
    std::vector<TCell> cells;
    TCell& at(int c, int r) { return cells[std::size_t(c * height + r)]; }
    const TCell& at(int c, int r) const { return cells[std::size_t(c * height + r)]; }
    friend bool operator==(const Grid&, const Grid&) = default;
};

Grid Flat(const TBoard& board)
{
    Grid grid;
    grid.width = int(board.size());
    grid.height = board.empty() ? 0 : int(board[0].size());
    grid.cells.reserve(std::size_t(grid.width * grid.height));
    for (const auto& column : board) {
        grid.regular = grid.regular && int(column.size()) == grid.height;
        if (grid.regular)
            grid.cells.insert(grid.cells.end(), column.begin(), column.end());
    }
    return grid;
}

// A "no domino" mark: its left or upper cell first, then the other.
using Edge = std::array<int, 4>;

Edge EdgeOf(int c1, int r1, int c2, int r2)
{
    return c2 < c1 || r2 < r1 ? Edge{c2, r2, c1, r1} : Edge{c1, r1, c2, r2};
}

// Everything of the game that a rule looks at, copied out of the window.
// Texts stay QStrings: copying them shares, which keeps a copy cheap enough
// to take around every handler call.
struct State {
    int itemIndex = 0;
    // The difficulty chosen and the rating the panel shows.
    int levelIndex = 0;
    QString rating;
    int cols = 0;
    int rows = 0;
    int cellSize = 0;
    int halfCell = 0;
    TPoint imageSize;
    TPoint picture;
    TPoint canvas;
    TColor back = 0;
    Grid board;
    Grid solution;
    std::vector<TDomino> dominoes;
    int placed = 0;
    int dragCol = 0;
    int dragRow = 0;
    TPoint dragFrom;
    TPoint dragTo;
    std::vector<QString> avail;
    std::vector<QString> used;
    std::vector<int> usedTags;
    int selectedUsed = -1;
    QStringList messages;
    // The keyboard's part: the cursor and the picked first cell (0, 0 when
    // none) are game state for the rules; whether the board has the focus and
    // shows the cursor is the focus chain's, judged by the invariants.
    int cursorCol = 0;
    int cursorRow = 0;
    int pickCol = 0;
    int pickRow = 0;
    bool boardFocus = false;
    bool cursorShown = false;
    // The numbers marked, by mark (the ring's, the square's); 0 is none.
    // Not game state, but every handler must leave them as its rule says.
    std::array<int, 2> marks{0, 0};
    // The "no domino" marks, sorted, and the board size they were made for:
    // game state, undone and redone with the rest.
    std::vector<Edge> edges;
    int edgeCols = 0;
    int edgeRows = 0;
    // The cells the hint outlines; gone with any change of the game.
    std::vector<TCellAt> hinted;
    // The cells the hint frames as its reason and those beside a mark it
    // proposes: where its overlay may draw beyond the outline (not judged as
    // state: setting a proposed mark keeps the others).
    std::vector<TCellAt> reasoned;
};

std::vector<QString> Entries(const QListWidget& list)
{
    std::vector<QString> texts;
    texts.reserve(std::size_t(list.count()));
    for (int i = 0; i < list.count(); ++i)
        texts.push_back(list.item(i)->text());
    return texts;
}

State Capture(TMainWindow& w, const MessageRecorder& recorder)
{
    State s;
    s.itemIndex = w.sizeGroup->ItemIndex();
    s.levelIndex = w.levelGroup->ItemIndex();
    s.rating = w.ratingLabel->text();
    s.cols = ShownPosition(w).Cols;
    s.rows = ShownPosition(w).Rows;
    s.cellSize = w.CellLayout().CellSize;
    s.halfCell = w.CellLayout().HalfCell;
    s.imageSize = w.LaidOutFrom();
    s.picture = {w.boardView->Width(), w.boardView->Height()};
    if (w.boardView->HasCanvas())
        s.canvas = {w.boardView->Canvas().Width(), w.boardView->Canvas().Height()};
    s.back = BoardBackground;
    s.board = Flat(ShownBoard(w));
    s.solution = Flat(SolutionBoard(ShownGame(w).Puzzle()));
    s.dominoes = ShownGame(w).Set();
    s.placed = ShownGame(w).Placed();
    s.dragCol = w.Drag().Col;
    s.dragRow = w.Drag().Row;
    s.dragFrom = w.Drag().From;
    s.dragTo = w.Drag().To;
    s.avail = Entries(*w.availableList);
    s.used = Entries(*w.usedList);
    s.usedTags.reserve(s.used.size());
    for (int i = 0; i < w.usedList->Count(); ++i)
        s.usedTags.push_back(w.usedList->Tag(i));
    s.selectedUsed = w.usedList->ItemIndex();
    s.messages = recorder.Texts;
    const TBoardKeys& keys = BoardKeysOf(w);
    s.cursorCol = keys.CursorCol();
    s.cursorRow = keys.CursorRow();
    s.pickCol = keys.PickCol();
    s.pickRow = keys.PickRow();
    s.boardFocus = w.boardView->hasFocus();
    s.cursorShown = keys.CursorShown();
    s.marks = {NumberMarksOf(w).Marked(1), NumberMarksOf(w).Marked(2)};
    const TEdgeMarks& edges = ShownPosition(w).EdgeMarks;
    s.edgeCols = edges.Cols();
    s.edgeRows = edges.Rows();
    for (const auto& [a, b] : edges.All())
        s.edges.push_back(EdgeOf(a.Col, a.Row, b.Col, b.Row));
    std::sort(s.edges.begin(), s.edges.end());
    if (const TBoardHint* hint = HintOf(w)) {
        s.hinted = hint->Hinted();
        s.reasoned = hint->Proof();
        for (const TPlacement& mark : hint->Proposed())
            s.reasoned.insert(s.reasoned.end(), {mark.Anchor, mark.Partner});
        // An assumption's chain numbers its cells in the order it is read.
        for (const TNumberedCell& numbered : hint->Numbered())
            s.reasoned.push_back(numbered.Cell);
    }
    return s;
}

// What the picture draws over the canvas when it paints: the bounding box of
// its overlay, empty when it draws nothing.
QRect OverlayDrawn(TMainWindow& w)
{
    QPicture recording;
    QPainter painter(&recording);
    w.boardView->PaintOverlays(painter);
    painter.end();
    return recording.boundingRect();
}

int SetSize(int rows) { return rows * (rows + 1) / 2; }

// The set for a board of `rows` rows, larger value first, in ascending order.
std::vector<TDomino> SortedSet(int rows)
{
    std::vector<TDomino> set;
    for (int a = 1; a <= rows; ++a)
        for (int b = 1; b <= a; ++b)
            set.push_back({a, b});
    return set;
}

// The label of a domino with values a and b, as the lists show it.
QString Label(int a, int b)
{
    static const auto table = [] {
        std::vector<QString> labels(16 * 16);
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 16; ++y)
                labels[std::size_t(x * 16 + y)] = QString::fromStdString(DominoLabel(x, y));
        return labels;
    }();
    if (a >= 0 && a < 16 && b >= 0 && b < 16)
        return table[std::size_t(a * 16 + b)];
    return QString::fromStdString(DominoLabel(a, b));
}

// The labels of the sorted set, as a fresh available list holds them.
const std::vector<QString>& SetLabels(int rows)
{
    static const auto table = [] {
        std::vector<std::vector<QString>> labels(std::size_t(MaxRows + 1));
        for (int n = 0; n <= MaxRows; ++n)
            for (const TDomino& domino : SortedSet(n))
                labels[std::size_t(n)].push_back(Label(domino.A, domino.B));
        return labels;
    }();
    static const std::vector<QString> none;
    return rows >= 0 && rows <= MaxRows ? table[std::size_t(rows)] : none;
}

int IndexOf(const std::vector<QString>& texts, const QString& text)
{
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? -1 : int(found - texts.begin());
}

bool Playing(const State& s, int c, int r) { return c >= 1 && c <= s.cols && r >= 1 && r <= s.rows; }

std::string Str(const QString& text) { return text.toStdString(); }

std::string Describe(const TCell& cell)
{
    return "{occupied " + std::to_string(cell.Occupied) + ", no " + std::to_string(cell.DominoNo) + ", dir '" +
           std::string(1, cell.Dir) + "', value " + std::to_string(cell.Value) + ", colour " + std::to_string(cell.Color) + ", halves " +
           std::to_string(cell.Half1) + "/" + std::to_string(cell.Half2) + "}";
}

std::string Describe(const TPoint& point) { return "(" + std::to_string(point.X) + "," + std::to_string(point.Y) + ")"; }

std::string Describe(const std::vector<Edge>& edges)
{
    std::string out;
    for (const Edge& edge : edges)
        out += (out.empty() ? "" : " ") + CellName(edge[0], edge[1]) + "|" + CellName(edge[2], edge[3]);
    return "[" + out + "]";
}

std::string Describe(const std::vector<TCellAt>& cells)
{
    std::string out;
    for (const TCellAt cell : cells)
        out += (out.empty() ? "" : " ") + CellName(cell.Col, cell.Row);
    return "[" + out + "]";
}

template <class Texts>
std::string Describe(const Texts& texts)
{
    std::string out = "[";
    for (const QString& text : texts)
        out += (out.size() > 1 ? "|" : "") + Str(text);
    return out + "]";
}

// A domino on the board, found from its anchor.
struct Laid {
    int c, r, pc, pr;
    QString label;
};

// Only meaningful once "dominoes" holds.
std::vector<Laid> DominoesOn(const State& s)
{
    std::vector<Laid> laid;
    for (int c = 1; c <= s.cols; ++c) {
        for (int r = 1; r <= s.rows; ++r) {
            const TCell& cell = s.board.at(c, r);
            if (cell.Occupied && cell.DominoNo > 0)
                laid.push_back({c, r, cell.Dir == 'H' ? c + 1 : c, cell.Dir == 'H' ? r : r + 1, Label(cell.Half1, cell.Half2)});
        }
    }
    return laid;
}

// ---------------------------------------------------------------------------
// The invariants. Each is stated here once and returns what is wrong, or
// nothing. They run in the order of the table after every input and stop at
// the first that fails, so a later one may rely on the earlier ones.

// What the checker saw of the input that left the state, beside the game.
struct InputFacts {
    bool keys = false; // a key went to a widget or a shortcut
    int warps = 0;     // pointer moves the game asked for
    QPoint pointerBefore;
    QPoint pointerAfter;
    QRect overlay; // what the picture draws over its canvas
    bool shown = true;    // the window is shown
    bool quit = false;    // "Beenden" ran, in this input or one of this event before
    QString recordPath;   // where the results go
};

struct Facts {
    const State& s;
    int placedOffset; // Placed minus the dominoes on the board, as the last command left it
    const InputFacts& input;
    std::vector<Laid> laid = {};
};

struct Invariant {
    InvariantInfo info;
    std::string (*check)(Facts&);
};

std::string Shape(Facts& f)
{
    const State& s = f.s;
    if (s.cols != s.itemIndex + 5 || s.rows != s.itemIndex + 4)
        return "board " + std::to_string(s.cols) + " x " + std::to_string(s.rows) + " for item " + std::to_string(s.itemIndex);
    for (const Grid* board : {&s.board, &s.solution})
        if (!board->regular || board->width != s.cols + 2 || board->height != s.rows + 2)
            return "a board of " + std::to_string(board->width) + " columns of " + std::to_string(board->height) + " cells" +
                   (board->regular ? "" : " and more");
    if (s.dominoes.size() != std::size_t(s.cols * s.rows / 2))
        return "the set has " + std::to_string(s.dominoes.size()) + " dominoes";
    return {};
}

std::string Geometry(Facts& f)
{
    const State& s = f.s;
    if (s.imageSize != TPoint{613, 529})
        return "laid-out picture size " + Describe(s.imageSize);
    const int cellSize = std::min(s.imageSize.X / s.cols, s.imageSize.Y / s.rows);
    if (s.cellSize != cellSize || s.halfCell != cellSize / 2)
        return "CellSize " + std::to_string(s.cellSize) + ", HalfCell " + std::to_string(s.halfCell) + ", expected " +
               std::to_string(cellSize);
    if (s.picture != TPoint{s.cols * cellSize, s.rows * cellSize})
        return "picture " + Describe(s.picture);
    if (s.canvas != s.imageSize)
        return "canvas " + Describe(s.canvas);
    return {};
}

std::string Border(Facts& f)
{
    const State& s = f.s;
    for (const Grid* board : {&s.board, &s.solution})
        for (int c = 0; c <= s.cols + 1; ++c)
            for (int r = 0; r <= s.rows + 1; ++r)
                if (!Playing(s, c, r) && !board->at(c, r).Occupied)
                    return std::string(board == &s.board ? "Board" : "Solution") + " border cell " + CellName(c, r) + " is free";
    return {};
}

std::string WellFormed(Facts& f)
{
    const State& s = f.s;
    for (int c = 1; c <= s.cols; ++c) {
        for (int r = 1; r <= s.rows; ++r) {
            const TCell& cell = s.board.at(c, r);
            const auto name = [&] { return CellName(c, r) + " " + Describe(cell); };
            if (!cell.Occupied) {
                if (cell.DominoNo != 0)
                    return "free cell " + name() + " carries a number";
                continue;
            }
            if (cell.Dir != 'H' && cell.Dir != 'V')
                return "covered cell " + name() + " has no direction";
            const bool horizontal = cell.Dir == 'H';
            if (cell.DominoNo > 0) {
                const int pc = horizontal ? c + 1 : c;
                const int pr = horizontal ? r : r + 1;
                if (!Playing(s, pc, pr))
                    return "anchor " + name() + " points off the board";
                const TCell& partner = s.board.at(pc, pr);
                if (!partner.Occupied || partner.DominoNo != 0 || partner.Dir != cell.Dir)
                    return "anchor " + name() + " has partner " + Describe(partner);
            } else if (cell.DominoNo == 0) {
                const int ac = horizontal ? c - 1 : c;
                const int ar = horizontal ? r : r - 1;
                if (!Playing(s, ac, ar))
                    return "partner " + name() + " has its anchor off the board";
                const TCell& anchor = s.board.at(ac, ar);
                if (!anchor.Occupied || anchor.DominoNo <= 0 || anchor.Dir != cell.Dir)
                    return "partner " + name() + " has anchor " + Describe(anchor);
            } else {
                return "cell " + name() + " has a negative number";
            }
        }
    }
    f.laid = DominoesOn(s);
    return {};
}

std::string Numbers(Facts& f)
{
    const State& s = f.s;
    for (int c = 1; c <= s.cols; ++c)
        for (int r = 1; r <= s.rows; ++r)
            if (s.board.at(c, r).Value != s.solution.at(c, r).Value)
                return "cell " + CellName(c, r) + " shows " + std::to_string(s.board.at(c, r).Value) + ", the puzzle has " +
                       std::to_string(s.solution.at(c, r).Value);
    return {};
}

std::string Halves(Facts& f)
{
    for (const Laid& d : f.laid) {
        const TCell& anchor = f.s.board.at(d.c, d.r);
        const TCell& partner = f.s.board.at(d.pc, d.pr);
        if (anchor.Half1 != anchor.Value || anchor.Half2 != partner.Value)
            return "anchor " + CellName(d.c, d.r) + " holds " + std::to_string(anchor.Half1) + "/" +
                   std::to_string(anchor.Half2) + " over " + std::to_string(anchor.Value) + "/" + std::to_string(partner.Value);
    }
    return {};
}

std::string Colours(Facts& f)
{
    const State& s = f.s;
    for (int c = 1; c <= s.cols; ++c)
        for (int r = 1; r <= s.rows; ++r)
            if (!s.board.at(c, r).Occupied && s.board.at(c, r).Color != s.back)
                return "free cell " + CellName(c, r) + " is coloured " + std::to_string(s.board.at(c, r).Color);
    for (const Laid& d : f.laid) {
        const TColor colour = s.board.at(d.c, d.r).Color;
        bool inRange = (colour >> 24) == 0;
        for (int shift = 0; shift < 24; shift += 8)
            inRange = inRange && ((colour >> shift) & 0xFFu) >= 0x40 && ((colour >> shift) & 0xFFu) <= 0xE3;
        if (!inRange || s.board.at(d.pc, d.pr).Color != colour)
            return "domino at " + CellName(d.c, d.r) + " has colours " + std::to_string(colour) + " and " +
                   std::to_string(s.board.at(d.pc, d.pr).Color);
    }
    return {};
}

std::string Set(Facts& f)
{
    static const auto sets = [] {
        std::vector<std::vector<TDomino>> all;
        for (int n = 0; n <= MaxRows; ++n)
            all.push_back(SortedSet(n));
        return all;
    }();
    if (f.s.rows < 0 || f.s.rows > MaxRows || f.s.dominoes != sets[std::size_t(f.s.rows)])
        return "the set is not the sorted set of 1.." + std::to_string(f.s.rows);
    return {};
}

std::string Available(Facts& f)
{
    const std::vector<QString>& labels = SetLabels(f.s.rows);
    const std::vector<QString>& avail = f.s.avail;
    if (avail.size() != labels.size())
        return std::to_string(avail.size()) + " entries: " + Describe(avail);
    for (std::size_t k = 0; k < labels.size(); ++k)
        if (avail[k] != labels[k] && avail[k] != Blank && !avail[k].isEmpty())
            return "entry " + std::to_string(k) + " is '" + Str(avail[k]) + "': " + Describe(avail);
    return {};
}

std::string Used(Facts& f)
{
    const State& s = f.s;
    for (std::size_t i = 0; i < s.used.size(); ++i) {
        if (i > 0 && !(s.used[i - 1] < s.used[i]))
            return "out of order at entry " + std::to_string(i) + ": " + Describe(s.used);
        const auto domino = std::find_if(f.laid.begin(), f.laid.end(), [&](const Laid& d) { return d.label == s.used[i]; });
        if (domino == f.laid.end())
            return "entry '" + Str(s.used[i]) + "' is on no domino of the board";
        if (s.usedTags[i] != ListTag(s.rows, domino->c, domino->r))
            return "entry '" + Str(s.used[i]) + "' has tag " + std::to_string(s.usedTags[i]) + ", its anchor is " +
                   CellName(domino->c, domino->r);
    }
    return {};
}

std::string Accounting(Facts& f)
{
    const State& s = f.s;
    const std::vector<QString>& labels = SetLabels(s.rows);
    std::vector<int> onBoard(labels.size(), 0);
    for (const Laid& d : f.laid) {
        const int k = IndexOf(labels, d.label);
        if (k < 0)
            return "domino '" + Str(d.label) + "' at " + CellName(d.c, d.r) + " is not of the set";
        if (s.board.at(d.c, d.r).DominoNo != k + 1)
            return "domino '" + Str(d.label) + "' at " + CellName(d.c, d.r) + " has number " +
                   std::to_string(s.board.at(d.c, d.r).DominoNo) + ", its entry is " + std::to_string(k);
        ++onBoard[std::size_t(k)];
    }
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const auto inUsed = std::count(s.used.begin(), s.used.end(), labels[k]);
        const bool available = s.avail[k] == labels[k];
        if (onBoard[k] > 1 || inUsed != onBoard[k] || available != (onBoard[k] == 0))
            return "'" + Str(labels[k]) + "' lies " + std::to_string(onBoard[k]) + " times on the board, is " +
                   std::to_string(inUsed) + " times used and " + (available ? "" : "not ") + "available";
    }
    return {};
}

std::string Placed(Facts& f)
{
    const int onBoard = int(f.laid.size());
    if (f.s.placed - onBoard != f.placedOffset)
        return "Placed " + std::to_string(f.s.placed) + " with " + std::to_string(onBoard) + " dominoes on the board, expected " +
               std::to_string(onBoard + f.placedOffset);
    return {};
}

std::string Cursor(Facts& f)
{
    const State& s = f.s;
    if (!Playing(s, s.cursorCol, s.cursorRow))
        return "cursor at " + CellName(s.cursorCol, s.cursorRow) + " on a board of " + std::to_string(s.cols) + " x " +
               std::to_string(s.rows);
    return {};
}

std::string Pick(Facts& f)
{
    const State& s = f.s;
    if (s.pickCol == 0 && s.pickRow == 0)
        return {};
    if (!Playing(s, s.pickCol, s.pickRow))
        return "pick at " + CellName(s.pickCol, s.pickRow) + " on a board of " + std::to_string(s.cols) + " x " +
               std::to_string(s.rows);
    if (s.board.at(s.pickCol, s.pickRow).Occupied)
        return "pick at " + CellName(s.pickCol, s.pickRow) + ", a covered cell";
    return {};
}

std::string Shown(Facts& f)
{
    const State& s = f.s;
    const QRect& drawn = f.input.overlay;
    const auto box = [](const QRect& r) {
        return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height()) + ")";
    };
    if (s.cursorShown && !s.boardFocus)
        return "the cursor counts as shown while the board lacks the focus";
    const auto cell = [&](int c, int r) {
        return QRect((c - 1) * s.cellSize, (r - 1) * s.cellSize, s.cellSize, s.cellSize);
    };
    // The number marks show whatever has the focus, on the cells of their numbers.
    QRect marked;
    if (s.marks[0] != 0 || s.marks[1] != 0)
        for (int c = 1; c <= s.cols; ++c)
            for (int r = 1; r <= s.rows; ++r)
                if (const int value = s.board.at(c, r).Value; value != 0 && (value == s.marks[0] || value == s.marks[1]))
                    marked |= cell(c, r);
    // The hint's outline lies astride its cells' edges, inside the picture;
    // an edge mark's bar lies across the edge, over its two cells.
    QRect outlined;
    if (!s.hinted.empty() && std::all_of(s.hinted.begin(), s.hinted.end(), [&](TCellAt at) { return Playing(s, at.Col, at.Row); })) {
        for (const TCellAt at : s.hinted)
            outlined |= cell(at.Col, at.Row);
        outlined = outlined.adjusted(-3, -3, 3, 3) & QRect(0, 0, s.picture.X, s.picture.Y);
    }
    QRect bars;
    for (const Edge& edge : s.edges)
        if (Playing(s, edge[0], edge[1]) && Playing(s, edge[2], edge[3]))
            bars |= cell(edge[0], edge[1]) | cell(edge[2], edge[3]);
    for (const TCellAt at : s.reasoned)
        if (Playing(s, at.Col, at.Row))
            bars |= cell(at.Col, at.Row);
    marked |= outlined | bars;
    if (!s.cursorShown) {
        if (!marked.contains(drawn) && !drawn.isEmpty())
            return std::string("the picture draws ") + box(drawn) + " over its canvas with the cursor hidden" +
                   (s.boardFocus ? "" : " and the focus elsewhere") +
                   (marked.isEmpty() ? std::string() : ", the marked cells lie in " + box(marked));
        return {};
    }
    const QRect cursor = cell(s.cursorCol, s.cursorRow);
    const QRect allowed = (s.pickCol > 0 ? cursor | cell(s.pickCol, s.pickRow) : cursor) | marked;
    if (!allowed.contains(drawn) || !drawn.intersects(cursor))
        return "the overlay covers " + box(drawn) + ", the cursor's cell is " + box(cursor) +
               (s.pickCol > 0 ? " and the pick's " + box(cell(s.pickCol, s.pickRow)) : std::string());
    return {};
}

std::string Pointer(Facts& f)
{
    const InputFacts& in = f.input;
    if (in.keys && in.warps > 0)
        return "a key input sent the pointer somewhere " + std::to_string(in.warps) + " times";
    if (in.keys && in.pointerBefore != in.pointerAfter)
        return "a key input moved the pointer from (" + std::to_string(in.pointerBefore.x()) + "," +
               std::to_string(in.pointerBefore.y()) + ") to (" + std::to_string(in.pointerAfter.x()) + "," +
               std::to_string(in.pointerAfter.y()) + ")";
    return {};
}

std::string EdgeMarksOn(Facts& f)
{
    const State& s = f.s;
    if (s.edgeCols != s.cols || s.edgeRows != s.rows)
        return "the marks are made for a board of " + std::to_string(s.edgeCols) + " x " + std::to_string(s.edgeRows);
    for (const Edge& edge : s.edges) {
        const std::string name = CellName(edge[0], edge[1]) + "|" + CellName(edge[2], edge[3]);
        if (!Playing(s, edge[0], edge[1]) || !Playing(s, edge[2], edge[3]) ||
            std::abs(edge[0] - edge[2]) + std::abs(edge[1] - edge[3]) != 1)
            return "a mark on " + name + ", no edge between two playing cells";
        if (s.board.at(edge[0], edge[1]).Occupied || s.board.at(edge[2], edge[3]).Occupied)
            return "a mark on " + name + " beside a covered cell";
    }
    return {};
}

std::string HintOutline(Facts& f)
{
    const State& s = f.s;
    if (s.hinted.size() > 2)
        return std::to_string(s.hinted.size()) + " cells outlined";
    for (const TCellAt at : s.hinted)
        if (!Playing(s, at.Col, at.Row))
            return "outlined cell " + CellName(at.Col, at.Row) + " is no playing cell";
    if (s.hinted.size() == 2 &&
        std::abs(s.hinted[0].Col - s.hinted[1].Col) + std::abs(s.hinted[0].Row - s.hinted[1].Row) != 1)
        return "outlined cells " + CellName(s.hinted[0].Col, s.hinted[0].Row) + " and " +
               CellName(s.hinted[1].Col, s.hinted[1].Row) + " are no neighbours";
    return {};
}

std::string Marks(Facts& f)
{
    const State& s = f.s;
    for (const int mark : s.marks)
        if (mark != 0 && (mark < 1 || mark > s.rows))
            return "number " + std::to_string(mark) + " is marked on a board of numbers 1.." + std::to_string(s.rows);
    if (s.marks[0] != 0 && s.marks[0] == s.marks[1])
        return "number " + std::to_string(s.marks[0]) + " has both marks";
    return {};
}

// The window stays until "Beenden" closes it.
std::string Window(Facts& f)
{
    if (!f.input.shown && !f.input.quit)
        return "the window closed, and no \"Beenden\" ran";
    return {};
}

// Where the game keeps what it writes: the run's own folder, never a player's.
QString DataFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    return xdg.isEmpty() ? QString() : QDir::cleanPath(xdg) + QLatin1Char('/');
}

std::string Private(const QString& path)
{
    const QString folder = DataFolder();
    if (folder.isEmpty())
        return "the soak runs without a data folder of its own (XDG_DATA_HOME), and " + Str(path) + " may be a player's";
    if (!QDir::cleanPath(path).startsWith(folder))
        return Str(path) + " lies outside the run's data folder " + Str(folder);
    return {};
}

std::string DataFolderOf(Facts& f) { return Private(f.input.recordPath); }

const std::vector<Invariant>& Table()
{
    static const std::vector<Invariant> table{
        {{"shape", "Board and Solution are shaped together and only for the selected size: Cols = Rows + 1 = item + 5, "
                   "Cols + 2 columns of Rows + 2 cells, a set of Cols x Rows / 2 dominoes"},
         Shape},
        {{"geometry", "every puzzle is laid out from the picture's laid-out 613 x 529: CellSize and HalfCell, the picture "
                      "shrunk to whole cells, the canvas never resized"},
         Geometry},
        {{"border", "the border ring of both boards is always occupied, so a look at a neighbour finds the edge"}, Border},
        {{"dominoes", "every covered playing cell belongs to exactly one well-formed domino: an anchor (DominoNo > 0) left of "
                      "or above its partner (DominoNo 0), both inside the board with the same Dir; a free cell has DominoNo 0"},
         WellFormed},
        {{"numbers", "play never changes the numbers: each playing cell of Board shows the number of that cell of Solution"},
         Numbers},
        {{"halves", "an anchor holds its own number in Half1 and its partner's in Half2; the label that goes back to the "
                    "list when the domino is taken off is made from them"},
         Halves},
        {{"colours", "a free cell lies on the background; both cells of a domino share one colour of its own, each byte in "
                     "0x40..0xE3, so it never equals the background that marks a domino not yet coloured"},
         Colours},
        {{"set", "Dominoes holds the whole set for Rows, larger value first and sorted, as the lists are made from it"}, Set},
        {{"available", "the available list always has N entries, entry k only ever the k-th label of the sorted set or a blank"},
         Available},
        {{"used", "the used list is in ascending byte order; every entry is the label of a domino on the board, and its tag "
                  "names that domino's anchor, which a click on it takes off"},
         Used},
        {{"accounting", "every domino of the set is in exactly one place: available, or once on the board with one used-list "
                        "entry; an anchor's DominoNo - 1 is the entry its label goes back to"},
         Accounting},
        {{"placed", "Placed goes up with each placement and down with each removal: Placed minus the dominoes on the board "
                    "stays 0 (the solution command counts the whole set as placed)"},
         Placed},
        {{"cursor", "the keyboard cursor is always on a playing cell of the current board"}, Cursor},
        {{"pick", "a picked first cell is a free playing cell of the current board, or there is none"}, Pick},
        {{"shown", "the cursor is shown only while the board has the focus; what is drawn over the canvas lies on the "
                   "cells of the marked numbers, within the hint's outline and on the two cells of each edge mark, and "
                   "while the cursor shows also on the cursor's cell and the picked one"},
         Shown},
        {{"pointer", "keys never move the mouse pointer: no input made of keys asks for a pointer move or moves it"}, Pointer},
        {{"marks", "at most two numbers are marked, each one of 1..Rows of the current board, never one number twice"}, Marks},
        {{"edge-marks", "a \"no domino\" mark only ever lies on the edge between two free neighbouring playing cells of the "
                        "current board, and the marks are made for its size"},
         EdgeMarksOn},
        {{"hint", "the hint outlines at most two playing cells of the current board, two only when they are neighbours"},
         HintOutline},
        {{"window", "the window stays shown until \"Beenden\" or Ctrl+Q closes it"}, Window},
        {{"data-folder", "the record of results lies in the run's own data folder (XDG_DATA_HOME), never in a player's; "
                         "so do the sheets the soak prints"},
         DataFolderOf},
    };
    return table;
}

// ---------------------------------------------------------------------------
// What each handler must do, as a model that computes the state it leaves
// from the state it found. The colour a domino gets is the renderer's random
// choice, so the model names the cells whose colour it leaves open; the
// "colours" invariant judges those.

struct Expected {
    State state;
    std::vector<std::pair<int, int>> freshColours;
};

// Every change to the game (a domino laid or taken off, a reset, the
// solution, a new puzzle, an undo or redo that takes a step) drops a keyboard
// pick. The judge's history records the state each change leaves behind when
// the change is judged.
void GameChange(State& e)
{
    e.pickCol = 0;
    e.pickRow = 0;
    e.hinted.clear();
}

void ToggleEdge(State& e, const Edge& edge)
{
    const auto at = std::lower_bound(e.edges.begin(), e.edges.end(), edge);
    if (at != e.edges.end() && *at == edge)
        e.edges.erase(at);
    else
        e.edges.insert(at, edge);
}

// A domino laid on a cell makes the marks on its sides moot.
void ClearEdgesAround(State& e, int c, int r)
{
    std::erase_if(e.edges, [c, r](const Edge& edge) { return (edge[0] == c && edge[1] == r) || (edge[2] == c && edge[3] == r); });
}

// Taking off the domino that covers (c, r): both cells free and on the
// background, its label back at entry DominoNo - 1, its used entry gone.
void TakeOff(State& e, int c, int r)
{
    const TCell& pressed = e.board.at(c, r);
    const bool horizontal = pressed.Dir == 'H';
    int ac = c, ar = r, pc = c, pr = r;
    if (pressed.DominoNo != 0)
        (horizontal ? pc : pr) += 1;
    else
        (horizontal ? ac : ar) -= 1;
    TCell& anchor = e.board.at(ac, ar);
    TCell& partner = e.board.at(pc, pr);
    const int n = anchor.DominoNo;
    const QString label = Label(anchor.Half1, anchor.Half2);
    e.placed -= 1;
    for (TCell* cell : {&anchor, &partner}) {
        cell->Occupied = false;
        cell->DominoNo = 0;
        cell->Dir = ' ';
        cell->Color = e.back;
    }
    if (n - 1 >= 0 && n - 1 < int(e.avail.size()))
        e.avail[std::size_t(n - 1)] = label;
    const int p = IndexOf(e.used, label);
    if (p >= 0) {
        e.used.erase(e.used.begin() + p);
        e.usedTags.erase(e.usedTags.begin() + p);
    }
    e.dragCol = -1;
    GameChange(e);
}

// A press starts a drag from a free cell and takes off the domino on a
// covered one; a point on no playing cell changes nothing.
Expected Press(const State& s, int x, int y)
{
    Expected e{s, {}};
    if (x < 0 || y < 0)
        return e;
    const int c = x / s.cellSize + 1;
    const int r = y / s.cellSize + 1;
    if (!Playing(s, c, r))
        return e;
    const TCell& cell = s.board.at(c, r);
    if (!cell.Occupied) {
        e.state.dragCol = c;
        e.state.dragRow = r;
        e.state.dragFrom = {(c - 1) * s.cellSize + s.halfCell, (r - 1) * s.cellSize + s.halfCell};
        e.state.dragTo = e.state.dragFrom;
        return e;
    }
    TakeOff(e.state, c, r);
    return e;
}

// A move with the left button held carries the drag line's end along; the
// drag state is otherwise untouched and nothing else changes.
Expected Move(const State& s, int shift, int x, int y)
{
    Expected e{s, {}};
    if ((shift & ssLeft) && s.dragCol >= 0)
        e.state.dragTo = {x, y};
    return e;
}

// A release lays a domino over the drag's start cell and the free edge
// neighbour under the pointer when its label is still available, says so when
// it is not, and otherwise changes nothing; it never touches the drag state.
Expected Lay(const State& s, int c1, int r1, int c2, int r2);
Expected Release(const State& s, int x, int y)
{
    Expected e{s, {}};
    if (x < 0 || y < 0 || s.dragCol <= 0)
        return e;
    const int c1 = s.dragCol;
    const int r1 = s.dragRow;
    const int c2 = x / s.cellSize + 1;
    const int r2 = y / s.cellSize + 1;
    if (!Playing(s, c1, r1) || !Playing(s, c2, r2))
        return e;
    return Lay(s, c1, r1, c2, r2);
}

// A domino over (c1, r1) and (c2, r2), both playing cells, when they are free
// edge neighbours and their label is still available; "not available" when
// it is not; otherwise nothing. The release's rule, which the keys share.
Expected Lay(const State& s, int c1, int r1, int c2, int r2)
{
    Expected e{s, {}};
    const bool adjacent = (r1 == r2 && std::abs(c1 - c2) == 1) || (c1 == c2 && std::abs(r1 - r2) == 1);
    if (s.board.at(c1, r1).Occupied || s.board.at(c2, r2).Occupied || !adjacent)
        return e;
    const int first = s.board.at(c1, r1).Value;
    const int second = s.board.at(c2, r2).Value;
    const QString label = Label(first, second);
    int i = -1;
    for (std::size_t k = 0; k < s.avail.size() && i < 0; ++k)
        if (s.avail[k].startsWith(label))
            i = int(k);
    if (i < 0) {
        e.state.messages.push_back(NotAvailable);
        return e;
    }
    // The anchor is the left or upper cell, whichever way the drag went.
    const bool startIsAnchor = c2 > c1 || r2 > r1;
    const int ac = startIsAnchor ? c1 : c2, ar = startIsAnchor ? r1 : r2;
    const int pc = startIsAnchor ? c2 : c1, pr = startIsAnchor ? r2 : r1;
    const auto h1 = std::uint8_t(startIsAnchor ? first : second);
    const auto h2 = std::uint8_t(startIsAnchor ? second : first);
    TCell& anchor = e.state.board.at(ac, ar);
    TCell& partner = e.state.board.at(pc, pr);
    for (TCell* cell : {&anchor, &partner}) {
        cell->Half1 = h1;
        cell->Half2 = h2;
        cell->Dir = r1 == r2 ? 'H' : 'V';
        cell->Occupied = true;
    }
    anchor.DominoNo = i + 1;
    partner.DominoNo = 0;
    e.state.avail[std::size_t(i)] = Blank;
    const auto place = std::upper_bound(e.state.used.begin(), e.state.used.end(), label);
    e.state.usedTags.insert(e.state.usedTags.begin() + (place - e.state.used.begin()), ListTag(s.rows, ac, ar));
    e.state.used.insert(place, label);
    e.state.placed += 1;
    GameChange(e.state);
    ClearEdgesAround(e.state, ac, ar);
    ClearEdgesAround(e.state, pc, pr);
    e.freshColours = {{ac, ar}, {pc, pr}};
    if (e.state.placed == int(s.dominoes.size()))
        e.state.messages.push_back(Congratulation);
    return e;
}

// Which of the release's cases a release is, for the run's figures.
std::string ReleaseCase(const State& s, int x, int y)
{
    if (x < 0 || y < 0)
        return "left of or above the picture";
    if (s.dragCol <= 0)
        return "with no drag started";
    if (!Playing(s, s.dragCol, s.dragRow))
        return "with the start cell off this board";
    const int c2 = x / s.cellSize + 1;
    const int r2 = y / s.cellSize + 1;
    if (c2 > s.cols + 1 || r2 > s.rows + 1)
        return "beyond the border ring";
    if (!Playing(s, c2, r2))
        return "on the border ring";
    const bool adjacent = (s.dragRow == r2 && std::abs(s.dragCol - c2) == 1) || (s.dragCol == c2 && std::abs(s.dragRow - r2) == 1);
    if (!adjacent)
        return "on a cell not next to the start";
    if (s.board.at(s.dragCol, s.dragRow).Occupied || s.board.at(c2, r2).Occupied)
        return "onto a covered cell";
    return c2 < s.dragCol || r2 < s.dragRow ? "onto a free neighbour, left or up" : "onto a free neighbour, right or down";
}

// ---------------------------------------------------------------------------
// The keys on the board. The judge knows them by their Qt key, whatever sent
// them, so a key that reaches the board by any way is held to its rule.

enum class BoardKeyRole { None, Arrow, Select, Remove, Escape, Digit, EdgeMark };

struct BoardKeyOf {
    BoardKeyRole role = BoardKeyRole::None;
    int dc = 0;
    int dr = 0;
    const char* rule = "board: other key";
};

BoardKeyOf Classify(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys with Ctrl, Alt or Meta are the window's shortcuts, not the board's.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {BoardKeyRole::None, 0, 0, "board: key with a shortcut modifier"};
    if (modifiers & Qt::ShiftModifier) {
        switch (key) {
        case Qt::Key_Left:
            return {BoardKeyRole::EdgeMark, -1, 0, "board: shift+arrow"};
        case Qt::Key_Right:
            return {BoardKeyRole::EdgeMark, 1, 0, "board: shift+arrow"};
        case Qt::Key_Up:
            return {BoardKeyRole::EdgeMark, 0, -1, "board: shift+arrow"};
        case Qt::Key_Down:
            return {BoardKeyRole::EdgeMark, 0, 1, "board: shift+arrow"};
        default:
            break;
        }
    }
    switch (key) {
    case Qt::Key_Left:
        return {BoardKeyRole::Arrow, -1, 0, "board: arrow"};
    case Qt::Key_Right:
        return {BoardKeyRole::Arrow, 1, 0, "board: arrow"};
    case Qt::Key_Up:
        return {BoardKeyRole::Arrow, 0, -1, "board: arrow"};
    case Qt::Key_Down:
        return {BoardKeyRole::Arrow, 0, 1, "board: arrow"};
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {BoardKeyRole::Select, 0, 0, "board: space or return"};
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return {BoardKeyRole::Remove, 0, 0, "board: delete or backspace"};
    case Qt::Key_Escape:
        return {BoardKeyRole::Escape, 0, 0, "board: escape"};
    default:
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return {BoardKeyRole::Digit, key - Qt::Key_0, 0, "board: digit"};
        return {};
    }
}

// A take-off key is a press at the covered cell.
Expected PressAt(const State& s, int c, int r)
{
    return Press(s, (c - 1) * s.cellSize + 1, (r - 1) * s.cellSize + 1);
}

// What a key that reaches the board does. An arrow without a pick moves the
// cursor one cell or stops at the edge, and changes nothing else; with a pick
// it lays exactly what a drag from the picked cell to its neighbour that way
// lays (or shows "not available", or nothing), drops the pick either way and
// leaves the cursor on the second cell when it laid; at the edge the pick
// waits. Space or Return picks a free cell, drops the pick on the picked one,
// and on a covered cell is a press there, as Delete and Backspace are; Escape
// drops the pick, and with none clears the number marks. A digit of 1..Rows
// marks that number or unmarks it if marked, 0 clears the marks; nothing else
// changes. Of two marks the one set longer ago gives way to a third number:
// newestMark is the mark set last, which the model carries from key to key.
// Any other key changes nothing.
Expected BoardKey(const State& s, const BoardKeyOf& key, int& newestMark)
{
    Expected e{s, {}};
    State& n = e.state;
    // A cursor off the board is the "cursor" invariant's to report.
    if (!Playing(s, s.cursorCol, s.cursorRow))
        return e;
    const bool picked = s.pickCol > 0;
    const bool covered = s.board.at(s.cursorCol, s.cursorRow).Occupied;
    switch (key.role) {
    case BoardKeyRole::Arrow: {
        const int c = (picked ? s.pickCol : s.cursorCol) + key.dc;
        const int r = (picked ? s.pickRow : s.cursorRow) + key.dr;
        if (!Playing(s, c, r))
            return e;
        if (!picked) {
            n.cursorCol = c;
            n.cursorRow = r;
            return e;
        }
        e = Lay(s, s.pickCol, s.pickRow, c, r);
        if (e.state.placed != s.placed) {
            e.state.cursorCol = c;
            e.state.cursorRow = r;
        }
        e.state.pickCol = 0;
        e.state.pickRow = 0;
        return e;
    }
    case BoardKeyRole::Select:
        if (covered)
            return PressAt(s, s.cursorCol, s.cursorRow);
        if (picked && s.pickCol == s.cursorCol && s.pickRow == s.cursorRow) {
            n.pickCol = 0;
            n.pickRow = 0;
        } else {
            n.pickCol = s.cursorCol;
            n.pickRow = s.cursorRow;
        }
        return e;
    case BoardKeyRole::Remove:
        return covered ? PressAt(s, s.cursorCol, s.cursorRow) : e;
    case BoardKeyRole::Escape:
        if (picked) {
            n.pickCol = 0;
            n.pickRow = 0;
        } else {
            n.marks = {0, 0};
        }
        return e;
    case BoardKeyRole::Digit: {
        const int number = key.dc;
        if (number == 0) {
            n.marks = {0, 0};
            return e;
        }
        if (number > s.rows)
            return e;
        for (int& mark : n.marks)
            if (mark == number) {
                mark = 0;
                return e;
            }
        // A free mark first, the first of them; with none free, the older one.
        const int slot = n.marks[0] == 0 ? 0 : n.marks[1] == 0 ? 1 : 1 - newestMark;
        n.marks[std::size_t(slot)] = number;
        newestMark = slot;
        return e;
    }
    case BoardKeyRole::EdgeMark: {
        // The mark on the cursor cell's side that way, between two free
        // cells; the cursor stays, and nothing at the edge or by a domino.
        const int c = s.cursorCol + key.dc;
        const int r = s.cursorRow + key.dr;
        if (!Playing(s, c, r) || covered || s.board.at(c, r).Occupied)
            return e;
        ToggleEdge(n, EdgeOf(s.cursorCol, s.cursorRow, c, r));
        GameChange(n);
        return e;
    }
    case BoardKeyRole::None:
        return e;
    }
    return e;
}

// Which of a board key's cases it is, for the run's figures.
std::string BoardKeyCase(const State& s, const BoardKeyOf& key)
{
    if (!Playing(s, s.cursorCol, s.cursorRow))
        return "with the cursor off the board";
    const bool picked = s.pickCol > 0;
    switch (key.role) {
    case BoardKeyRole::Arrow: {
        const int c = (picked ? s.pickCol : s.cursorCol) + key.dc;
        const int r = (picked ? s.pickRow : s.cursorRow) + key.dr;
        if (!Playing(s, c, r))
            return picked ? "arrow at the edge, the pick waits" : "arrow at the edge";
        if (!picked)
            return "arrow moves the cursor";
        return s.board.at(c, r).Occupied ? "arrow from the pick onto a covered cell" : "arrow from the pick onto a free cell";
    }
    case BoardKeyRole::Select:
        if (s.board.at(s.cursorCol, s.cursorRow).Occupied)
            return "space or return on a covered cell";
        return picked && s.pickCol == s.cursorCol && s.pickRow == s.cursorRow ? "space or return on the pick"
                                                                               : "space or return picks";
    case BoardKeyRole::Remove:
        return s.board.at(s.cursorCol, s.cursorRow).Occupied ? "delete or backspace on a covered cell"
                                                             : "delete or backspace on a free cell";
    case BoardKeyRole::Escape:
        return picked ? "escape drops the pick" : "escape with no pick";
    case BoardKeyRole::Digit:
        if (key.dc == 0)
            return "digit 0 clears the marks";
        if (key.dc > s.rows)
            return "digit above the rows";
        if (key.dc == s.marks[0] || key.dc == s.marks[1])
            return "digit unmarks its number";
        return s.marks[0] != 0 && s.marks[1] != 0 ? "digit replaces the older mark" : "digit marks its number";
    case BoardKeyRole::EdgeMark: {
        const int c = s.cursorCol + key.dc;
        const int r = s.cursorRow + key.dr;
        if (!Playing(s, c, r))
            return "shift+arrow at the edge";
        if (s.board.at(s.cursorCol, s.cursorRow).Occupied || s.board.at(c, r).Occupied)
            return "shift+arrow beside a covered cell";
        return std::binary_search(s.edges.begin(), s.edges.end(), EdgeOf(s.cursorCol, s.cursorRow, c, r))
                   ? "shift+arrow removes a mark"
                   : "shift+arrow sets a mark";
    }
    case BoardKeyRole::None:
        break;
    }
    return "other key";
}

// A mouse press on the board drops the pick before the press does its part,
// and hides the cursor until the next key.
State BoardPress(State s)
{
    s.pickCol = 0;
    s.pickRow = 0;
    return s;
}

// F1 shows the rules and the keys and changes nothing.
Expected Help(const State& s)
{
    Expected e{s, {}};
    e.state.messages.push_back(HelpText());
    return e;
}

// A click on a used-list entry presses the anchor its tag names.
Expected UsedClick(const State& s)
{
    if (s.selectedUsed < 0)
        return {s, {}};
    const int tag = s.usedTags[std::size_t(s.selectedUsed)];
    return Press(s, (TagColumn(s.rows, tag) - 1) * s.cellSize + 1, (TagRow(s.rows, tag) - 1) * s.cellSize + 1);
}

// What a new puzzle and a reset both leave: the puzzle's numbers on
// the board with every playing cell free and on the background, the sorted
// set available, nothing used, Placed 0; the drag state as it was.
void Restart(State& e)
{
    e.board = e.solution;
    for (int c = 1; c <= e.cols; ++c) {
        for (int r = 1; r <= e.rows; ++r) {
            TCell& cell = e.board.at(c, r);
            cell.Occupied = false;
            cell.DominoNo = 0;
            cell.Color = e.back;
        }
    }
    e.dominoes = SortedSet(e.rows);
    e.placed = 0;
    e.avail = SetLabels(e.rows);
    e.used.clear();
    e.usedTags.clear();
    e.edges.clear();
    GameChange(e);
}

// A new puzzle of the selected size, laid out from the laid-out picture. Its
// Solution is the generator's to choose (GeneratedProblem judges it).
Expected NewPuzzle(const State& s, const State& after)
{
    Expected e{s, {}};
    State& n = e.state;
    n.cols = after.itemIndex + 5;
    n.rows = after.itemIndex + 4;
    // The rating is judged on its own (JudgeRating).
    n.levelIndex = after.levelIndex;
    n.rating = after.rating;
    n.cellSize = std::min(s.imageSize.X / n.cols, s.imageSize.Y / n.rows);
    n.halfCell = n.cellSize / 2;
    n.picture = {n.cols * n.cellSize, n.rows * n.cellSize};
    n.solution = after.solution;
    Restart(n);
    n.cursorCol = 1;
    n.cursorRow = 1;
    n.marks = {0, 0};
    n.edgeCols = n.cols;
    n.edgeRows = n.rows;
    return e;
}

Expected Reset(const State& s)
{
    Expected e{s, {}};
    Restart(e.state);
    return e;
}

// The generated tiling on the board, every domino freshly coloured, the
// available list blank, the used list the whole set with each anchor's tag
// and each anchor numbered after its entry, Placed the whole set, no edge
// marks; the drag state as it was.
Expected Solution(const State& s)
{
    Expected e{s, {}};
    State& n = e.state;
    n.board = s.solution;
    n.dominoes = SortedSet(s.rows);
    n.avail.assign(std::size_t(SetSize(s.rows)), QString());
    n.used = SetLabels(s.rows);
    n.usedTags.assign(n.used.size(), 0);
    n.placed = SetSize(s.rows);
    n.edges.clear();
    GameChange(n);
    for (int c = 1; c <= s.cols; ++c) {
        for (int r = 1; r <= s.rows; ++r) {
            TCell& cell = n.board.at(c, r);
            e.freshColours.push_back({c, r});
            if (!cell.Occupied || cell.DominoNo <= 0)
                continue;
            const int k = IndexOf(n.used, Label(cell.Half1, cell.Half2));
            if (k >= 0) {
                n.usedTags[std::size_t(k)] = ListTag(s.rows, c, r);
                cell.DominoNo = k + 1;
            }
        }
    }
    return e;
}

// The first way actual differs from expected. The selections in the lists
// and the radio group are the player's input, not the game's state.
std::string Difference(const State& expected, const State& actual)
{
    for (const auto& [what, e, a] : {std::tuple{"Cols", expected.cols, actual.cols}, std::tuple{"Rows", expected.rows, actual.rows},
                                     std::tuple{"CellSize", expected.cellSize, actual.cellSize},
                                     std::tuple{"HalfCell", expected.halfCell, actual.halfCell},
                                     std::tuple{"Placed", expected.placed, actual.placed},
                                     std::tuple{"level item", expected.levelIndex, actual.levelIndex},
                                     std::tuple{"DragCol", expected.dragCol, actual.dragCol},
                                     std::tuple{"DragRow", expected.dragRow, actual.dragRow}})
        if (e != a)
            return std::string(what) + " is " + std::to_string(a) + ", expected " + std::to_string(e);
    for (const auto& [what, e, a] : {std::tuple{"cursor", TPoint{expected.cursorCol, expected.cursorRow}, TPoint{actual.cursorCol, actual.cursorRow}},
                                     std::tuple{"pick", TPoint{expected.pickCol, expected.pickRow}, TPoint{actual.pickCol, actual.pickRow}},
                                     std::tuple{"picture", expected.picture, actual.picture},
                                     std::tuple{"DragFrom", expected.dragFrom, actual.dragFrom},
                                     std::tuple{"DragTo", expected.dragTo, actual.dragTo}})
        if (e != a)
            return std::string(what) + " is " + Describe(a) + ", expected " + Describe(e);
    for (const auto& [what, e, a] : {std::tuple{"Board", &expected.board, &actual.board},
                                     std::tuple{"Solution", &expected.solution, &actual.solution}}) {
        if (e->width != a->width || e->height != a->height || e->regular != a->regular)
            return std::string(what) + " has " + std::to_string(a->width) + " columns of " + std::to_string(a->height) +
                   " cells, expected " + std::to_string(e->width) + " of " + std::to_string(e->height);
        if (e->cells == a->cells)
            continue;
        for (int c = 0; c < e->width; ++c)
            for (int r = 0; r < e->height; ++r)
                if (!(e->at(c, r) == a->at(c, r)))
                    return std::string(what) + " cell " + CellName(c, r) + " is " + Describe(a->at(c, r)) + ", expected " +
                           Describe(e->at(c, r));
    }
    if (expected.rating != actual.rating)
        return "rating \"" + Str(actual.rating) + "\", expected \"" + Str(expected.rating) + "\"";
    if (expected.dominoes != actual.dominoes)
        return "the set changed";
    if (expected.avail != actual.avail)
        return "available list " + Describe(actual.avail) + ", expected " + Describe(expected.avail);
    if (expected.used != actual.used)
        return "used list " + Describe(actual.used) + ", expected " + Describe(expected.used);
    if (expected.usedTags != actual.usedTags) {
        const auto tags = [](const std::vector<int>& values) {
            std::string out;
            for (const int value : values)
                out += (out.empty() ? "" : ",") + std::to_string(value);
            return "[" + out + "]";
        };
        return "used-list tags " + tags(actual.usedTags) + ", expected " + tags(expected.usedTags) + " for " + Describe(actual.used);
    }
    if (expected.messages != actual.messages)
        return "messages " + Describe(actual.messages) + ", expected " + Describe(expected.messages);
    if (expected.marks != actual.marks)
        return "marked numbers " + std::to_string(actual.marks[0]) + " and " + std::to_string(actual.marks[1]) + ", expected " +
               std::to_string(expected.marks[0]) + " and " + std::to_string(expected.marks[1]);
    if (expected.edges != actual.edges || expected.edgeCols != actual.edgeCols || expected.edgeRows != actual.edgeRows)
        return "edge marks " + Describe(actual.edges) + " for " + std::to_string(actual.edgeCols) + " x " +
               std::to_string(actual.edgeRows) + ", expected " + Describe(expected.edges) + " for " +
               std::to_string(expected.edgeCols) + " x " + std::to_string(expected.edgeRows);
    if (expected.hinted != actual.hinted)
        return "hint outline " + Describe(actual.hinted) + ", expected " + Describe(expected.hinted);
    return {};
}

} // namespace

std::vector<InvariantInfo> Invariants()
{
    std::vector<InvariantInfo> infos;
    for (const Invariant& invariant : Table())
        infos.push_back(invariant.info);
    return infos;
}

// What undo and redo bring back: the game as a player sees it, every cell
// with its colour, both lists with their tags, Placed.
struct Snap {
    Grid board;
    std::vector<QString> avail;
    std::vector<QString> used;
    std::vector<int> usedTags;
    int placed = 0;
    std::vector<Edge> edges;
    friend bool operator==(const Snap&, const Snap&) = default;
};

Snap SnapOf(const State& s) { return {s.board, s.avail, s.used, s.usedTags, s.placed, s.edges}; }

void Restore(State& s, const Snap& snap)
{
    s.board = snap.board;
    s.avail = snap.avail;
    s.used = snap.used;
    s.usedTags = snap.usedTags;
    s.placed = snap.placed;
    s.edges = snap.edges;
}

// The judge's own history of the game, kept apart from the game's: one
// state per change, the present among them, as many steps as the game keeps.
class Steps {
public:
    struct Step {
        Snap snap;
        int placedOffset; // the "placed" invariant's offset in that state
        bool finished;    // a lay finished the board here: coming back to it is congratulated
    };

    void Start(const State& s, int placedOffset)
    {
        steps_.assign(1, Step{SnapOf(s), placedOffset, false});
        present_ = 0;
    }

    // After a change other than undo and redo; a change to the present state is no step.
    void Record(const State& s, int placedOffset, bool finished)
    {
        Snap snap = SnapOf(s);
        if (snap == steps_[present_].snap)
            return;
        steps_.resize(present_ + 1);
        steps_.push_back(Step{std::move(snap), placedOffset, finished});
        if (steps_.size() > THistory::MaxSteps + 1)
            steps_.pop_front();
        present_ = steps_.size() - 1;
    }

    // One step back or forward, if there is one: the state then.
    const Step* Back() { return present_ > 0 ? &steps_[--present_] : nullptr; }
    const Step* Forward() { return present_ + 1 < steps_.size() ? &steps_[++present_] : nullptr; }

private:
    std::deque<Step> steps_;
    std::size_t present_ = 0;

public:
    std::size_t UndoSteps() const { return present_; }
    std::size_t RedoSteps() const { return steps_.size() - present_ - 1; }
};

// An event filter that hands every event to a function.
class FilterHook final : public QObject {
public:
    std::function<bool(QObject*, QEvent*)> filter;
    bool eventFilter(QObject* watched, QEvent* event) override { return filter(watched, event); }
};

// The edge a right press at picture pixel (x, y) marks: within six pixels of
// the side of a playing cell towards a playing neighbour; near a corner the
// nearer side, neither when both are as near.
std::optional<Edge> EdgeZone(const State& s, int x, int y)
{
    constexpr int Reach = 6;
    if (x < 0 || y < 0 || s.cellSize <= 0)
        return std::nullopt;
    const int c = x / s.cellSize + 1;
    const int r = y / s.cellSize + 1;
    if (!Playing(s, c, r))
        return std::nullopt;
    const int ox = x - (c - 1) * s.cellSize;
    const int oy = y - (r - 1) * s.cellSize;
    const int left = ox, right = s.cellSize - 1 - ox, top = oy, bottom = s.cellSize - 1 - oy;
    const int across = std::min(left, right);
    const int along = std::min(top, bottom);
    if ((across >= Reach && along >= Reach) || across == along)
        return std::nullopt;
    int nc = c, nr = r;
    if (across < along)
        nc += left < right ? -1 : 1;
    else
        nr += top < bottom ? -1 : 1;
    if (!Playing(s, nc, nr))
        return std::nullopt;
    return EdgeOf(c, r, nc, nr);
}

// What the hint said about the position must hold there: on a full board no
// outline; on a position that can still be completed two free neighbours
// whose pair is available and whose lay keeps it completable; on a dead end
// no domino to lay.
std::string HintProblem(const TPosition& position, const std::vector<TCellAt>& hinted,
                        const std::vector<TPlacement>& proposed)
{
    if (position.FreeCells() == 0)
        return hinted.empty() && proposed.empty() ? std::string() : "an outline on a full board: " + Describe(hinted);
    // Proposed marks: between free neighbours not marked yet, and a domino
    // across one leaves no completion that keeps the player's marks.
    if (!proposed.empty()) {
        if (!hinted.empty())
            return "proposed marks and an outline: " + Describe(hinted);
        for (const TPlacement& mark : proposed) {
            const std::string name = Describe(std::vector<TCellAt>{mark.Anchor, mark.Partner});
            if (!position.IsPlayingCell(mark.Anchor) || !position.IsPlayingCell(mark.Partner) ||
                std::abs(mark.Anchor.Col - mark.Partner.Col) + std::abs(mark.Anchor.Row - mark.Partner.Row) != 1 ||
                position.IsCovered(mark.Anchor) || position.IsCovered(mark.Partner))
                return "a proposed mark on " + name + ", no edge between two free cells";
            if (position.EdgeMarks.Has(mark.Anchor, mark.Partner))
                return "a proposed mark on " + name + ", which is marked already";
            if (!position.IsAvailable(position.Number(mark.Anchor), position.Number(mark.Partner)))
                continue;
            TPosition laid = position;
            LayDomino(laid, mark);
            if (IsCompletable(laid, true))
                return "a proposed mark on " + name + " stands across a domino of a completion";
        }
        return {};
    }
    // Only trying helps: one free cell outlined, on a position that can be finished.
    if (hinted.size() == 1 && IsCompletable(position, true))
        return position.IsPlayingCell(hinted[0]) && !position.IsCovered(hinted[0])
                   ? std::string()
                   : "only trying helps, and the hint outlines " + Describe(hinted);
    const auto freePair = [&] {
        return hinted.size() == 2 && position.IsPlayingCell(hinted[0]) && position.IsPlayingCell(hinted[1]) &&
               std::abs(hinted[0].Col - hinted[1].Col) + std::abs(hinted[0].Row - hinted[1].Row) == 1 &&
               !position.IsCovered(hinted[0]) && !position.IsCovered(hinted[1]);
    };
    if (!IsCompletable(position))
        return freePair() ? "a dead end, and the hint names a domino to lay: " + Describe(hinted) : std::string();
    if (!freePair())
        return "the position can be completed, and the hint outlines " + Describe(hinted) + ", no two free neighbours";
    const TCellAt a = hinted[0], b = hinted[1];
    if (!position.IsAvailable(position.Number(a), position.Number(b)))
        return "the hinted domino " + Describe(hinted) + " is no longer available";
    const bool aFirst = a.Col < b.Col || a.Row < b.Row;
    TPosition laid = position;
    LayDomino(laid, {aFirst ? a : b, aFirst ? b : a});
    if (!IsCompletable(laid))
        return "laying the hinted domino " + Describe(hinted) + " leaves a position that cannot be completed";
    return {};
}

// How the game stands, as every sentence about a change ends.
QString CountSaid(const State& s)
{
    const int laid = int(DominoesOn(s).size());
    const int set = SetSize(s.rows);
    if (laid == set)
        return QStringLiteral("Alle %1 Steine liegen.").arg(laid);
    return QStringLiteral("%1 von %2 Steinen %3.").arg(laid).arg(set).arg(laid == 1 ? QStringLiteral("liegt") : QStringLiteral("liegen"));
}

QString PlaceSaid(int c, int r) { return QStringLiteral("Zeile %1, Spalte %2").arg(r).arg(c); }

// What an input must have said, from what it did. The announcer speaks once
// for every change of the game, the pick or the number marks, for undo and
// redo even with no step, and for S; never for an input that changed none of
// them, nor for a refused lay or a hint (their message boxes speak).
struct Told {
    bool dealt = false;   // a new puzzle
    bool command = false; // Zurücksetzen or Lösung
    bool status = false;  // S on the board
    bool hint = false;
    int history = 0; // 1 undo took a step, 2 undo had none, 3 redo took a step, 4 redo had none
    bool copied = false;  // the code went to the clipboard
    bool code = false;    // a code's puzzle was started
    bool refusedCode = false; // a pasted code was refused (its message box speaks)
    std::optional<QDate> daily; // the puzzle of this day was started or told again
};

// "Donnerstag, 17. Dezember", from the calendar's own weekday.
QString DaySaid(const QDate& date)
{
    static const QStringList weekdays{QStringLiteral("Montag"), QStringLiteral("Dienstag"), QStringLiteral("Mittwoch"),
                                      QStringLiteral("Donnerstag"), QStringLiteral("Freitag"), QStringLiteral("Samstag"),
                                      QStringLiteral("Sonntag")};
    static const QStringList months{QStringLiteral("Januar"), QStringLiteral("Februar"), QStringLiteral("März"),
                                    QStringLiteral("April"), QStringLiteral("Mai"), QStringLiteral("Juni"),
                                    QStringLiteral("Juli"), QStringLiteral("August"), QStringLiteral("September"),
                                    QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
    return QStringLiteral("%1, %2. %3").arg(weekdays[date.dayOfWeek() - 1]).arg(date.day()).arg(months[date.month() - 1]);
}

// The sentence as far as the judge knows it: all of it, or how it starts and ends.
struct Sentence {
    QString exact;
    QString starts;
    QString ends;
    bool Fits(const QString& said) const
    {
        if (!exact.isEmpty())
            return said == exact;
        return said.startsWith(starts) && said.endsWith(ends);
    }
    std::string Text() const
    {
        return !exact.isEmpty() ? "\"" + Str(exact) + "\"" : "\"" + Str(starts) + "...\" ending \"" + Str(ends) + "\"";
    }
};

Sentence Expect(const Told& told, const State& was, const State& now)
{
    if (told.copied)
        return {QStringLiteral("Puzzle-Code kopiert."), {}, {}};
    if (told.daily)
        return {QStringLiteral("Puzzle des Tages, %1: %2 x %3, %4.").arg(DaySaid(*told.daily)).arg(now.cols).arg(now.rows).arg(now.rating),
                {}, {}};
    if (told.code)
        return {QStringLiteral("Puzzle aus dem Code: %1 x %2, %3.").arg(now.cols).arg(now.rows).arg(now.rating), {}, {}};
    if (told.dealt)
        return {QStringLiteral("Neues Puzzle: %1 x %2, %3 Steine, %4.")
                    .arg(now.cols)
                    .arg(now.rows)
                    .arg(SetSize(now.rows))
                    .arg(now.rating),
                {}, {}};
    switch (told.history) {
    case 1:
        return {{}, QStringLiteral("Rückgängig: "), CountSaid(now)};
    case 2:
        return {QStringLiteral("Nichts rückgängig zu machen."), {}, {}};
    case 3:
        return {{}, QStringLiteral("Wiederholt: "), CountSaid(now)};
    case 4:
        return {QStringLiteral("Nichts zu wiederholen."), {}, {}};
    default:
        break;
    }
    if (told.status) {
        const int c = now.cursorCol, r = now.cursorRow;
        const TCell& cell = now.board.at(c, r);
        return {{}, PlaceSaid(c, r) + QStringLiteral(": %1, ").arg(cell.Value) + (cell.Occupied ? QStringLiteral("belegt, Stein ") : QStringLiteral("frei. ")),
                CountSaid(now)};
    }
    Snap before = SnapOf(was);
    const Snap after = SnapOf(now);
    if (before != after || told.command) {
        // Only the marks changed: which one, where.
        before.edges = after.edges;
        if (before == after && was.edges != now.edges && !told.command) {
            const auto missing = [](const std::vector<Edge>& from, const std::vector<Edge>& in) {
                for (const Edge& edge : from)
                    if (!std::binary_search(in.begin(), in.end(), edge))
                        return std::optional<Edge>(edge);
                return std::optional<Edge>();
            };
            // The hint's proposed marks, set together by Shift+H, are counted.
            const auto added = std::count_if(now.edges.begin(), now.edges.end(), [&](const Edge& edge) {
                return !std::binary_search(was.edges.begin(), was.edges.end(), edge);
            });
            if (added > 1)
                return {QStringLiteral("%1 vorgeschlagene Trennstriche gesetzt.").arg(added), {}, {}};
            const std::optional<Edge> set = missing(now.edges, was.edges);
            const Edge edge = set ? *set : missing(was.edges, now.edges).value_or(Edge{});
            return {QStringLiteral("Trennstrich zwischen %1 und %2 %3, %4.")
                        .arg(now.board.at(edge[0], edge[1]).Value)
                        .arg(now.board.at(edge[2], edge[3]).Value)
                        .arg(set ? QStringLiteral("gesetzt") : QStringLiteral("entfernt"), PlaceSaid(edge[0], edge[1])),
                    {}, {}};
        }
        return {{}, {}, CountSaid(now)};
    }
    if (was.marks != now.marks) {
        const auto has = [](const std::array<int, 2>& marks, int n) { return n != 0 && (marks[0] == n || marks[1] == n); };
        for (const int n : now.marks)
            if (has(now.marks, n) && !has(was.marks, n)) {
                int cells = 0;
                for (int c = 1; c <= now.cols; ++c)
                    for (int r = 1; r <= now.rows; ++r)
                        cells += now.board.at(c, r).Value == n ? 1 : 0;
                return {QStringLiteral("%1 markiert, %2 Felder.").arg(n).arg(cells), {}, {}};
            }
        std::vector<int> gone;
        for (const int n : was.marks)
            if (has(was.marks, n) && !has(now.marks, n))
                gone.push_back(n);
        if (gone.size() == 1)
            return {QStringLiteral("Markierung der %1 aufgehoben.").arg(gone.front()), {}, {}};
        return {QStringLiteral("Alle Markierungen aufgehoben."), {}, {}};
    }
    if (now.pickCol > 0)
        return {QStringLiteral("%1 gewählt.").arg(now.board.at(now.pickCol, now.pickRow).Value), {}, {}};
    return {QStringLiteral("Wahl der %1 aufgehoben.").arg(was.board.at(was.pickCol, was.pickRow).Value), {}, {}};
}

struct Checker::Impl {
    TMainWindow& w;
    MessageRecorder& recorder;
    QObject& keys; // the board's key handler, as the event filter it is
    // The board's other filters, called by the judge's own in the window's order.
    QObject& spoken;   // the key S
    QObject& edgeView; // right presses near an edge
    QObject& hint;     // the key H
    const TGame& game;
    int placedOffset = 0;
    std::optional<Finding> failure;
    State last; // the state after the last handler of this input, or at its start
    std::map<std::string, long long> counts;

    std::function<void(TMouseButton, TShiftState, int, int)> down;
    std::function<void(TShiftState, int, int)> move;
    std::function<void(TMouseButton, TShiftState, int, int)> up;
    std::function<void()> usedClick;
    std::function<void()> sizeClick;
    std::function<void()> levelClick;
    std::vector<QMetaObject::Connection> connections;
    FilterHook boardHook; // stands in for the key handler's filter on the board, and calls it
    FilterHook keyWatch;  // sees every key the application delivers
    InputFacts input;     // of the input under way
    bool helpKey = false; // F1 reached a widget or the shortcuts in this input
    bool helpShown = false;
    bool boardPressed = false; // the board's key handler saw the press that the press handler gets next
    Steps history;
    bool dealt = false;  // the handler being judged dealt a new puzzle
    int newestMark = 0;  // the mark set last, which a third number keeps
    bool undoKey = false; // Ctrl+Z reached the window in this input
    bool redoKey = false;
    bool undoRan = false; // and the undo shortcut ran
    bool redoRan = false;

    QStringList said;  // what the announcer said in this input
    Told told;         // what this input did that must be told
    // The puzzle on the board was solved by a lay, or its solution shown:
    // only the first solve of a puzzle, before any solution, is told with its time.
    bool solvedThisPuzzle = false;
    bool solutionThisPuzzle = false;
    // The solve's time waits for the window to be active again: it may come in
    // a later input, unless a new puzzle comes first.
    bool solvedUntold = false;
    bool solvedUntoldAtInput = false;
    State inputStart;  // the game as this input found it
    bool markRelease = false; // a right press marked an edge: its right release is the mark's
    std::pair<std::size_t, std::size_t> stepsAtInput; // the game's undo and redo steps when the input began
    std::pair<std::size_t, std::size_t> ownStepsAtInput;

    // The menu, the codes and the dialogs.
    bool copyKey = false; // Ctrl+C, Ctrl+V, Ctrl+Q reached the active window in this input
    bool pasteKey = false;
    bool quitKey = false;
    bool copyRan = false; // and the command ran
    bool pasteRan = false;
    bool quitRan = false;
    bool closed = false;  // "Beenden" closed the window
    std::optional<CodeVerdict> entered; // the code the dialog accepted
    // The level item a deal was last made at: a code keeps it where its size
    // makes it, and shows the hardest level below it that is made where not.
    int chosenLevel = 0;
    QStringList dialogFaults;           // what the code dialog named, which the announcer says too
    QString sheet;                      // the file the print dialog was given
    std::optional<bool> clearYes;       // how the question before clearing was answered
    QStringList tableTexts;             // the statistics' table as last seen
    TResults* results = nullptr;        // the window's, which keeps the record
    bool codeStarting = false;          // a code command runs: the size group follows the code's size
    std::vector<std::function<void()>> restore; // puts back the connections the judge took over

    Impl(TMainWindow& window, MessageRecorder& messages)
        : w(window), recorder(messages), keys(*window.findChild<TBoardKeys*>()), spoken(*window.findChild<TSpokenActions*>()),
          edgeView(*window.findChild<TEdgeMarksView*>()), hint(*window.findChild<TBoardHint*>()),
          game(ShownGame(window))
    {
    }

    std::pair<std::size_t, std::size_t> GameSteps() const
    {
        return {game.UndoSteps(), game.RedoSteps()};
    }

    // A hint changes nothing but the outline and shows one message; what it
    // outlines must hold on the position.
    Expected HintJudged(const State& s, const State& after)
    {
        told.hint = true;
        Expected e{s, {}};
        e.state.hinted = after.hinted;
        if (after.messages.size() != s.messages.size() + 1) {
            Fail("hint", "the hint showed " + std::to_string(after.messages.size() - s.messages.size()) + " messages");
            return e;
        }
        e.state.messages.push_back(after.messages.back());
        if (GameSteps() != stepsAtInput || std::pair{history.UndoSteps(), history.RedoSteps()} != ownStepsAtInput)
            Fail("hint", "the hint changed the history: " + std::to_string(GameSteps().first) + " undo and " +
                             std::to_string(GameSteps().second) + " redo steps, were " + std::to_string(stepsAtInput.first) +
                             " and " + std::to_string(stepsAtInput.second));
        const std::string problem = HintProblem(w.Position(), after.hinted, HintOf(w)->Proposed());
        if (!problem.empty())
            Fail("hint", problem + " (\"" + Str(after.messages.back()) + "\")");
        return e;
    }

    // Shift+H sets the proposed marks as one change of the game, or, with
    // none to set, shows the hint as H does.
    Expected HintMarksJudged(const State& s, const State& after)
    {
        if (after.edges == s.edges)
            return HintJudged(s, after);
        Expected e{s, {}};
        for (const Edge& edge : s.edges)
            if (!std::binary_search(after.edges.begin(), after.edges.end(), edge))
                Fail("Shift+H", "Shift+H removed the mark " + Describe(std::vector<Edge>{edge}));
        for (const Edge& edge : after.edges)
            if (!std::binary_search(s.edges.begin(), s.edges.end(), edge) &&
                (s.board.at(edge[0], edge[1]).Occupied || s.board.at(edge[2], edge[3]).Occupied))
                Fail("Shift+H", "Shift+H set a mark beside a domino: " + Describe(std::vector<Edge>{edge}));
        e.state.edges = after.edges;
        GameChange(e.state);
        return e;
    }

    void Fail(const std::string& rule, const std::string& detail)
    {
        if (!failure)
            failure = Finding{rule, detail};
    }

    // Nothing but the game's handlers may change the game.
    void Unchanged(const State& now, const std::string& when)
    {
        const std::string difference = Difference(last, now);
        if (!difference.empty())
            Fail("only handlers change the game", when + ": " + difference);
    }

    // Judges one handler call: before is what it found, after what it left.
    void Judge(const std::string& rule, const State& before, const State& after, Expected expected, bool records = true)
    {
        ++counts[rule];
        Grid& board = expected.state.board;
        for (const auto& [c, r] : expected.freshColours)
            if (board.regular && after.board.regular && c < board.width && r < board.height && c < after.board.width &&
                r < after.board.height)
                board.at(c, r).Color = after.board.at(c, r).Color;
        const std::string difference = Difference(expected.state, after);
        if (!difference.empty())
            Fail(rule, difference);
        const int laidBefore = int(DominoesOn(before).size());
        const int laidAfter = int(DominoesOn(after).size());
        if (laidAfter > laidBefore)
            ++counts["  placed a domino"];
        if (laidAfter < laidBefore)
            ++counts["  took a domino off"];
        if (after.messages.size() > before.messages.size()) {
            // A long text (the help) by its first words.
            const QString shown = after.messages.back();
            const QString head = shown.size() > 48 ? shown.left(shown.lastIndexOf(' ', 48)) + QStringLiteral(" ...") : shown;
            ++counts["  showed \"" + Str(head) + "\""];
        }
        last = after;
        // Only a lay finishes a board; the shown solution is not the player's.
        const bool finished = laidAfter == laidBefore + 1 && laidAfter == SetSize(after.rows) && rule != "solution";
        if (std::exchange(dealt, false))
            history.Start(after, placedOffset);
        else if (records)
            history.Record(after, placedOffset, finished);
    }

    // Undo and redo bring back the state before or after the step they take,
    // exactly, with no pick, no drag, no selection in the lists, and the
    // congratulation when that state is complete; with no step to take they
    // change nothing.
    void HistoryStep(bool undo)
    {
        (undo ? undoRan : redoRan) = true;
        if (failure)
            return;
        const std::string rule = undo ? "undo" : "redo";
        const State before = last;
        const State after = Capture(w, recorder);
        Expected e{before, {}};
        const Steps::Step* step = undo ? history.Back() : history.Forward();
        told.history = (undo ? 1 : 3) + (step ? 0 : 1);
        if (step) {
            ++counts["  " + rule + " took a step"];
            Restore(e.state, step->snap);
            placedOffset = step->placedOffset;
            e.state.pickCol = 0;
            e.state.pickRow = 0;
            e.state.dragCol = -1;
            e.state.hinted.clear();
            if (step->finished)
                e.state.messages.push_back(Congratulation);
            for (const TListBox* list : {w.availableList, w.usedList})
                if (list->ItemIndex() != -1 || !list->selectedItems().isEmpty())
                    Fail(rule, std::string("the ") + (list == w.availableList ? "available" : "used") +
                                   " list keeps a selection: entry " + std::to_string(list->ItemIndex()));
        } else {
            ++counts["  " + rule + " with no step to take"];
        }
        Judge(rule, before, after, std::move(e), false);
    }

    // A handler finds the game as the last one left it: anything that changed
    // it in between shows as this handler's fault.
    template <class Call, class Model>
    void Around(const std::string& rule, Call call, Model model)
    {
        if (failure) {
            call();
            return;
        }
        State before = last;
        before.selectedUsed = w.usedList->ItemIndex();
        call();
        const State after = Capture(w, recorder);
        Judge(rule, before, after, model(before, after));
    }

    // The buttons' handlers have run when their clicked signal reaches us.
    template <class Model>
    void AfterCommand(const std::string& rule, Model model)
    {
        if (failure)
            return;
        const State before = last;
        const State after = Capture(w, recorder);
        Judge(rule, before, after, model(before, after));
    }

    // The rating says what the new puzzle is. At a level: that level's name,
    // and one covering. At "Zufall": "mehrere Lösungen" exactly when there is
    // more than one covering, else a level or "eine Lösung". The coverings
    // are counted here, by a plain enumeration, on the boards up to 6 x 5; on
    // the larger ones the label is held against RateDeal, the game's own
    // count and rules, which is no independent judge.
    // The coverings of the puzzle on the board, two meaning two or more: by a
    // plain enumeration up to 6 x 5, beyond by RateDeal, the game's own
    // count, which is no independent judge.
    int Coverings(const State& after)
    {
        int coverings = 0;
        if (after.rows <= 5) {
            std::vector<std::vector<int>> values(std::size_t(after.cols + 2), std::vector<int>(std::size_t(after.rows + 2), 0));
            const TBoard solution = SolutionBoard(ShownGame(w).Puzzle());
            for (int c = 1; c <= after.cols; ++c)
                for (int r = 1; r <= after.rows; ++r)
                    values[std::size_t(c)][std::size_t(r)] = solution[c][r].Value;
            ForEachCovering(values, after.cols, after.rows, [&coverings](const Covering&) { return ++coverings >= 2; });
            return coverings;
        }
        return RateDeal(SolutionBoard(ShownGame(w).Puzzle()), after.cols, after.rows).Coverings;
    }

    // The label of a puzzle rated by its numbers alone: "mehrere Lösungen"
    // exactly when there is more than one covering, else a level or "eine Lösung".
    void JudgeOpenRating(const std::string& rule, const State& after, int coverings)
    {
        static const QStringList names{QStringLiteral("Leicht"), QStringLiteral("Mittel"), QStringLiteral("Schwer"),
                                       QStringLiteral("Sehr schwer"), QStringLiteral("Extrem")};
        const QString several = QStringLiteral("mehrere Lösungen");
        if ((coverings >= 2) != (after.rating == several))
            Fail(rule, "the label says \"" + Str(after.rating) + "\" of a puzzle with " + std::to_string(coverings) +
                           (coverings >= 2 ? " coverings or more" : " covering"));
        if (coverings == 1 && !names.contains(after.rating) && after.rating != QStringLiteral("eine Lösung"))
            Fail(rule, "the label says \"" + Str(after.rating) + "\" of a puzzle with one covering");
    }

    // The rating says what the new puzzle is. At a level: that level's name,
    // and one covering. At "Zufall": as any puzzle rated by its numbers.
    void JudgeRating(const State& after)
    {
        static const QStringList names{QStringLiteral("Leicht"), QStringLiteral("Mittel"), QStringLiteral("Schwer"),
                                       QStringLiteral("Sehr schwer"), QStringLiteral("Extrem")};
        const int level = after.levelIndex;
        // A level the generator does not make at this size is greyed, and never dealt.
        for (int i = 1; i < w.levelGroup->ItemCount(); ++i)
            if (w.levelGroup->Button(i)->isEnabled() != IsMadeAtSize(static_cast<TLevel>(i), after.rows))
                Fail("rating", "the level item " + std::to_string(i) + (w.levelGroup->Button(i)->isEnabled() ? " is" : " is not") +
                                   " enabled at " + std::to_string(after.rows) + " rows");
        if (level != 0 && !w.levelGroup->Button(level)->isEnabled())
            Fail("rating", "a deal at the greyed level " + std::to_string(level));
        ++counts[level == 0 ? std::string("  dealt at random") : "  dealt at level " + Str(names.value(level - 1))];
        const int coverings = Coverings(after);
        if (after.rows > 5) {
            const TRating rating = RateDeal(SolutionBoard(ShownGame(w).Puzzle()), after.cols, after.rows);
            if (coverings == 1 && level != 0 && rating.Level != static_cast<TLevel>(level))
                Fail("rating", "RateDeal rates the level-" + std::to_string(level) + " deal as " +
                                   std::to_string(int(rating.Level)));
        }
        if (level != 0) {
            if (coverings != 1)
                Fail("rating", "a deal at " + Str(names.value(level - 1)) + " has " + std::to_string(coverings) +
                                   " coverings or more");
            if (after.rating != names.value(level - 1))
                Fail("rating", "the label says \"" + Str(after.rating) + "\" at " + Str(names.value(level - 1)));
            return;
        }
        JudgeOpenRating("rating", after, coverings);
    }

    Expected NewPuzzleJudged(const State& before, const State& after)
    {
        placedOffset = 0;
        dealt = true;
        told.dealt = true;
        solvedThisPuzzle = solutionThisPuzzle = solvedUntold = false;
        chosenLevel = after.levelIndex;
        if (after.cols >= 1 && after.rows >= 1) {
            const std::string problem = GeneratedProblem(SolutionBoard(ShownGame(w).Puzzle()), after.cols, after.rows, after.back);
            if (!problem.empty())
                Fail("new puzzle", "Solution is no generated puzzle: " + problem);
            JudgeRating(after);
        }
        return NewPuzzle(before, after);
    }

    static std::vector<int> NumbersOf(const State& s)
    {
        std::vector<int> numbers;
        for (int r = 1; r <= s.rows; ++r)
            for (int c = 1; c <= s.cols; ++c)
                numbers.push_back(s.board.at(c, r).Value);
        return numbers;
    }

    // Ctrl+C or the menu's item: the code of the board's numbers on the
    // clipboard, and nothing else changed.
    Expected CopyJudged(const State& s)
    {
        copyRan = true;
        told.copied = true;
        const QString code = QString::fromStdString(PlainCode(s.cols, s.rows, NumbersOf(s)));
        const QString held = QGuiApplication::clipboard()->text();
        if (held != code)
            Fail("copy", "the clipboard holds \"" + Str(held) + "\", expected \"" + Str(code) + "\"");
        return {s, {}};
    }

    // A code's puzzle: its numbers on the board with nothing laid, the size
    // group at its size, the level chosen kept, the rating from the numbers,
    // a fresh history as after any new puzzle.
    Expected CodeStarted(const std::string& rule, const State& s, const State& after, const CodeVerdict& code)
    {
        placedOffset = 0;
        dealt = true;
        told.code = true;
        solvedThisPuzzle = solutionThisPuzzle = solvedUntold = false;
        ++counts["  played a code of " + std::to_string(code.cols) + " x " + std::to_string(code.rows)];
        if (after.itemIndex != code.rows - 4)
            Fail(rule, "the size group shows item " + std::to_string(after.itemIndex) + " for a code of " +
                           std::to_string(code.cols) + " x " + std::to_string(code.rows));
        if (after.cols == code.cols && after.rows == code.rows) {
            const std::string problem = GeneratedProblem(SolutionBoard(ShownGame(w).Puzzle()), after.cols, after.rows, after.back);
            if (!problem.empty())
                Fail(rule, "Solution is no covering of the code's numbers: " + problem);
            if (NumbersOf(after) != code.numbers)
                Fail(rule, "the board does not show the code's numbers: " + PlainCode(after.cols, after.rows, NumbersOf(after)));
            if (code.numbers == NumbersOf(s) && s.rows == code.rows && after.rating != s.rating)
                Fail(rule, "the board's own code is rated \"" + Str(after.rating) + "\", the puzzle was \"" + Str(s.rating) + "\"");
            JudgeOpenRating(rule, after, Coverings(after));
        }
        Expected e = NewPuzzle(s, after);
        e.state.levelIndex = static_cast<int>(LevelMadeAt(static_cast<TLevel>(chosenLevel), code.rows));
        return e;
    }

    // "Puzzle des Tages" or Ctrl+T: today's code from the archive started as
    // a code's puzzle is, its date kept in the game; today's puzzle on the
    // board and still to play stays as it is, and is only told again.
    Expected DailyJudged(const State& s, const State& after, const QDate& today, bool again)
    {
        const TDate date{today.year(), today.month(), today.day()};
        if (again) {
            ++counts["  day's puzzle told again"];
            told.daily = today;
            return {s, {}};
        }
        const std::optional<std::string> code = DailyArchive().CodeOf(date);
        if (!code) {
            Expected e{s, {}};
            e.state.messages.push_back(DailyTexts::NoneToday(date, DailyArchive().First(), DailyArchive().Last()));
            return e;
        }
        ++counts["  day's puzzle played"];
        const CodeVerdict verdict = JudgeCode(*code);
        if (!verdict.accepted)
            Fail("daily", "the archive's code of today is refused: " + *code);
        if (game.Daily() != date)
            Fail("daily", "the game keeps no date or another after today's puzzle");
        Expected e = CodeStarted("daily", s, after, verdict);
        told.code = false;
        told.daily = today;
        return e;
    }

    // A refused code changes nothing; pasted, its message box says why.
    Expected CodeJudged(const std::string& rule, const State& s, const State& after, const CodeVerdict& code)
    {
        if (code.accepted)
            return CodeStarted(rule, s, after, code);
        ++counts["  refused: " + Str(code.fault.section(QLatin1Char(' '), 0, 3))];
        told.refusedCode = true;
        Expected e{s, {}};
        e.state.messages.push_back(code.fault);
        return e;
    }

    // The dialogs, judged as they show: the menu's items, the code dialog's
    // verdict on each "Spielen", the print dialog's start, the file chosen,
    // the statistics' table and its question.
    void Showing(QObject* watched)
    {
        if (auto* menu = qobject_cast<QMenu*>(watched); menu && menu->objectName() == QStringLiteral("GameMenu")) {
            static const QStringList items{QStringLiteral("Puzzle-Code kopieren"), QStringLiteral("Puzzle-Code eingeben…"),
                                           QStringLiteral("Puzzle aus der Zwischenablage"), QStringLiteral("Puzzles drucken…"),
                                           QStringLiteral("Puzzle des Tages"), QStringLiteral("Statistik"), QStringLiteral("Hilfe\tF1"), QStringLiteral("Beenden")};
            QStringList shown;
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    shown << action->text();
            ++counts["  menu opened"];
            if (shown != items)
                Fail("menu", "the menu shows " + Describe(shown) + ", expected " + Describe(items));
            return;
        }
        if (auto* dialog = qobject_cast<TCodeDialog*>(watched)) {
            QObject::connect(dialog->PlayButton(), &QPushButton::clicked, dialog, [this, dialog] {
                const CodeVerdict code = JudgeCode(dialog->Edit()->text().toStdString());
                if (code.accepted) {
                    ++counts["  code dialog played"];
                    if (dialog->isVisible())
                        Fail("code dialog", "a good code left the dialog open, saying \"" + Str(dialog->Fault()->text()) + "\"");
                    entered = code;
                    return;
                }
                ++counts["  code dialog refused"];
                if (!dialog->isVisible())
                    Fail("code dialog", "the refused code \"" + Str(dialog->Edit()->text()) + "\" closed the dialog");
                else if (dialog->Fault()->text() != code.fault)
                    Fail("code dialog", "the dialog says \"" + Str(dialog->Fault()->text()) + "\" of \"" +
                                            Str(dialog->Edit()->text()) + "\", expected \"" + Str(code.fault) + "\"");
                dialogFaults << code.fault;
            });
            return;
        }
        if (auto* dialog = qobject_cast<TPrintDialog*>(watched)) {
            if (dialog->Size()->currentIndex() != w.sizeGroup->ItemIndex() || dialog->Level()->currentIndex() != w.levelGroup->ItemIndex())
                Fail("print", "the print dialog starts at size " + std::to_string(dialog->Size()->currentIndex()) + " and level " +
                                  std::to_string(dialog->Level()->currentIndex()) + ", the window shows " +
                                  std::to_string(w.sizeGroup->ItemIndex()) + " and " + std::to_string(w.levelGroup->ItemIndex()));
            return;
        }
        if (auto* dialog = qobject_cast<QPrintDialog*>(watched)) {
            QObject::connect(dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), dialog,
                             [this](QPrinter* printer) { sheet = printer->outputFileName(); });
            return;
        }
        if (auto* dialog = qobject_cast<TStatisticsDialog*>(watched)) {
            ++counts["  statistics shown"];
            JudgeTable(*dialog);
            QObject::connect(dialog->ClearButton(), &QPushButton::clicked, dialog, [this, dialog] { Cleared(*dialog); });
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            if (box->text() != QStringLiteral("Die ganze Statistik löschen? Das lässt sich nicht rückgängig machen."))
                Fail("statistics", "a box asks \"" + Str(box->text()) + "\"");
            QObject::connect(box, &QMessageBox::buttonClicked, box, [this](QAbstractButton* button) {
                clearYes = button->text() == QStringLiteral("Löschen");
            });
        }
    }

    static QStringList TableTexts(const QTableWidget& table)
    {
        QStringList texts;
        for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 0; c < table.columnCount(); ++c)
                texts << (table.item(r, c) ? table.item(r, c)->text() : QStringLiteral("(none)"));
        return texts;
    }

    // Its columns, and rows that can be: a size and a level of the game,
    // played at least as often as solved, solved at least as often as without
    // help. Once a day's puzzle was played, its row comes first, with the two
    // streaks in columns of their own.
    void JudgeTable(TStatisticsDialog& dialog)
    {
        static const QStringList base{QStringLiteral("Größe"), QStringLiteral("Schwierigkeit"), QStringLiteral("Gespielt"),
                                      QStringLiteral("Gelöst"), QStringLiteral("Ohne Hilfe"), QStringLiteral("Bestzeit"),
                                      QStringLiteral("Median"), QStringLiteral("Serie")};
        static const QStringList sizes{QStringLiteral("5 x 4"), QStringLiteral("6 x 5"), QStringLiteral("7 x 6"),
                                       QStringLiteral("8 x 7"), QStringLiteral("9 x 8"), QStringLiteral("10 x 9")};
        static const QStringList levels{QStringLiteral("Zufall"), QStringLiteral("Leicht"), QStringLiteral("Mittel"),
                                        QStringLiteral("Schwer"), QStringLiteral("Sehr schwer"),
                                        QStringLiteral("Extrem")};
        const QString dailyRow = QStringLiteral("Puzzle des Tages");
        const QTableWidget& table = *dialog.Table();
        const auto text = [&](int r, int c) { return table.item(r, c) ? table.item(r, c)->text() : QString(); };
        const bool daily = table.rowCount() > 0 && text(0, 1) == dailyRow;
        QStringList headers = base;
        if (daily)
            headers << QStringLiteral("Tage in Folge") << QStringLiteral("Längste Serie");
        QStringList shown;
        for (int c = 0; c < table.columnCount(); ++c)
            shown << (table.horizontalHeaderItem(c) ? table.horizontalHeaderItem(c)->text() : QString());
        if (shown != headers)
            Fail("statistics", "the table's columns are " + Describe(shown));
        for (int r = 0; r < table.rowCount() && shown == headers; ++r) {
            const auto at = [&](int c) { return text(r, c); };
            const bool tallies = !(at(2).toInt() >= at(3).toInt()) || !(at(3).toInt() >= at(4).toInt()) ||
                                at(4).toInt() < 0 || at(2).toInt() < 1;
            const bool isDaily = daily && r == 0;
            // The streaks: days solved in a row, never more than the days
            // solved; the longest run at least the current one.
            const bool streaks = !isDaily ? daily && (!at(8).isEmpty() || !at(9).isEmpty())
                                          : !at(7).isEmpty() || at(8).toInt() < 0 || at(9).toInt() < at(8).toInt() ||
                                                at(9).toInt() > at(3).toInt();
            const bool names = isDaily ? at(0) != QStringLiteral("10 x 9") : !sizes.contains(at(0)) || !levels.contains(at(1));
            if (tallies || streaks || names)
                Fail("statistics", "the table's row " + std::to_string(r) + " reads " +
                                       Describe(TableTexts(table).mid(r * headers.size(), headers.size())));
        }
        if (table.rowCount() == 0 && dialog.Note()->text() != QStringLiteral("Noch kein Puzzle gespielt."))
            Fail("statistics", "an empty table with the note \"" + Str(dialog.Note()->text()) + "\"");
        const std::string problem = Private(results->Path());
        if (!problem.empty())
            Fail("statistics", problem);
        tableTexts = TableTexts(table);
    }

    // Yes: the record is gone, the table empty but for the puzzle on the
    // board once it counts as played. No: the table as it was.
    void Cleared(TStatisticsDialog& dialog)
    {
        const std::optional<bool> yes = std::exchange(clearYes, std::nullopt);
        const QTableWidget& table = *dialog.Table();
        if (!yes) {
            Fail("statistics", "\"Statistik löschen\" asked nothing");
            return;
        }
        if (!*yes) {
            ++counts["  statistics kept"];
            if (TableTexts(table) != tableTexts)
                Fail("statistics", "answered no, and the table changed to " + Describe(TableTexts(table)));
            return;
        }
        ++counts["  statistics cleared"];
        const QFileInfo file(results->Path());
        if (file.exists() && file.size() > 0)
            Fail("statistics", "cleared, and the record " + Str(file.filePath()) + " still holds " + std::to_string(file.size()) + " bytes");
        const QString board = QStringLiteral("%1 x %2").arg(last.cols).arg(last.rows);
        if (table.rowCount() > 1 ||
            (table.rowCount() == 1 && (table.item(0, 0)->text() != board || table.item(0, 2)->text() != QStringLiteral("1"))))
            Fail("statistics", "cleared, and the table reads " + Describe(TableTexts(table)));
        JudgeTable(dialog);
    }

    // The sheet, when one was written: a PDF in the run's own folder.
    Expected PrintJudged(const State& s)
    {
        const QString file = std::exchange(sheet, QString());
        if (file.isEmpty()) {
            ++counts["  print cancelled"];
            return {s, {}};
        }
        ++counts["  print wrote a sheet"];
        QFile pdf(file);
        if (!pdf.open(QIODevice::ReadOnly))
            Fail("print", "the sheet " + Str(file) + " was not written");
        else if (pdf.read(4) != "%PDF")
            Fail("print", "the sheet " + Str(file) + " is no PDF");
        const std::string problem = Private(file);
        if (!problem.empty())
            Fail("print", problem);
        pdf.close();
        pdf.remove();
        return {s, {}};
    }

    void InstallMenu()
    {
        auto* menu = w.findChild<TGameMenu*>();
        const auto command = [this](QAction* action, const std::string& rule, std::function<Expected(const State&, const State&)> model) {
            connections.push_back(QObject::connect(action, &QAction::triggered, action, [this, rule, model] { AfterCommand(rule, model); }));
        };
        command(menu->CopyCode(), "copy", [this](const State& s, const State&) { return CopyJudged(s); });
        // The code commands are called from here, so that the size group's
        // click that follows the code's size is known as part of the start.
        auto* codes = w.findChild<TCodeCommands*>();
        const auto around = [this, codes](QAction* action, void (TCodeCommands::*call)(), const std::string& rule,
                                          std::function<Expected(const State&, const State&)> model) {
            QObject::disconnect(action, &QAction::triggered, codes, call);
            connections.push_back(QObject::connect(action, &QAction::triggered, action, [this, codes, call, rule, model] {
                codeStarting = true;
                Around(rule, [&] { (codes->*call)(); }, model);
                codeStarting = false;
            }));
            restore.push_back([action, codes, call] { QObject::connect(action, &QAction::triggered, codes, call); });
        };
        around(menu->PasteCode(), &TCodeCommands::Paste, "paste", [this](const State& s, const State& after) {
            pasteRan = true;
            return CodeJudged("paste", s, after, JudgeCode(QGuiApplication::clipboard()->text().toStdString()));
        });
        around(menu->EnterCode(), &TCodeCommands::Enter, "code dialog", [this](const State& s, const State& after) {
            if (const std::optional<CodeVerdict> code = std::exchange(entered, std::nullopt))
                return CodeStarted("code dialog", s, after, *code);
            ++counts["  code dialog left"];
            return Expected{s, {}};
        });
        // "Puzzle des Tages" is called from here too: the size group's click
        // that follows its size is part of the start.
        auto* daily = w.findChild<QAction*>(QStringLiteral("Daily"));
        QObject::disconnect(daily, &QAction::triggered, &w, &TMainWindow::PlayTodaysPuzzle);
        connections.push_back(QObject::connect(daily, &QAction::triggered, daily, [this] {
            const QDate today = QDate::currentDate();
            const TDate date{today.year(), today.month(), today.day()};
            const bool again = game.Daily() == date && !game.Complete() && !game.Facts().SolutionShown;
            codeStarting = true;
            Around("daily", [&] { w.PlayTodaysPuzzle(); },
                   [this, today, again](const State& s, const State& after) { return DailyJudged(s, after, today, again); });
            codeStarting = false;
        }));
        restore.push_back([this, daily] { QObject::connect(daily, &QAction::triggered, &w, &TMainWindow::PlayTodaysPuzzle); });
        command(menu->Print(), "print", [this](const State& s, const State&) { return PrintJudged(s); });
        command(w.findChild<QAction*>(QStringLiteral("Statistics")), "statistics", [](const State& s, const State&) { return Expected{s, {}}; });
        command(menu->Help(), "menu: Hilfe", [](const State& s, const State&) { return Help(s); });
        command(menu->Quit(), "quit", [this](const State& s, const State&) {
            quitRan = closed = true;
            if (w.isVisible())
                Fail("quit", "the window is still shown after \"Beenden\"");
            return Expected{s, {}};
        });
    }

    void Install()
    {
        chosenLevel = w.levelGroup->ItemIndex();
        InstallMenu();
        down = w.boardView->OnMouseDown;
        move = w.boardView->OnMouseMove;
        up = w.boardView->OnMouseUp;
        usedClick = w.usedList->OnClick;
        sizeClick = w.sizeGroup->OnClick;
        levelClick = w.levelGroup->OnClick;
        w.boardView->OnMouseDown = [this](TMouseButton button, TShiftState shift, int x, int y) {
            const bool dropsPick = std::exchange(boardPressed, false);
            Around("press", [&] { down(button, shift, x, y); }, [&](const State& s, const State& after) {
                if (after.cursorShown)
                    Fail("press", "the cursor still shows after a mouse press on the board");
                return Press(dropsPick ? BoardPress(s) : s, x, y);
            });
        };
        w.boardView->OnMouseMove = [this](TShiftState shift, int x, int y) {
            Around("move", [&] { move(shift, x, y); }, [&](const State& s, const State&) { return Move(s, shift, x, y); });
        };
        w.boardView->OnMouseUp = [this](TMouseButton button, TShiftState shift, int x, int y) {
            ++counts["  release " + ReleaseCase(last, x, y)];
            Around("release", [&] { up(button, shift, x, y); }, [&](const State& s, const State&) { return Release(s, x, y); });
        };
        w.usedList->OnClick = [this] {
            Around("used-list click", [&] { usedClick(); }, [](const State& s, const State&) { return UsedClick(s); });
        };
        w.sizeGroup->OnClick = [this] {
            if (codeStarting) {
                sizeClick();
                return;
            }
            Around("board size", [&] { sizeClick(); }, [&](const State& s, const State& after) { return NewPuzzleJudged(s, after); });
        };
        w.levelGroup->OnClick = [this] {
            Around("level", [&] { levelClick(); }, [&](const State& s, const State& after) { return NewPuzzleJudged(s, after); });
        };
        connections.push_back(QObject::connect(w.newPuzzleButton, &QPushButton::clicked, w.newPuzzleButton, [this] {
            AfterCommand("new puzzle", [&](const State& s, const State& after) { return NewPuzzleJudged(s, after); });
        }));
        connections.push_back(QObject::connect(w.resetButton, &QPushButton::clicked, w.resetButton, [this] {
            AfterCommand("reset", [&](const State& s, const State&) {
                placedOffset = 0;
                told.command = true;
                return Reset(s);
            });
        }));
        QPushButton* hintButton = w.findChild<QPushButton*>(QStringLiteral("hintButton"));
        connections.push_back(QObject::connect(hintButton, &QPushButton::clicked, hintButton, [this] {
            AfterCommand("hint", [&](const State& s, const State& after) { return HintJudged(s, after); });
        }));
        connections.push_back(QObject::connect(w.solutionButton, &QPushButton::clicked, w.solutionButton, [this] {
            AfterCommand("solution", [&](const State& s, const State&) {
                placedOffset = 0;
                told.command = true;
                solutionThisPuzzle = true;
                return Solution(s);
            });
        }));
        // The window-wide shortcuts have run when their activated signal
        // reaches us; undo and redo are judged against the judge's own history.
        for (QShortcut* shortcut : w.findChildren<QShortcut*>()) {
            const QList<QKeySequence> sequences = shortcut->keys();
            if (sequences.contains(QKeySequence(Qt::CTRL | Qt::Key_Z))) {
                connections.push_back(QObject::connect(shortcut, &QShortcut::activated, shortcut, [this] { HistoryStep(true); }));
                continue;
            }
            if (sequences.contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) {
                connections.push_back(QObject::connect(shortcut, &QShortcut::activated, shortcut, [this] { HistoryStep(false); }));
                continue;
            }
            if (shortcut->key() != QKeySequence(Qt::Key_F1))
                continue;
            connections.push_back(QObject::connect(shortcut, &QShortcut::activated, shortcut, [this] {
                helpShown = true;
                AfterCommand("F1", [](const State& s, const State&) { return Help(s); });
            }));
        }

        boardHook.filter = [this](QObject* watched, QEvent* event) { return BoardEvent(watched, event); };
        for (QObject* filter : {&spoken, &keys, &edgeView, &hint})
            w.boardView->removeEventFilter(filter);
        w.boardView->installEventFilter(&boardHook);
        keyWatch.filter = [this](QObject* watched, QEvent* event) {
            if (event->type() == QEvent::Show)
                Showing(watched);
            if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
                input.keys = true;
                const auto& key = static_cast<const QKeyEvent&>(*event);
                // The window's shortcuts answer only while it is the active window: a
                // closed popup can leave none active, and a user's keys then reach no one.
                const bool active = QApplication::activeWindow() == w.window();
                helpKey = helpKey || (active && key.key() == Qt::Key_F1 && key.modifiers() == Qt::NoModifier);
                undoKey = undoKey || (active && key.key() == Qt::Key_Z && key.modifiers() == Qt::ControlModifier);
                redoKey = redoKey ||
                          (active && ((key.key() == Qt::Key_Y && key.modifiers() == Qt::ControlModifier) ||
                                      (key.key() == Qt::Key_Z &&
                                       key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))));
            }
            return false;
        };
        QCoreApplication::instance()->installEventFilter(&keyWatch);
        SetCursorObserver([this](int, int) { ++input.warps; });
        TAnnouncer* announcer = w.findChild<TAnnouncer*>();
        connections.push_back(QObject::connect(announcer, &TAnnouncer::Announced, announcer, [this](const QString& sentence) { said << sentence; }));
    }

    // Exactly one sentence for an input that did something to tell, the one
    // that fits what it did; none for one that did nothing or had a lay refused.
    void JudgeSaid(const State& now)
    {
        const State& was = inputStart;
        // What the code dialog named is said as well, each time.
        for (const QString& fault : std::exchange(dialogFaults, {})) {
            if (!said.removeOne(fault)) {
                Fail("announcer", "said " + Describe(said) + ", not the code dialog's \"" + Str(fault) + "\"");
                return;
            }
        }
        // A refused lay's box, the hint's box and a refused code's box speak for themselves.
        const bool refused = now.messages.contains(NotAvailable) || told.hint || told.refusedCode;
        const bool changed = SnapOf(was) != SnapOf(now) || was.pickCol != now.pickCol || was.pickRow != now.pickRow ||
                             was.marks != now.marks;
        const bool always = told.dealt || told.command || told.status || told.history != 0 || told.copied || told.code ||
                            told.daily.has_value();
        // A puzzle's first solve by a lay, before any solution was shown, adds
        // its time after the congratulation.
        const bool solved = !solvedThisPuzzle && !solutionThisPuzzle && told.history == 0 &&
                            now.messages.contains(Congratulation);
        const auto isTime = [](const QString& sentence) {
            return sentence.startsWith(QStringLiteral("Gelöst in ")) && sentence.endsWith(QLatin1Char('.'));
        };
        if (solvedUntoldAtInput)
            for (qsizetype i = 0; i < said.size(); ++i)
                if (isTime(said[i])) {
                    said.removeAt(i);
                    solvedUntold = false;
                    break;
                }
        if (solved) {
            solvedThisPuzzle = true;
            if (said.size() == 2 && isTime(said.back()))
                said.removeLast();
            else if (!w.isActiveWindow())
                solvedUntold = true;
            else {
                Fail("announcer", "said " + Describe(said) + " for the first solve, expected the lay's sentence and \"Gelöst in ...\"");
                return;
            }
        }
        const qsizetype expected = !refused && (changed || always) ? 1 : 0;
        const std::string heard = Describe(said);
        if (said.size() != expected) {
            std::string did = refused ? "a refused lay" : "";
            for (const auto& [what, yes] : {std::pair{"the game", SnapOf(was) != SnapOf(now)},
                                            std::pair{"the pick", was.pickCol != now.pickCol || was.pickRow != now.pickRow},
                                            std::pair{"the number marks", was.marks != now.marks}})
                if (yes)
                    did += (did.empty() ? "changed " : ", changed ") + std::string(what);
            if (always)
                did += (did.empty() ? "" : ", ") + std::string("was a step, a command or S");
            Fail("announcer", "said " + std::to_string(said.size()) + " sentences " + heard + ", expected " +
                                  std::to_string(expected) + " for an input that " + (did.empty() ? "changed nothing" : did));
            return;
        }
        if (expected == 1) {
            const Sentence sentence = Expect(told, was, now);
            if (!sentence.Fits(said.front()))
                Fail("announcer", "said " + heard + ", expected " + sentence.Text());
        }
    }

    // Every event of the board passes the key handler's filter; the keys and
    // the presses are judged around it.
    bool BoardEvent(QObject* watched, QEvent* event)
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            const bool plain = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
            // S tells where the cursor is and changes nothing; the window hears it first.
            if (key.key() == Qt::Key_S && plain) {
                bool taken = false;
                told.status = true;
                Around("board: S", [&] { taken = spoken.eventFilter(watched, event); }, [&](const State& s, const State&) {
                    if (!taken)
                        Fail("board: S", "S on the board was not taken");
                    return Expected{s, {}};
                });
                if (taken)
                    return true;
            }
            if (OtherKey(watched, event, key, plain))
                return true;
            // H shows the hint, after the keys and the marks have passed on it.
            if (key.key() == Qt::Key_H && plain) {
                bool taken = false;
                const bool shift = key.modifiers() & Qt::ShiftModifier;
                Around(shift ? "Shift+H" : "hint", [&] { taken = hint.eventFilter(watched, event); },
                       [&](const State& s, const State& after) {
                    if (!taken)
                        Fail("hint", "H on the board was not taken");
                    return shift ? HintMarksJudged(s, after) : HintJudged(s, after);
                });
                return taken;
            }
            return hint.eventFilter(watched, event);
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // Judged with the press it comes before, which starts from here.
            const bool taken = keys.eventFilter(watched, event);
            if (taken)
                Fail("press", "the board's key handler kept a mouse press from the game");
            const auto& press = static_cast<const QMouseEvent&>(*event);
            const int x = int(std::floor(press.position().x()));
            const int y = int(std::floor(press.position().y()));
            const std::optional<Edge> zone = press.button() == Qt::RightButton ? EdgeZone(last, x, y) : std::nullopt;
            const bool marks = zone && !last.board.at((*zone)[0], (*zone)[1]).Occupied &&
                               !last.board.at((*zone)[2], (*zone)[3]).Occupied;
            if (press.button() == Qt::RightButton)
                ++counts[std::string("  right press ") +
                         (!zone ? "outside the edge zone" : marks ? "marks an edge" : "on an edge beside a domino")];
            if (marks) {
                // The mouse takes over from the keys (the pick goes), then the mark
                // toggles: no drag, no pointer move, nothing else.
                bool marked = false;
                const int warps = input.warps;
                Around("right press on an edge", [&] { marked = edgeView.eventFilter(watched, event); },
                       [&](const State& s, const State&) {
                           if (!marked)
                               Fail("right press on an edge", "the press near the edge " + Describe(std::vector<Edge>{*zone}) + " marked nothing");
                           if (input.warps != warps)
                               Fail("right press on an edge", "the press moved the pointer");
                           Expected e{BoardPress(s), {}};
                           ToggleEdge(e.state, *zone);
                           GameChange(e.state);
                           return e;
                       });
                if (marked) {
                    markRelease = true;
                    return true;
                }
            } else if (edgeView.eventFilter(watched, event)) {
                Fail("press", "a press that is no right press near an edge between two free cells was taken as a mark");
                return true;
            }
            boardPressed = true;
            return hint.eventFilter(watched, event);
        }
        case QEvent::MouseButtonRelease: {
            if (keys.eventFilter(watched, event))
                Fail("release", "the board's key handler kept a mouse release from the game");
            const bool right = static_cast<const QMouseEvent&>(*event).button() == Qt::RightButton;
            const bool expected = right && std::exchange(markRelease, false);
            const bool swallowed = edgeView.eventFilter(watched, event);
            if (swallowed != expected)
                Fail("release", swallowed ? "a release was swallowed with no marking press before it"
                                          : "the right release after a marking press reached the game");
            if (swallowed) {
                ++counts["  right release after a mark swallowed"];
                return true;
            }
            return hint.eventFilter(watched, event);
        }
        default:
            return spoken.eventFilter(watched, event) || keys.eventFilter(watched, event) ||
                   edgeView.eventFilter(watched, event) || hint.eventFilter(watched, event);
        }
    }

    // The keys the board's key handler knows, judged against their rules.
    bool OtherKey(QObject* watched, QEvent* event, const QKeyEvent& key, bool plain)
    {
        {
            (void)plain;
            const BoardKeyOf kind = Classify(key.key(), key.modifiers());
            bool taken = false;
            ++counts["  " + BoardKeyCase(last, kind)];
            // The marks lie over the picture: the keys that set them leave the drawing surface alone.
            const bool marksKey = kind.role == BoardKeyRole::Digit || kind.role == BoardKeyRole::Escape;
            const QImage canvas = marksKey && w.boardView->HasCanvas() ? w.boardView->Canvas().Image() : QImage();
            Around(kind.rule, [&] { taken = keys.eventFilter(watched, event); },
                   [&](const State& s, const State& after) {
                       if (taken != (kind.role != BoardKeyRole::None))
                           Fail(kind.rule, taken ? "the board kept a key that is not its own" : "the board let its own key through");
                       if (taken && after.boardFocus && !after.cursorShown)
                           Fail(kind.rule, "the cursor is hidden after a key on the focused board");
                       if (marksKey && w.boardView->HasCanvas() && w.boardView->Canvas().Image() != canvas)
                           Fail(kind.rule, "the key changed the canvas's image");
                       return BoardKey(s, kind, newestMark);
                   });
            return taken;
        }
    }

    void Uninstall()
    {
        for (const auto& connection : connections)
            QObject::disconnect(connection);
        for (const auto& put : restore)
            put();
        w.boardView->OnMouseDown = down;
        w.boardView->OnMouseMove = move;
        w.boardView->OnMouseUp = up;
        w.usedList->OnClick = usedClick;
        w.sizeGroup->OnClick = sizeClick;
        w.levelGroup->OnClick = levelClick;
        SetCursorObserver(nullptr);
        QCoreApplication::instance()->removeEventFilter(&keyWatch);
        w.boardView->removeEventFilter(&boardHook);
        // As the window installed them: the last one installed sees an event first.
        for (QObject* filter : {&hint, &edgeView, &keys, &spoken})
            w.boardView->installEventFilter(filter);
    }

    void CheckInvariants(const State& s)
    {
        input.overlay = OverlayDrawn(w);
        Facts facts{s, placedOffset, input};
        for (const Invariant& invariant : Table()) {
            const std::string problem = invariant.check(facts);
            if (!problem.empty()) {
                Fail(invariant.info.name, problem);
                return;
            }
        }
    }
};

Checker::Checker(TMainWindow& window, MessageRecorder& messages) : d(std::make_unique<Impl>(window, messages))
{
    d->last = Capture(window, messages);
    d->results = window.findChild<TResults*>();
    d->input.recordPath = d->results->Path();
    d->placedOffset = d->last.placed - int(DominoesOn(d->last).size());
    d->CheckInvariants(d->last);
    d->history.Start(d->last, d->placedOffset);
    d->Install();
}

Checker::~Checker()
{
    d->Uninstall();
}

void Checker::BeforeInput()
{
    // Each input's messages are judged by the handler that showed them.
    d->recorder.Texts.clear();
    d->last.messages.clear();
    d->input = {};
    d->input.pointerBefore = QCursor::pos();
    d->helpKey = false;
    d->helpShown = false;
    d->boardPressed = false;
    d->undoKey = d->redoKey = d->undoRan = d->redoRan = false;
    d->copyKey = d->pasteKey = d->quitKey = d->copyRan = d->pasteRan = d->quitRan = false;
    d->dialogFaults.clear();
    d->stepsAtInput = d->GameSteps();
    d->said.clear();
    d->solvedUntoldAtInput = d->solvedUntold;
    d->told = {};
    d->inputStart = d->last;
    d->ownStepsAtInput = {d->history.UndoSteps(), d->history.RedoSteps()};
}

void Checker::AfterInput()
{
    if (d->failure)
        return;
    d->input.pointerAfter = QCursor::pos();
    if (d->helpKey && !d->helpShown)
        d->Fail("F1", "F1 reached the window and showed no help");
    if (d->undoKey && !d->undoRan)
        d->Fail("undo", "Ctrl+Z reached the window and no undo ran");
    if (d->redoKey && !d->redoRan)
        d->Fail("redo", "Ctrl+Y or Ctrl+Shift+Z reached the window and no redo ran");
    for (const auto& [key, ran, what] : {std::tuple{d->copyKey, d->copyRan, "Ctrl+C reached the window and copied no code"},
                                         std::tuple{d->pasteKey, d->pasteRan, "Ctrl+V reached the window and pasted no code"},
                                         std::tuple{d->quitKey, d->quitRan, "Ctrl+Q reached the window and it did not close"}})
        if (key && !ran)
            d->Fail("menu keys", what);
    d->input.shown = d->w.isVisible();
    d->input.quit = d->closed;
    d->input.recordPath = d->results->Path();
    State now = Capture(d->w, d->recorder);
    d->Unchanged(now, "after the input");
    if (!d->failure)
        d->CheckInvariants(now);
    if (!d->failure)
        d->JudgeSaid(now);
    d->last = std::move(now);
}

const std::optional<Finding>& Checker::Failure() const { return d->failure; }
bool Checker::Closed() const { return d->closed; }
const std::map<std::string, long long>& Checker::Counts() const { return d->counts; }

} // namespace soak
