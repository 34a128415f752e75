/*
 * Entries live in the Qt list itself, with the tag stored under Qt::UserRole, so text and tag move
 * and go together. Entries come in through AddTagged, which finds the place by binary search when
 * Sorted is set, or through Show, which appends them as given. A mouse pick spans two events: the
 * press sets picking_, and the release clears it and calls OnClick. Setting the selection from
 * code does not call OnClick.
 */
#include "platform/ListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <utility>

namespace {
class FixedHeightDelegate final : public QStyledItemDelegate {
public:
    // The list becomes the delegate's QObject parent and deletes it, so the reference to the owner
    // stays good while the delegate is in use.
    FixedHeightDelegate(const TListBox& owner) : QStyledItemDelegate(const_cast<TListBox*>(&owner)), owner_(owner) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), owner_.ItemHeight};
    }

private:
    const TListBox& owner_;
};
} // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(*this));
}

std::string TListBox::Text(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text().toStdString() : std::string();
}

void TListBox::Clear()
{
    clear();
}

int TListBox::AddTagged(const std::string& text, int tag)
{
    int position = count();
    // Adding "b" to a, b, b, c: mid 2 holds "b", so low becomes 3; mid 3 holds "c", so high
    // becomes 3, and the entry goes in at 3, after its equals.
    if (Sorted) {
        // Binary search for the first entry that sorts after the new text.
        int low = 0;
        int high = count();
        while (low < high) {
            const int mid = (low + high) / 2;
            if (Text(mid) <= text)
                low = mid + 1;
            else
                high = mid;
        }
        position = low;
    }
    auto* entry = new QListWidgetItem(QString::fromStdString(text));
    entry->setData(Qt::UserRole, tag);
    insertItem(position, entry);
    return position;
}

std::vector<std::pair<std::string, std::int32_t>> TListBox::TaggedEntries() const
{
    std::vector<std::pair<std::string, std::int32_t>> entries;
    entries.reserve(static_cast<std::size_t>(count()));
    for (int i = 0; i < count(); ++i)
        entries.emplace_back(Text(i), Tag(i));
    return entries;
}

// Goes through AddTagged, so with Sorted set the entries may end up in another order than given.
void TListBox::SetTaggedEntries(const std::vector<std::pair<std::string, std::int32_t>>& entries)
{
    Clear();
    for (const auto& [text, tag] : entries)
        AddTagged(text, tag);
}

void TListBox::Show(const std::vector<std::pair<std::string, std::int32_t>>& entries)
{
    Clear();
    for (const auto& [text, tag] : entries) {
        auto* entry = new QListWidgetItem(QString::fromStdString(text));
        entry->setData(Qt::UserRole, tag);
        addItem(entry);
    }
}

int TListBox::Tag(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(Qt::UserRole).toInt() : 0;
}

void TListBox::SetTag(int index, int tag)
{
    if (QListWidgetItem* entry = item(index))
        entry->setData(Qt::UserRole, tag);
}

// The entry keeps its position even when Sorted is set, while AddTagged's search relies on the
// texts being in order.
void TListBox::SetText(int index, const std::string& text)
{
    if (QListWidgetItem* entry = item(index))
        entry->setText(QString::fromStdString(text));
}

void TListBox::Delete(int index)
{
    // Asked before the removal, which shifts the later rows and may move the selection.
    const bool wasSelected = index == ItemIndex();
    delete takeItem(index);
    // Deleting the selected entry leaves nothing selected, rather than letting
    // the view pass the selection on to a neighbour.
    if (wasSelected)
        SetItemIndex(-1);
}

int TListBox::ItemIndex() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void TListBox::SetItemIndex(int index)
{
    if (index < 0) {
        clearSelection();
        // Qt keeps the current row apart from the selection, so it is reset as well.
        setCurrentRow(-1, QItemSelectionModel::Clear);
    } else {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
}

// Only the left button picks an entry; the others leave the selection alone, so
// an entry is never shown selected without its click having happened. The
// second press of a double click picks again, as a single one does.
bool TListBox::StartsPick(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return false;
    }
    picking_ = true;
    return true;
}

void TListBox::mousePressEvent(QMouseEvent* event)
{
    if (StartsPick(event))
        QListWidget::mousePressEvent(event);
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (StartsPick(event))
        QListWidget::mouseDoubleClickEvent(event);
}

void TListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // The flag is taken down before OnClick runs, and a release without a press in the list picks
    // nothing.
    const bool picked = std::exchange(picking_, false);
    QListWidget::mouseReleaseEvent(event);
    if (picked && ItemIndex() >= 0 && OnClick)
        OnClick();
}

void TListBox::keyPressEvent(QKeyEvent* event)
{
    // Unlike a click, which reports the same entry again, a key counts only when it changes the
    // selected row.
    const int before = ItemIndex();
    QListWidget::keyPressEvent(event);
    if (ItemIndex() != before && ItemIndex() >= 0 && OnClick)
        OnClick();
}
