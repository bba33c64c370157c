/*
 * Installs the translation first and then sets the default locale from the outcome, so a
 * translation that fails to load or install also gets the formats for English texts.
 */
#include "app/AppLanguage.h"

#include <QCoreApplication>
#include <QTranslator>

bool AppLanguage::install(QTranslator *translator, const QLocale &locale)
{
    // Built from translations/orvane_<language>.ts into the resources under /i18n.
    const bool loaded = translator->load(
        locale, QStringLiteral("orvane"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    const bool installed = loaded && QCoreApplication::installTranslator(translator);
    QLocale::setDefault(formatsFor(locale, installed ? translator->language() : QString()));
    return installed;
}

QLocale AppLanguage::formatsFor(const QLocale &locale, const QString &translation)
{
    const QLocale::Language shown
        = translation.isEmpty() ? QLocale::English : QLocale(translation).language();
    // de_AT with a "de" translation keeps its own formats; fr_FR without a translation differs
    // from English and becomes en_US.
    if (locale.language() == shown || (translation.isEmpty() && locale.language() == QLocale::C))
        return locale;
    return translation.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates)
                                 : QLocale(translation);
}
