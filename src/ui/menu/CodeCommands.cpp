/*
 * Connects four menu actions to handlers that work through the window's callbacks. Text from the
 * clipboard or the code dialog goes through ReadCode, and only an accepted result reaches Start.
 */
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

// The announcer is held by reference and must outlive this object.
TCodeCommands::TCodeCommands(TCodeWindow window, TGameMenu& menu, TAnnouncer& announcer, QObject* parent)
    : QObject(parent), window_(std::move(window)), announcer_(announcer)
{
    connect(menu.CopyCode(), &QAction::triggered, this, &TCodeCommands::Copy);
    connect(menu.PasteCode(), &QAction::triggered, this, &TCodeCommands::Paste);
    connect(menu.EnterCode(), &QAction::triggered, this, &TCodeCommands::Enter);
    connect(menu.Print(), &QAction::triggered, this, &TCodeCommands::Print);
}

void TCodeCommands::Copy()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(window_.Code()));
    announcer_.Say(CodeCopiedText());
}

void TCodeCommands::Paste()
{
    const TCodeCheck code = ReadCode(QGuiApplication::clipboard()->text().toStdString());
    // A refused code returns before Start is called, so the puzzle being played is left alone.
    if (!code.Accepted()) {
        // The box speaks for itself.
        ShowMessage(CodeFaultText(code));
        return;
    }
    window_.Start(code);
}

void TCodeCommands::Enter()
{
    TCodeDialog dialog(window_.Window, [this](const QString& fault) { announcer_.Say(fault); });
    // The code lives in the dialog on the stack, so Start gets a reference valid only during the
    // call; a cancel starts nothing.
    if (dialog.exec() == QDialog::Accepted)
        window_.Start(dialog.Code());
}

void TCodeCommands::Print()
{
    const auto [size, level] = window_.SizeAndLevel();
    PrintPuzzles(*window_.Window, size, level);
}
