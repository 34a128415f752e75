#include "ui/print/PrintDialog.h"

#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QSpinBox>

#include "model/Code.h"
#include "model/Puzzle.h"
#include "model/Random.h"
#include "platform/Dialogs.h"
#include "ui/aids/Difficulty.h"
#include "ui/print/PuzzleSheet.h"

TPrintDialog::TPrintDialog(QWidget* parent, int sizeIndex, int levelIndex) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(tr("Puzzles drucken"));
    auto* form = new QFormLayout(this);
    count_ = new QSpinBox(this);
    count_->setRange(1, 100);
    count_->setValue(4);
    form->addRow(tr("&Anzahl:"), count_);
    size_ = new QComboBox(this);
    for (int rows = MinRows; rows <= MaxRows; ++rows)
        size_->addItem(tr("%1 x %2").arg(rows + 1).arg(rows));
    size_->setCurrentIndex(sizeIndex);
    form->addRow(tr("&Spielfeldgröße:"), size_);
    level_ = new QComboBox(this);
    level_->addItems(LevelItems());
    level_->setCurrentIndex(levelIndex);
    form->addRow(tr("S&chwierigkeit:"), level_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Weiter…"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PrintPuzzles(QWidget& window, int sizeItem, int levelItem)
{
    TPrintDialog dialog(&window, sizeItem, levelItem);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString file = QFileDialog::getSaveFileName(&window, TPrintDialog::tr("Puzzles drucken"),
                                                      TPrintDialog::tr("Quorvane-Puzzles.pdf"),
                                                      TPrintDialog::tr("PDF-Dateien (*.pdf)"));
    if (file.isEmpty())
        return;
    const std::int32_t rows = dialog.Size()->currentIndex() + MinRows;
    const TLevel level = LevelOfItem(dialog.Level()->currentIndex());
    ClockRandom random;
    random.Randomize();
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    std::vector<TDealtPuzzle> puzzles;
    for (int i = 0; i < dialog.Count()->value(); ++i)
        puzzles.push_back(DealPuzzle(rows, level, random));
    const bool written = WritePuzzleSheet(file, puzzles);
    QGuiApplication::restoreOverrideCursor();
    if (!written)
        ShowMessage(TPrintDialog::tr("Die Datei %1 lässt sich nicht schreiben.").arg(file));
}
