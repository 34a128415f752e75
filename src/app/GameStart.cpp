#include "app/GameStart.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "store/GameStore.h"
#include "platform/Dialogs.h"
#include "ui/text/WindowText.h"

void NameApplication()
{
    SetApplicationTitle(WindowText::Title());
    // Ties the window to its desktop entry and icon where the window system asks (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    // The data folder is named after it: $XDG_DATA_HOME/quorvane on Linux, %APPDATA%/quorvane on Windows.
    QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
}

TMainWindow::Starter ResumeSavedGame(TGameStore& store, bool newGame)
{
    return [&store, newGame](TGame& game) { store.Start(game, newGame); };
}
