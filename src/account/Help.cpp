/*
 * Each click handler joins a configured site and a fixed path, /signup or /apps/, and opens that
 * page.
 */
#include "account/Help.h"

#include "core/application/Main.h"

Help::Help(Main *app, QObject *parent)
    : View(app, parent)
{ }

void Help::signupLinkLabel_clickHandler()
{
    openUrl(AppConfig::page(app()->config().productSite, QStringLiteral("/signup")));
}

void Help::appLinkLabel_clickHandler()
{
    openUrl(AppConfig::page(app()->config().makerSite, QStringLiteral("/apps/")));
}
