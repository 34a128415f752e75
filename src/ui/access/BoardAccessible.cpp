/*
 * Presents the board picture to screen readers as a table and tells them what changed on it. Qt
 * gets a BoardTable from BoardFactory; the table finds its picture's TBoardAccessible through
 * Tellers and hands out BoardCells, made when first asked for. Changes of the game, cursor, number
 * marks and hint arrive at TBoardAccessible, which sends accessibility events, for texts only
 * where one differs from the text stored last. Names refreshes position_ and Descriptions relies
 * on it, so Names has to run first.
 */
#include "ui/access/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QStringList>
#include <algorithm>

#include <QLabel>

#include "model/Game.h"
#include "model/Position.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "ui/aids/Hint.h"
#include "ui/aids/NumberHighlight.h"
#include "ui/board/OverlayPaint.h"
#include "ui/input/BoardCursor.h"
#include "ui/text/SpokenText.h"
#include "ui/text/WindowText.h"

namespace {

// Each board picture's teller of board events, which knows the cursor, the
// pick and the marks.
QHash<const QWidget*, const TBoardAccessible*>& Tellers()
{
    // The constructor enters a picture here and the destructor takes it out, so a table that
    // outlives its teller finds null instead of a dangling pointer.
    static QHash<const QWidget*, const TBoardAccessible*> tellers;
    return tellers;
}

// Declared ahead because cells point to their table and the table creates cells; the cell methods
// that look into the table are defined after it.
class BoardTable;

// One cell of the board; it reads the window's state whenever it is asked, so
// it stays right as dominoes come and go, and only a new board drops it.
class BoardCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The cell does not own the table. The table deletes its cells in its own destructor, so the
    // pointer does not outlast it.
    BoardCell(BoardTable* table, int row, int column) : table_(table), row_(row), column_(column) {}

    bool isValid() const override;
    // No QObject stands behind a cell, which is why events about one are sent from the picture
    // with a child index.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast comes before the conversion to void*: with two base classes, the address of the
        // table cell part can differ from that of the whole object.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    BoardTable* table_;
    int row_;    // 0-based, as on screen
    int column_; // 0-based
};

class BoardTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTable(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Table) {}
    ~BoardTable() override { Forget(); }

    // Null while the window is being built or torn down.
    const TBoardAccessible* Board() const { return TBoardAccessible::Of(widget()); }
    const TPosition& Position() const
    {
        // Gives callers something to refer to while the picture has no teller.
        static const TPosition none;
        const TBoardAccessible* board = Board();
        return board ? board->Position() : none;
    }
    QWidget* Picture() const { return widget(); }
    int Rows() const { return Position().Rows; }
    int Columns() const { return Position().Cols; }

    // A new board: the cells of the old one are gone.
    void Forget()
    {
        // Registering a cell gave it to Qt's cache, so it is deleted there by its id; the table
        // itself holds ids only.
        for (const QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return WindowText::BoardName();
        return QAccessibleWidget::text(t);
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    int childCount() const override { return Rows() * Columns(); }
    QAccessibleInterface* child(int index) const override
    {
        // The check also guards the division below: without columns childCount() is 0, and every
        // index is turned away first. With 9 columns, index 20 becomes row 2, column 2.
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / Columns(), index % Columns());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A cell of another table is refused, since its row and column would give an index that
        // looks right here. For a cell of this table the result is the reverse of child(): row 2,
        // column 2 of 9 columns gives 2 * 9 + 2 = 20.
        if (!child || child->parent() != this)
            return -1;
        const QAccessibleTableCellInterface* cell =
            const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        return cell ? cell->rowIndex() * Columns() + cell->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const TBoardAccessible* board = Board();
        if (!board)
            return nullptr;
        const TPosition position = Position();
        const TBoardGeometry& geometry = board->Geometry();
        // The reader asks in screen coordinates, while the geometry counts from the picture's
        // corner. The cell found is counted from 1 and cellAt from 0, hence the 1 taken off both
        // ways.
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        if (local.x() < 0 || local.y() < 0 || geometry.CellSize <= 0)
            return nullptr;
        const TCellAt cell = geometry.CellAt(local.x(), local.y());
        return position.IsPlayingCell(cell) ? cellAt(cell.Row - 1, cell.Col - 1) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const TBoardAccessible* board = Board();
        // The keyboard focus itself stays on the picture; the cursor's cell stands for it only
        // while the picture has it.
        if (!board || !widget()->hasFocus())
            return nullptr;
        const TCellAt cursor = board->Cursor().Cursor;
        return cellAt(cursor.Row - 1, cursor.Col - 1);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= Rows() || column >= Columns())
            return nullptr;
        const int index = row * Columns() + column;
        // A cell asked for again is the same object, found by its index. Such an index holds for
        // one board width only: 8 is row 1, column 0 with 8 columns, but row 0, column 8 with 9.
        // That is why a new board must drop the cells.
        if (const auto found = cells_.constFind(index); found != cells_.cend())
            return QAccessible::accessibleInterface(*found);
        auto* cell = new BoardCell(const_cast<BoardTable*>(this), row, column);
        // From here on Qt's cache owns the cell, and Forget needs the id to delete it.
        cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return selectedCells().size(); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        const TBoardAccessible* board = Board();
        // Pick is read only after HasPick() says there is one; at most one cell is selected.
        if (!board || !board->Cursor().HasPick())
            return {};
        const TCellAt pick = board->Cursor().Pick;
        return {cellAt(pick.Row - 1, pick.Col - 1)};
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Columns(); }
    int rowCount() const override { return Rows(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Qt calls this when a table model change event is sent for the picture. The kind of change is
    // not looked at: the cells are all dropped and made anew on demand.
    void modelChange(QAccessibleTableModelChangeEvent*) override { Forget(); }

private:
    // Mutable because cellAt is const in Qt's interface and still has to remember the cells it
    // makes.
    mutable QHash<int, QAccessible::Id> cells_;
};

bool BoardCell::isValid() const
{
    // Measured against the present board: a cell with row_ 7 is valid with 8 rows and no longer
    // with 7.
    return table_->isValid() && row_ < table_->Rows() && column_ < table_->Columns();
}

QWindow* BoardCell::window() const
{
    return table_->window();
}

QAccessibleInterface* BoardCell::parent() const
{
    return table_;
}

QAccessibleInterface* BoardCell::table() const
{
    return table_;
}

QString BoardCell::text(QAccessible::Text t) const
{
    const TBoardAccessible* board = table_->Board();
    if (!board || !isValid())
        return {};
    // Both texts come from the functions that also fill the teller's stored lists, so what a
    // reader asks for and what it is told agree. The teller counts cells from 1, hence the + 1.
    if (t == QAccessible::Name)
        return board->CellName(table_->Position(), {column_ + 1, row_ + 1});
    if (t == QAccessible::Description)
        return board->CellDescription(table_->Position(), {column_ + 1, row_ + 1});
    return {};
}

QRect BoardCell::rect() const
{
    const TBoardAccessible* board = table_->Board();
    if (!board || !isValid())
        return {};
    const QRect cell = CellRect({column_ + 1, row_ + 1}, board->Geometry().CellSize);
    // Only the corner is mapped to the screen; the size is carried over as it is.
    return {table_->Picture()->mapToGlobal(cell.topLeft()), cell.size()};
}

bool BoardCell::isSelected() const
{
    const TBoardAccessible* board = table_->Board();
    if (!board)
        return false;
    const TBoardCursor& cursor = board->Cursor();
    return cursor.HasPick() && cursor.Pick == TCellAt{column_ + 1, row_ + 1};
}

QAccessible::State BoardCell::state() const
{
    QAccessible::State state;
    const TBoardAccessible* board = table_->Board();
    if (!board || !isValid()) {
        // Without a teller or outside the board, the cell reports itself invalid and claims
        // nothing else.
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.selected = isSelected();
    // The same two conditions as in BoardTable::focusChild, so the table and its cells name the
    // same focused cell.
    state.focused = table_->Picture()->hasFocus() && board->Cursor().Cursor == TCellAt{column_ + 1, row_ + 1};
    return state;
}

QAccessibleInterface* BoardFactory(const QString& className, QObject* object)
{
    // Qt asks with the object's class name and then with those of its base classes; null leaves
    // the object to the other factories and Qt's own interfaces.
    if (!object->isWidgetType())
        return nullptr;
    // A plain widget as a top-level is a "filler" to AT-SPI; screen readers
    // look for the application's windows among its frames and dialogs.
    if (className == QLatin1String("TMainWindow") && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className != QLatin1String("TImage"))
        return nullptr;
    // The game's board picture, the one in the main window.
    auto* picture = static_cast<QWidget*>(object);
    const QWidget* window = picture->window();
    // A picture without a window around it is its own window(), and one in another window is not
    // the board; both get no table.
    return window && window != picture && window->inherits("TMainWindow") ? new BoardTable(picture) : nullptr;
}

BoardTable* TableOf(QWidget* picture)
{
    // The picture may have no interface, or one of another class; either way the result is null,
    // and the caller must check it.
    return dynamic_cast<BoardTable*>(QAccessible::queryAccessibleInterface(picture));
}

} // namespace

const TBoardAccessible* TBoardAccessible::Of(const QWidget* picture)
{
    return Tellers().value(picture, nullptr);
}

TBoardAccessible::~TBoardAccessible()
{
    // The pointer serves only as a key here, so the picture is not touched.
    Tellers().remove(picture_);
}

TBoardAccessible::TBoardAccessible(TGame& game, TImage& picture, const TBoardGeometry& geometry,
                                   const TBoardCursor& cursor, const TNumberHighlight& marks, const TBoardHint& hint,
                                   const TListCaptions& lists, QObject* parent)
    : QObject(parent), game_(game), geometry_(geometry), picture_(&picture), cursor_(cursor), marks_(marks), hint_(hint),
      position_(game.SharedPosition())
{
    Tellers().insert(picture_, this);
    // The static's initialiser runs once per program, so further boards do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Named as their captions say it, on one line.
    lists.Available->setAccessibleName(WindowText::AvailableName());
    lists.Used->setAccessibleName(WindowText::UsedName());
    lists.AvailableCaption->setBuddy(lists.Available);
    lists.UsedCaption->setBuddy(lists.Used);

    // Once the cursor, the number marks and the hint have heard: the names
    // read them.
    game.Listen(
        [this](const TGameChange& change) {
            if (change.Kind == TChange::Dealt)
                NewBoard();
            // A lay, a take-off or marks touch only their own cells: a lay's
            // domino and the marks it took away, the cells beside a mark.
            else if (change.Kind == TChange::Laid || change.Kind == TChange::TakenOff ||
                     change.Kind == TChange::EdgeMark)
                AnnounceChangedNames(change);
            else
                AnnounceChangedNames();
        },
        false, TGame::TPhase::Tell);
    connect(&cursor_, &TBoardCursor::Moved, this, &TBoardAccessible::CursorMoved);
    connect(&cursor_, &TBoardCursor::PickChanged, this, &TBoardAccessible::PickChanged);
    // A number mark or a hint can rename cells anywhere on the board, so the whole board is
    // compared.
    connect(&marks_, &TNumberHighlight::Changed, this, [this] { AnnounceChangedNames(); });
    connect(&hint_, &TBoardHint::Changed, this, [this] { AnnounceChangedNames(); });
}

QString TBoardAccessible::CellName(const TPosition& position, TCellAt cell) const
{
    const std::int32_t number = position.Number(cell);
    // The number mark belongs to the number, not to the cell: marking one number renames every
    // cell that bears it.
    return SpokenText::CellName(number, position.IsCovered(cell), marks_.MarkOf(number) != 0, hint_.IsHinted(cell),
                                hint_.IsProof(cell));
}

QString TBoardAccessible::CellDescription(const TPosition& position, TCellAt cell) const
{
    // A covered cell is described by its domino alone; side marks are told only for a free one.
    const TLaidDomino* domino = position.DominoOn(cell);
    if (!domino) {
        // The player's "no domino here" marks on the cell's sides, clockwise
        // from the top, then those the hint showing proposes.
        static const struct {
            // Steps in column and row to the neighbour across the side: {0, -1} is the cell above,
            // {1, 0} the one to the right.
            std::int32_t dc, dr;
        } sides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        QStringList marked;
        for (const auto& [dc, dr] : sides)
            if (position.EdgeMarks.HasSide(cell, dc, dr))
                marked << SpokenText::MarkOnSide(dc, dr, false);
        for (const auto& [dc, dr] : sides)
            if (hint_.IsProposedSide(cell, dc, dr))
                marked << SpokenText::MarkOnSide(dc, dr, true);
        return SpokenText::Listed(marked);
    }
    return SpokenText::CellDomino(SpokenText::DominoName(domino->AnchorValue, domino->PartnerValue),
                                  domino->Horizontal());
}

std::vector<QString> TBoardAccessible::Names()
{
    // Takes the game's present position into position_, where Descriptions will read it.
    position_ = game_.SharedPosition();
    const TPosition& position = *position_;
    std::vector<QString> names;
    names.reserve(static_cast<std::size_t>(position.Cols * position.Rows));
    // Row by row, as the table counts its children: with 9 columns, column 3 of row 2 is entry 1 *
    // 9 + 2 = 11.
    for (std::int32_t row = 1; row <= position.Rows; ++row)
        for (std::int32_t col = 1; col <= position.Cols; ++col)
            names.push_back(CellName(position, {col, row}));
    return names;
}

void TBoardAccessible::CursorMoved()
{
    // With the focus on another control, this event would tell the reader that the board had it.
    if (!picture_->hasFocus())
        return;
    QAccessibleEvent event(picture_, QAccessible::Focus);
    // A new board tells the keys of itself before this object: read it afresh.
    position_ = game_.SharedPosition();
    event.setChild(position_->CellIndex(cursor_.Cursor));
    QAccessible::updateAccessibility(&event);
}

void TBoardAccessible::PickChanged(std::int32_t col, std::int32_t row)
{
    // A pick dropped with its board names no cell of the new one, whose reset says it all.
    position_ = game_.SharedPosition();
    const TPosition& position = *position_;
    if (!position.IsPlayingCell({col, row}))
        return;
    // The event says which state changed, not its new value; the reader asks the cell for that. So
    // one event serves both for picking a cell and for dropping the pick.
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(picture_, changed);
    event.setChild(position.CellIndex({col, row}));
    QAccessible::updateAccessibility(&event);
}

void TBoardAccessible::NewBoard()
{
    // The old cells go before the reset is sent, so that a reader answering it is not given one of
    // them.
    if (BoardTable* table = TableOf(picture_))
        table->Forget();
    QAccessibleTableModelChangeEvent event(picture_, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
    // Stored without an event per cell, since the reset already covers them; later changes are
    // compared with these.
    names_ = Names();
    descriptions_ = Descriptions();
}

std::vector<QString> TBoardAccessible::Descriptions() const
{
    std::vector<QString> descriptions;
    // Reads position_ as it stands and does not refresh it.
    const TPosition& position = *position_;
    descriptions.reserve(static_cast<std::size_t>(position.Cols * position.Rows));
    for (std::int32_t row = 1; row <= position.Rows; ++row)
        for (std::int32_t col = 1; col <= position.Cols; ++col)
            descriptions.push_back(CellDescription(position, {col, row}));
    return descriptions;
}

void TBoardAccessible::Tell(QAccessible::Event type, std::size_t child) const
{
    QAccessibleEvent event(picture_, type);
    event.setChild(static_cast<int>(child));
    QAccessible::updateAccessibility(&event);
}

void TBoardAccessible::AnnounceChangedNames(const TGameChange& change)
{
    position_ = game_.SharedPosition();
    const TPosition& position = *position_;
    // The stored names do not fit this board, as before any were stored. The full pass stores a
    // complete set, and the indexes used below are then in range next time.
    if (names_.size() != static_cast<std::size_t>(position.Cols * position.Rows)) {
        AnnounceChangedNames();
        return;
    }
    // Gathers both cells of each domino and of each mark in the change, as any of them may read
    // differently now.
    std::vector<TCellAt> cells;
    for (const std::vector<TLaidDomino>* dominoes : {&change.Laid, &change.TakenOff})
        for (const TLaidDomino& domino : *dominoes)
            cells.insert(cells.end(), {domino.Anchor, domino.Partner});
    for (const std::vector<TEdge>* marks : {&change.MarksSet, &change.MarksRemoved})
        for (const auto& [a, b] : *marks)
            cells.insert(cells.end(), {a, b});
    // Sorting brings equal cells together, because std::unique drops only neighbours. A domino on
    // cells 4 and 5 and a mark removed between 5 and 6 give 4, 5, 5, 6, and leave 4, 5, 6. The
    // events then also go out in board order.
    std::sort(cells.begin(), cells.end(),
              [&position](TCellAt a, TCellAt b) { return position.CellIndex(a) < position.CellIndex(b); });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    for (const TCellAt cell : cells) {
        const auto i = static_cast<std::size_t>(position.CellIndex(cell));
        QString name = CellName(position, cell);
        QString description = CellDescription(position, cell);
        // Being in the change is not enough for an event: a cell whose text stayed the same is
        // passed over.
        if (name != names_[i]) {
            names_[i] = std::move(name);
            Tell(QAccessible::NameChanged, i);
        }
        // The size check above covers only names_, so descriptions_ has a check of its own.
        if (i < descriptions_.size() && description != descriptions_[i]) {
            descriptions_[i] = std::move(description);
            Tell(QAccessible::DescriptionChanged, i);
        }
    }
}

void TBoardAccessible::AnnounceChangedNames()
{
    // Names comes first, as it refreshes the position that Descriptions reads.
    std::vector<QString> names = Names();
    std::vector<QString> descriptions = Descriptions();
    // A mark changes only a description, a number mark or the hint only a
    // name: each is told on its own, so a reader that follows either hears it.
    for (std::size_t i = 0; i < names.size(); ++i) {
        // An entry with no earlier text to compare is stored below without an event, so a first
        // pass over empty lists tells nothing.
        if (i < names_.size() && names[i] != names_[i])
            Tell(QAccessible::NameChanged, i);
        if (i < descriptions_.size() && descriptions[i] != descriptions_[i])
            Tell(QAccessible::DescriptionChanged, i);
    }
    // Replaced only after the loop, which needs the old texts for comparison.
    names_ = std::move(names);
    descriptions_ = std::move(descriptions);
}
