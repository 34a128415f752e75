/*
 * Keeps one selected index in step with a set of exclusive radio buttons. A user's choice and
 * SetItemIndex both end in the idToggled handler, which alone changes itemIndex_, moves the tab
 * stop and raises OnClick. ShowItemIndex takes the same path with quiet_ set.
 */
#include "platform/RadioGroup.h"

#include <QStyle>
#include <QStyleOptionGroupBox>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), columns_(columns < 1 ? 1 : columns)
{
    group_.setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_.addButton(button, i);
        buttons_.push_back(button);
    }
    connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Moving the selection toggles two buttons, one off and one on; only the one switched on
        // counts, so OnClick comes once.
        if (!checked || id == itemIndex_)
            return;
        itemIndex_ = id;
        // The group is one stop of the tab chain, entered at its selected item.
        const QRadioButton* selected = Button(id);
        for (QRadioButton* button : buttons_)
            button->setFocusPolicy(button == selected ? Qt::StrongFocus : Qt::ClickFocus);
        if (OnClick && !quiet_)
            OnClick();
    });
    Arrange();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index < 0 || index >= ItemCount() || index == itemIndex_)
        return;
    buttons_[static_cast<std::size_t>(index)]->setChecked(true);
}

void TRadioGroup::ShowItemIndex(int index)
{
    // The toggle handler runs inside setChecked, so the flag need only stay set for this call.
    quiet_ = true;
    SetItemIndex(index);
    quiet_ = false;
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    Arrange();
}

void TRadioGroup::Arrange()
{
    if (buttons_.empty())
        return;
    // The items below the caption share the box in equal columns and rows.
    const QRect area = contentsRect().adjusted(8, 0, -2, -2);
    const int count = ItemCount();
    // Rounded up: 7 items in 3 columns give 3 rows, and item 5 lands in column 1, row 2.
    const int rows = (count + columns_ - 1) / columns_;
    const int columnWidth = area.width() / columns_;
    const int rowHeight = rows > 0 ? area.height() / rows : area.height();
    for (int i = 0; i < count; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        buttons_[static_cast<std::size_t>(i)]->setGeometry(area.left() + column * columnWidth,
                                                           area.top() + row * rowHeight, columnWidth, rowHeight);
    }
}
