#pragma once
// Who owns what in the print wing: the dialogs and the sheet's pages; the
// sheet's puzzles are dealt on the app's side (app/SheetPuzzles.h) and a PDF
// file is written by the store's sheet writer (store/PuzzleSheet.h).
//
// "Puzzles drucken…": how many new puzzles, of which size and level, then
// the printer in Qt's print dialog (a PDF file among the choices).

#include <QDialog>

class QComboBox;
class QSpinBox;

class TPrintDialog final : public QDialog {
    Q_OBJECT
public:
    // Starts with the size and the level the window shows.
    TPrintDialog(QWidget* parent, int sizeIndex, int levelIndex);

    QSpinBox* Count() const { return count_; }
    QComboBox* Size() const { return size_; }
    QComboBox* Level() const { return level_; }

private:
    QSpinBox* count_ = nullptr;
    QComboBox* size_ = nullptr;
    QComboBox* level_ = nullptr;
};

// The whole command: the dialog, the print dialog, the new puzzles asked for
// (under the busy cursor), the sheet; a message when the file cannot be written or the
// printer cannot print.
// sizeItem and levelItem: the items the dialog starts on.
void PrintPuzzles(QWidget& window, int sizeItem, int levelItem);
