/*
 * Builds a modal table of played puzzles from the session's record and lets the player clear that
 * record. The constructor sets up the widgets once, and Fill then reads the record afresh and
 * rebuilds headers, rows, notes and button state together. Clearing goes through the same Fill, so
 * what shows comes from a new read and not from edits to the table. The column count is not fixed:
 * it depends on whether a day's puzzle was played.
 */
#include "ui/aids/StatisticsDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/DailyArchive.h"
#include "model/DailyPuzzle.h"
#include "model/DailyStatistics.h"
#include "model/Statistics.h"
#include "platform/Dialogs.h"
#include "ui/aids/Difficulty.h"
#include "ui/aids/Results.h"
#include "ui/text/DailyTexts.h"
#include "ui/text/RecordTexts.h"

namespace {
// No time gives an empty cell, which keeps it apart from a time of zero.
QString Time(const std::optional<std::int64_t>& milliseconds)
{
    return milliseconds ? QString::fromStdString(ClockText(*milliseconds)) : QString();
}

// The caller must hand the item to a table, which then owns it. The flags leave out editing, so
// the text can only be selected.
QTableWidgetItem* Cell(const QString& text, bool number)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(number ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
    return item;
}
} // namespace

TStatisticsDialog::TStatisticsDialog(TResults& results, QWidget* parent) : QDialog(parent), results_(results)
{
    setObjectName(QStringLiteral("StatisticsDialog"));
    setWindowTitle(RecordTexts::Title());

    const QStringList headers = RecordTexts::Headers();
    table_ = new QTableWidget(0, static_cast<int>(headers.size()), this);
    table_->setObjectName(QStringLiteral("StatisticsTable"));
    table_->setAccessibleName(RecordTexts::TableName());
    table_->setHorizontalHeaderLabels(headers);
    // Rows are told by their size and level, not by a number.
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the buttons instead of stepping through its cells; the arrow keys
    // still move inside it.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("StatisticsNote"));
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);

    clear_ = new QPushButton(RecordTexts::ClearButton(), this);
    clear_->setObjectName(QStringLiteral("clearStatisticsButton"));
    // With auto-default on, focusing this button would make it the dialog's default. Off, Enter
    // still goes to the close button.
    clear_->setAutoDefault(false);
    close_ = new QPushButton(RecordTexts::CloseButton(), this);
    close_->setObjectName(QStringLiteral("closeStatisticsButton"));
    close_->setDefault(true);
    connect(clear_, &QPushButton::clicked, this, &TStatisticsDialog::ClearRecord);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addWidget(note_);
    layout->addLayout(buttons);

    // Fill uses the table, the note and the clear button, so it can run only once all three exist.
    Fill();
    table_->setFocus(Qt::OtherFocusReason);
}

void TStatisticsDialog::Fill()
{
    TRecord record = results_.Read();
    // Added to this local copy only, so nothing is written and a later Fill does not count it
    // twice.
    if (const auto pending = results_.Pending())
        record.Results.push_back(*pending);
    const std::vector<TStatisticsRow> rows = Statistics(record.Results);
    // The days' puzzles in a row of their own, first, with the two streaks
    // in columns of their own, shown once a day's puzzle was played.
    const TDailyRow daily = DailyStatistics(record.Results, Today(), LocalDateOf);
    const bool hasDaily = daily.Played > 0;
    QStringList headers = RecordTexts::Headers();
    if (hasDaily)
        headers << DailyTexts::StreakHeaders();
    // The count must be set before the labels, since the table ignores labels beyond its last
    // column.
    table_->setColumnCount(static_cast<int>(headers.size()));
    table_->setHorizontalHeaderLabels(headers);

    std::vector<QStringList> texts;
    if (hasDaily)
        texts.push_back({RecordTexts::Size(DailyCols, DailyRows), DailyTexts::RowName(), QString::number(daily.Played),
                         QString::number(daily.Solved), QString::number(daily.WithoutHelp), Time(daily.Best),
                         Time(daily.Median), QString(), QString::number(daily.Current),
                         QString::number(daily.Longest)});
    // Each row needs one text per column, because the loop below indexes by column count. A row
    // here has 8 texts, the day's row 10 with its run left empty; the two blanks bring the others
    // up to 10.
    for (const TStatisticsRow& row : rows) {
        texts.push_back({RecordTexts::Size(row.Cols, row.Rows), LevelName(row.Level), QString::number(row.Played),
                         QString::number(row.Solved), QString::number(row.WithoutHelp), Time(row.Best),
                         Time(row.Median), QString::number(row.Run)});
        if (hasDaily)
            texts.back() << QString() << QString();
    }
    table_->setRowCount(static_cast<int>(texts.size()));
    // setItem deletes the item it replaces, so refilling does not leak. Columns 0 and 1, size and
    // level, are left-aligned as text; from 2 on they are numbers or times.
    for (int r = 0; r < static_cast<int>(texts.size()); ++r)
        for (int c = 0; c < table_->columnCount(); ++c)
            table_->setItem(r, c, Cell(texts[static_cast<std::size_t>(r)][c], c >= 2));
    table_->resizeColumnsToContents();
    // Gives the keyboard a row to start from when the table takes the focus.
    if (!texts.empty())
        table_->setCurrentCell(0, 0);

    QStringList notes;
    if (texts.empty())
        notes << RecordTexts::Empty();
    if (!results_.MovedTo().isEmpty())
        notes << RecordTexts::MovedAside(results_.MovedTo());
    if (record.Skipped > 0)
        notes << RecordTexts::Skipped(record.Skipped);
    note_->setText(notes.join(QLatin1Char('\n')));
    note_->setVisible(!notes.isEmpty());
    // Skipped entries alone are enough to enable clearing, even when no row could be made from the
    // record.
    clear_->setEnabled(!texts.empty() || record.Skipped > 0);

    // Wide enough for every column without a scroll bar.
    int width = 2 * table_->frameWidth();
    for (int c = 0; c < table_->columnCount(); ++c)
        width += table_->columnWidth(c);
    // Columns were just sized to their contents, so this is worked out again on each Fill. It is a
    // minimum: the player can widen the dialog.
    table_->setMinimumWidth(width + 2);
}

void TStatisticsDialog::ClearRecord()
{
    if (!AskYesNo(RecordTexts::ClearQuestion(), RecordTexts::ClearYes(), RecordTexts::ClearNo()))
        return;
    if (!results_.Clear())
        ShowMessage(RecordTexts::NotCleared(results_.Path()));
    // Runs after a failed clear too, so the table shows what the record still holds. It may
    // disable the clear button, which is why the focus is then placed explicitly: on the table if
    // it has rows, otherwise on the close button.
    Fill();
    (table_->rowCount() > 0 ? static_cast<QWidget*>(table_) : close_)->setFocus(Qt::OtherFocusReason);
}

void ShowStatistics(TResults& results, QWidget& window)
{
    // exec returns only once the dialog is closed, so it can live on the stack and is gone before
    // its parent window.
    TStatisticsDialog dialog(results, &window);
    dialog.exec();
}
