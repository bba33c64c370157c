/*
 * Captions the two links and handles the taps: back pops the screen, sign-up opens a path on the
 * product site, and the other link opens one on the maker site.
 */
#include "views/Help.h"

#include "Main.h"

Help::Help(Main *app, QObject *parent)
    : View(app, parent)
    , m_signupLinkLabel(new Control(this, tr("Create a free account")))
    , m_appLinkLabel(new Control(this, tr("More apps from Brask")))
{ }

void Help::backBtn_clickHandler()
{
    popScreen();
}

void Help::signupLinkLabel_clickHandler()
{
    openUrl(AppConfig::page(app()->config().productSite, QStringLiteral("/signup")));
}

void Help::appLinkLabel_clickHandler()
{
    openUrl(AppConfig::page(app()->config().makerSite, QStringLiteral("/apps/")));
}
