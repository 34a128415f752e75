#pragma once
// Clicks on the entries of the domino lists, as a player makes them.

#include <QPoint>
#include <QTest>

#include "platform/ListBox.h"

// A left click on an entry, scrolled into view first.
inline void ClickEntry(TListBox& list, int index)
{
    QListWidgetItem* item = list.item(index);
    if (!item)
        qFatal("the list has no entry %d", index);
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}

// A left click on the empty space below the last entry.
inline void ClickBelowEntries(TListBox& list)
{
    const QPoint below = list.Count() > 0 ? list.visualItemRect(list.item(list.Count() - 1)).center() + QPoint(0, 2 * list.ItemHeight)
                                          : QPoint(list.viewport()->width() / 2, list.viewport()->height() / 2);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below);
}
