#include "ui/text/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {
struct TInstalled {
    QString Language;
    std::unique_ptr<QTranslator> Game;
    std::unique_ptr<QTranslator> Qt;
};

TInstalled& Installed()
{
    static TInstalled installed;
    return installed;
}

// Debian's Qt keeps its translations where QLibraryInfo says; the Windows
// installer puts them in "translations" beside the program.
bool LoadQtTranslation(QTranslator& translator, const QString& language)
{
    const QString file = QStringLiteral("qtbase_") + language;
    return translator.load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
           translator.load(file, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
}
} // namespace

const QStringList& GameLanguages()
{
    static const QStringList languages{QStringLiteral("de"), QStringLiteral("en")};
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        // "en-GB", "en_US.UTF-8", "de" and "de-AT" alike: the language is
        // what comes before the first separator.
        const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (GameLanguages().contains(language))
            return language;
    }
    return GameLanguages().front();
}

bool InstallLanguage(const QString& language)
{
    if (!GameLanguages().contains(language))
        return false;
    TInstalled& installed = Installed();
    // German is the source; its file holds only the plural forms of the
    // texts that count.
    auto game = std::make_unique<QTranslator>();
    if (!game->load(QStringLiteral(":/i18n/quorvane_") + language))
        return false;
    auto qt = std::make_unique<QTranslator>();
    const bool withQt = LoadQtTranslation(*qt, language);
    if (installed.Game)
        QCoreApplication::removeTranslator(installed.Game.get());
    if (installed.Qt)
        QCoreApplication::removeTranslator(installed.Qt.get());
    installed.Game = std::move(game);
    installed.Qt = withQt ? std::move(qt) : nullptr;
    if (installed.Qt)
        QCoreApplication::installTranslator(installed.Qt.get());
    QCoreApplication::installTranslator(installed.Game.get());
    installed.Language = language;
    return true;
}

QString InstalledLanguage()
{
    return Installed().Language;
}
