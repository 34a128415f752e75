#pragma once
// Everything a player can see of a game, read from the window for comparing:
// the picture, every cell's number, cover, direction and colour, both lists'
// entries with their tags, the count of laid dominoes, and what a screen
// reader says of every cell. It is read from the widgets each time, field by
// field, so a part of the game that undo forgets to keep shows up here.

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QtMath>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ShownGame.h"

struct ShownCell {
    int Number = 0;
    bool Covered = false;
    char Dir = ' ';
    TColor Color = 0;
    QString Name;        // the accessible name
    QString Description; // the accessible description
    friend bool operator==(const ShownCell&, const ShownCell&) = default;
};

struct GameState {
    QImage Picture;
    int Cols = 0;
    int Rows = 0;
    std::vector<ShownCell> Cells; // row by row, as the accessible table counts them
    std::vector<std::pair<std::string, int>> Available;
    std::vector<std::pair<std::string, int>> Used;
    std::int32_t Placed = 0;
    friend bool operator==(const GameState&, const GameState&) = default;
};

// The entries as the list widget holds them, tag from the item's own data.
inline std::vector<std::pair<std::string, int>> TaggedEntries(const QListWidget& list)
{
    std::vector<std::pair<std::string, int>> entries;
    for (int i = 0; i < list.count(); ++i) {
        const QListWidgetItem* item = list.item(i);
        entries.emplace_back(item->text().toStdString(), item->data(Qt::UserRole).toInt());
    }
    return entries;
}

inline GameState StateOf(TMainWindow& window)
{
    GameState state;
    // A copy of its own: the canvas may paint on into a shared one. The
    // background's outline is left out: the renderer draws it one pixel wide
    // until its first domino and two pixels wide from then on, so the same
    // game shows it either way depending on what was drawn before.
    const QImage& image = window.boardView->Canvas().Image();
    const qreal ratio = image.devicePixelRatio();
    const int outline = qCeil(2 * ratio);
    const QRect shown(0, 0, qRound(window.boardView->width() * ratio), qRound(window.boardView->height() * ratio));
    state.Picture = image.copy(shown.adjusted(outline, outline, -outline, -outline));
    const TBoard cells = ShownBoard(window);
    state.Cols = ShownPosition(window).Cols;
    state.Rows = ShownPosition(window).Rows;
    // The accessible interfaces answer in-process, with or without a screen reader's bus.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window.boardView);
    QAccessibleTableInterface* table = board ? board->tableInterface() : nullptr;
    for (int r = 1; r <= state.Rows; ++r)
        for (int c = 1; c <= state.Cols; ++c) {
            const TCell& cell = cells[c][r];
            ShownCell shown{cell.Value, cell.Occupied, cell.Dir, cell.Color, {}, {}};
            if (QAccessibleInterface* accessible = table ? table->cellAt(r - 1, c - 1) : nullptr) {
                shown.Name = accessible->text(QAccessible::Name);
                shown.Description = accessible->text(QAccessible::Description);
            }
            state.Cells.push_back(shown);
        }
    state.Available = TaggedEntries(*window.availableList);
    state.Used = TaggedEntries(*window.usedList);
    state.Placed = ShownGame(window).Placed();
    return state;
}

// Where two states first differ, and each side's value there; empty when equal.
struct StateDifference {
    std::string Where, Actual, Expected;
};

inline std::string EntriesText(const std::vector<std::pair<std::string, int>>& entries)
{
    std::string text = "[";
    for (const auto& [label, tag] : entries)
        text += label + "#" + std::to_string(tag) + " ";
    return text + "]";
}

