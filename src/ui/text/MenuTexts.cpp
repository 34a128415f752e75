/*
 * Fetches each text from the translation in use at the moment of the call, or gives the German
 * when there is none. The menu's texts have the context "TGameMenu", the dialog's "TCodeDialog";
 * the context is part of the lookup, so renaming it cuts the texts off from their translations.
 */
#include "ui/text/MenuTexts.h"

#include <QCoreApplication>

QString MenuTexts::MenuButton()
{
    return QCoreApplication::translate("TGameMenu", "&Menü");
}

QString MenuTexts::MenuTitle()
{
    return QCoreApplication::translate("TGameMenu", "Menü");
}

QString MenuTexts::CopyCode()
{
    return QCoreApplication::translate("TGameMenu", "Puzzle-Code kopieren");
}

QString MenuTexts::EnterCode()
{
    return QCoreApplication::translate("TGameMenu", "Puzzle-Code eingeben…");
}

QString MenuTexts::PasteCode()
{
    return QCoreApplication::translate("TGameMenu", "Puzzle aus der Zwischenablage");
}

QString MenuTexts::Print()
{
    return QCoreApplication::translate("TGameMenu", "Puzzles drucken…");
}

QString MenuTexts::Help()
{
    // The tab puts the key in the menu's shortcut column. It only shows F1 and binds nothing.
    return QCoreApplication::translate("TGameMenu", "Hilfe\tF1");
}

QString MenuTexts::Quit()
{
    return QCoreApplication::translate("TGameMenu", "Beenden");
}

QString MenuTexts::CodeDialogTitle()
{
    return QCoreApplication::translate("TCodeDialog", "Puzzle-Code eingeben");
}

QString MenuTexts::CodeCaption()
{
    // The example adds up: 6 x 5 is 30 cells, with one digit for each.
    return QCoreApplication::translate("TCodeDialog", "&Puzzle-Code, etwa 6x5: und 30 Ziffern:");
}

QString MenuTexts::Play()
{
    return QCoreApplication::translate("TCodeDialog", "Spielen");
}

QString MenuTexts::CodeCancel()
{
    return QCoreApplication::translate("TCodeDialog", "Abbrechen");
}
