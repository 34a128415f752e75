#pragma once
// Who owns what in the text wing: every sentence the player reads or hears,
// and every translate call, is in this folder, one file per part.
//
// The language the game speaks: German, its source language, or English.
// The desktop's choice (QLocale::system().uiLanguages()) or --language picks
// it; German wherever the game has no translation, the C locale included.

#include <QString>
#include <QStringList>

// The languages the game speaks, German first.
const QStringList& GameLanguages();

// The first of the desktop's languages, in its order of preference, that the
// game speaks ("de" or "en"); "de" when it speaks none of them.
QString ChooseLanguage(const QStringList& uiLanguages);

// Installs the game's translation for language, and Qt's own for its
// message boxes and dialogs, in place of any installed before. Needs an
// application object; false when language is not one of the game's.
bool InstallLanguage(const QString& language);

// The language installed last, empty before the first.
QString InstalledLanguage();
