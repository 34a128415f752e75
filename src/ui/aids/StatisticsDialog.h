#pragma once
// "Statistik": one row per board size and level that has been played, the
// puzzle on the board included once it counts as played, with how many were
// played, solved and solved without a hint, the best and the median time
// and the run of solved puzzles up to the latest. A screen reader reads it
// as a table with its column headers. "Statistik löschen" asks before it
// clears the record.

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class TResults;

class TStatisticsDialog final : public QDialog {
    Q_OBJECT
public:
    TStatisticsDialog(TResults& results, QWidget* parent);

    QTableWidget* Table() const { return table_; }
    QLabel* Note() const { return note_; }
    QPushButton* ClearButton() const { return clear_; }

    // The table from the record as it is now.
    void Fill();
    // Asks, and clears the record when the player says so.
    void ClearRecord();

private:
    TResults& results_;
    QTableWidget* table_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* close_ = nullptr;
};

// Opens the dialog over the window, modal, until the player closes it.
void ShowStatistics(TResults& results, QWidget& window);
