#include "ui/menu/CodeCommands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "model/Code.h"
#include "platform/Dialogs.h"
#include "ui/access/Announcer.h"
#include "ui/menu/CodeDialog.h"
#include "ui/menu/GameMenu.h"
#include "ui/print/PrintDialog.h"
#include "ui/text/CodeTexts.h"
#include "ui/window/U_Quorvane.h"

TCodeCommands::TCodeCommands(Tdomi& window, TGameMenu& menu, TAnnouncer& announcer, QObject* parent)
    : QObject(parent), window_(window), announcer_(announcer)
{
    connect(menu.CopyCode(), &QAction::triggered, this, &TCodeCommands::Copy);
    connect(menu.PasteCode(), &QAction::triggered, this, &TCodeCommands::Paste);
    connect(menu.EnterCode(), &QAction::triggered, this, &TCodeCommands::Enter);
    connect(menu.Print(), &QAction::triggered, this, &TCodeCommands::Print);
}

void TCodeCommands::Copy()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(window_.PuzzleCode()));
    announcer_.Say(CodeCopiedText());
}

void TCodeCommands::Paste()
{
    const TCodeCheck code = ReadCode(QGuiApplication::clipboard()->text().toStdString());
    if (!code.Accepted()) {
        // The box speaks for itself.
        ShowMessage(CodeFaultText(code));
        return;
    }
    window_.StartFromCode(code);
}

void TCodeCommands::Enter()
{
    TCodeDialog dialog(&window_, [this](const QString& fault) { announcer_.Say(fault); });
    if (dialog.exec() == QDialog::Accepted)
        window_.StartFromCode(dialog.Code());
}

void TCodeCommands::Print()
{
    PrintPuzzles(window_);
}
