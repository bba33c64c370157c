/*
 * Handles the screen's two taps: back pops it, and the link opens a path on the configured maker
 * site.
 */
#include "views/About.h"

#include "Main.h"

About::About(Main *app, QObject *parent)
    : View(app, parent)
    , m_aboutLinkLabel(new Control(this, tr("More about Orvane")))
{ }

void About::backBtn_clickHandler()
{
    popScreen();
}

void About::aboutLinkLabel_clickHandler()
{
    openUrl(AppConfig::page(app()->config().makerSite, QStringLiteral("/orvane/")));
}
