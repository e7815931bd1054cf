/*
 * Switches Qt's default locale and its own qtbase translation to the locale a language file names.
 * At most one such translator is installed at a time: g_installed tracks it, and each call removes
 * and deletes the previous one before choosing again.
 */
#include "shell/QtTranslation.h"

#include "settings/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The translation installed last; owned by the application object.
QTranslator* g_installed = nullptr;

} // namespace

void UseLanguageForQt(const Language& language)
{
    // The earlier translator goes first, so a call that ends without loading a new one leaves Qt's
    // texts in English rather than in the previous language.
    if (g_installed) {
        QCoreApplication::removeTranslator(g_installed);
        delete g_installed;
        g_installed = nullptr;
    }
    const std::string name = language.LocaleName();
    // An empty locale name stands for the built-in English texts: numbers and dates take the US
    // English forms, and no translator is installed.
    if (name.empty()) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return;
    }
    const QLocale locale(QString::fromStdString(name));
    QLocale::setDefault(locale);
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Without Qt's translation installed (Debian: qt6-translations-l10n) Qt stays English.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    g_installed = translator;
}
