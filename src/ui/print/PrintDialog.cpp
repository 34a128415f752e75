#include "ui/print/PrintDialog.h"

#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>

#include "app/SheetPuzzles.h"
#include "model/LevelsAtSize.h"
#include "platform/Dialogs.h"
#include "ui/aids/Difficulty.h"
#include "store/PuzzleSheet.h"
#include "ui/print/SheetPainter.h"
#include "ui/text/PrintTexts.h"
#include "ui/text/SavingTexts.h"

TPrintDialog::TPrintDialog(QWidget* parent, int sizeIndex, int levelIndex) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(PrintTexts::Title());
    auto* form = new QFormLayout(this);
    count_ = new QSpinBox(this);
    count_->setRange(1, 100);
    count_->setValue(4);
    form->addRow(PrintTexts::Count(), count_);
    size_ = new QComboBox(this);
    for (int rows = MinRows; rows <= MaxRows; ++rows)
        size_->addItem(PrintTexts::Size(rows + 1, rows));
    size_->setCurrentIndex(sizeIndex);
    form->addRow(PrintTexts::SizeCaption(), size_);
    level_ = new QComboBox(this);
    level_->addItems(LevelItems());
    level_->setCurrentIndex(levelIndex);
    form->addRow(PrintTexts::LevelCaption(), level_);
    // A level not made at the size is greyed, as in the window; chosen, it
    // gives way to the hardest one that is.
    const auto offer = [this] {
        const int rows = size_->currentIndex() + MinRows;
        if (auto* items = qobject_cast<QStandardItemModel*>(level_->model()))
            for (int i = 0; i < level_->count(); ++i)
                if (QStandardItem* item = items->item(i))
                    item->setEnabled(IsMadeAtSize(LevelOfItem(i), rows));
        const TLevel made = LevelMadeAt(LevelOfItem(level_->currentIndex()), rows);
        for (int i = 0; i < level_->count(); ++i)
            if (LevelOfItem(i) == made)
                level_->setCurrentIndex(i);
    };
    offer();
    connect(size_, &QComboBox::currentIndexChanged, this, offer);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(PrintTexts::Next(), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(PrintTexts::Cancel(), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PrintPuzzles(QWidget& window, int sizeItem, int levelItem)
{
    TPrintDialog dialog(&window, sizeItem, levelItem);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The system's printers, and printing to a PDF file, in Qt's own dialog;
    // the sheet is laid out for the page the printer has.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(PrintTexts::DocumentName());
    printer.setCreator(QStringLiteral("Quorvane"));
    QPrintDialog choice(&printer, &window);
    choice.setWindowTitle(PrintTexts::Title());
    choice.setOption(QAbstractPrintDialog::PrintPageRange, false);
    choice.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    choice.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (choice.exec() != QDialog::Accepted)
        return;
    const std::int32_t rows = dialog.Size()->currentIndex() + MinRows;
    const TLevel level = LevelOfItem(dialog.Level()->currentIndex());
    // Dealt on the app's side; the busy cursor stays until the sheet is out.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const std::vector<TDealtPuzzle> puzzles = DealSheetPuzzles(dialog.Count()->value(), rows, level);
    // A PDF file is written as the command line writes it, checked, through
    // a temporary file, so a failure has the system's reason and leaves the
    // file that was there; on the printer's page.
    const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    QString failure;
    const bool printed = file.isEmpty() ? PaintPuzzleSheet(printer, puzzles)
                                        : WritePuzzleSheet(file, puzzles, &failure, printer.pageLayout());
    QGuiApplication::restoreOverrideCursor();
    if (printed)
        return;
    if (!file.isEmpty())
        ShowMessage(SavingTexts::SheetNotWritten(file, failure));
    else
        ShowMessage(PrintTexts::CannotPrint());
}