inline StateDifference FirstDifference(const GameState& a, const GameState& b)
{
    if (a.Placed != b.Placed)
        return {"Placed", std::to_string(a.Placed), std::to_string(b.Placed)};
    if (a.Cols != b.Cols || a.Rows != b.Rows)
        return {"size", std::to_string(a.Cols) + "x" + std::to_string(a.Rows),
                std::to_string(b.Cols) + "x" + std::to_string(b.Rows)};
    for (std::size_t i = 0; i < a.Cells.size() && i < b.Cells.size(); ++i) {
        const ShownCell& x = a.Cells[i];
        const ShownCell& y = b.Cells[i];
        const std::string at = "cell " + std::to_string(i % std::size_t(a.Cols) + 1) + "," +
                               std::to_string(i / std::size_t(a.Cols) + 1) + " ";
        if (x.Number != y.Number)
            return {at + "number", std::to_string(x.Number), std::to_string(y.Number)};
        if (x.Covered != y.Covered)
            return {at + "covered", x.Covered ? "yes" : "no", y.Covered ? "yes" : "no"};
        if (x.Dir != y.Dir)
            return {at + "direction", std::string("'") + x.Dir + "'", std::string("'") + y.Dir + "'"};
        if (x.Color != y.Color)
            return {at + "colour", QString::number(x.Color, 16).toStdString(), QString::number(y.Color, 16).toStdString()};
        if (x.Name != y.Name)
            return {at + "accessible name", x.Name.toStdString(), y.Name.toStdString()};
        if (x.Description != y.Description)
            return {at + "accessible description", x.Description.toStdString(), y.Description.toStdString()};
    }
    if (a.Cells.size() != b.Cells.size())
        return {"cell count", std::to_string(a.Cells.size()), std::to_string(b.Cells.size())};
    if (a.Used != b.Used)
        return {"used list", EntriesText(a.Used), EntriesText(b.Used)};
    if (a.Available != b.Available)
        return {"available list", EntriesText(a.Available), EntriesText(b.Available)};
    if (a.Picture != b.Picture) {
        if (a.Picture.size() != b.Picture.size())
            return {"picture size",
                    std::to_string(a.Picture.width()) + "x" + std::to_string(a.Picture.height()),
                    std::to_string(b.Picture.width()) + "x" + std::to_string(b.Picture.height())};
        for (int y = 0; y < a.Picture.height(); ++y)
            for (int x = 0; x < a.Picture.width(); ++x)
                if (a.Picture.pixel(x, y) != b.Picture.pixel(x, y))
                    return {"picture pixel " + std::to_string(x) + "," + std::to_string(y),
                            QColor(a.Picture.pixel(x, y)).name().toStdString(),
                            QColor(b.Picture.pixel(x, y)).name().toStdString()};
        return {"picture format or ratio", "", ""};
    }
    return {};
}

namespace QTest {
// QCOMPARE of two states names the first field in which they differ.
inline bool qCompare(const GameState& actual, const GameState& expected, const char* actualExpr,
                     const char* expectedExpr, const char* file, int line)
{
    const bool same = actual == expected;
    const StateDifference difference = same ? StateDifference{} : FirstDifference(actual, expected);
    std::string message = "Compared game states differ at " + difference.Where;
    if (!same && difference.Where.rfind("picture", 0) == 0) {
        // Both pictures, to look at side by side.
        const QString stem = QDir::temp().filePath(QStringLiteral("state-%1-%2").arg(QFileInfo(file).baseName()).arg(line));
        actual.Picture.save(stem + QStringLiteral(".actual.png"));
        expected.Picture.save(stem + QStringLiteral(".expected.png"));
        message += "; pictures in " + stem.toStdString() + ".{actual,expected}.png";
    }
    return compare_helper(
        same, message.c_str(), [&] { return qstrdup(difference.Actual.c_str()); },
        [&] { return qstrdup(difference.Expected.c_str()); }, actualExpr, expectedExpr, file, line);
}

// A state on its own, for any other message: the count and the used list.
template <>
inline char* toString(const GameState& state)
{
    const std::string text = "placed " + std::to_string(state.Placed) + ", used " + EntriesText(state.Used);
    return qstrdup(text.c_str());
}
} // namespace QTest
