#include "app/AppLanguage.h"

#include <QCoreApplication>
#include <QTranslator>

bool AppLanguage::install(QTranslator *translator, const QLocale &locale)
{
    // Built from translations/orvane_<language>.ts into the resources under /i18n.
    if (!translator->load(
            locale, QStringLiteral("orvane"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        return false;
    return QCoreApplication::installTranslator(translator);
}
