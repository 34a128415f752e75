/*
 * Builds a dialog whose play button runs ReadCode on the typed text. A refused try puts the fault
 * in the label, the edit's accessible description and the callback; an accepted one closes the
 * dialog and keeps the result for the caller.
 */
#include "ui/menu/CodeDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/text/MenuTexts.h"
#include "platform/Dialogs.h"
#include "ui/text/CodeTexts.h"

TCodeDialog::TCodeDialog(QWidget* parent, std::function<void(const QString&)> say)
    : QDialog(parent), say_(std::move(say))
{
    setObjectName(QStringLiteral("CodeDialog"));
    setWindowTitle(MenuTexts::CodeDialogTitle());
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(MenuTexts::CodeCaption(), this);
    layout->addWidget(caption);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("CodeEdit"));
    // Sized in the dialog's font: a zero 8 pixels wide makes the edit at least 800 pixels wide.
    edit_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 100);
    caption->setBuddy(edit_);
    layout->addWidget(edit_);
    fault_ = new QLabel(this);
    fault_->setObjectName(QStringLiteral("CodeFault"));
    fault_->setWordWrap(true);
    layout->addWidget(fault_);
    auto* buttons = new QDialogButtonBox(this);
    play_ = buttons->addButton(MenuTexts::Play(), QDialogButtonBox::AcceptRole);
    play_->setDefault(true);
    buttons->addButton(MenuTexts::CodeCancel(), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // Goes to Play rather than straight to accept, so the dialog cannot close as accepted on a
    // refused code.
    connect(buttons, &QDialogButtonBox::accepted, this, &TCodeDialog::Play);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TCodeDialog::Play()
{
    // Overwritten on each try, so after a cancel it may hold a refused code.
    code_ = ReadCode(edit_->text().toStdString());
    if (code_.Accepted()) {
        accept();
        return;
    }
    const QString fault = CodeFaultText(code_);
    fault_->setText(fault);
    edit_->setAccessibleDescription(fault);
    edit_->setFocus(Qt::OtherFocusReason);
    // Calling an empty std::function would throw.
    if (say_)
        say_(fault);
}
