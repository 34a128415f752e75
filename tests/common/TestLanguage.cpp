// Linked into every suite that builds the window: the suites speak German,
// the game's source language, whatever the desktop running them speaks. A
// suite in another language installs that one itself.

#include <QCoreApplication>

#include "ui/text/Language.h"

namespace {
void InstallGerman()
{
    InstallLanguage(QStringLiteral("de"));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallGerman)
