/*
 * Opens the product's page on the configured maker site when the link is clicked.
 */
#include "account/About.h"

#include "core/application/Main.h"

About::About(Main *app, QObject *parent)
    : View(app, parent)
{ }

void About::aboutLinkLabel_clickHandler()
{
    openUrl(AppConfig::page(app()->config().makerSite, QStringLiteral("/orvane/")));
}
