/*
 * Opens the product site's /upgrade page when the upgrade button is clicked.
 */
#include "views/UpgradeView.h"

#include "app/Main.h"

UpgradeView::UpgradeView(Main *app, QObject *parent)
    : View(app, parent)
{ }

void UpgradeView::upgradeBtn_clickHandler()
{
    openUrl(AppConfig::page(app()->config().productSite, QStringLiteral("/upgrade")));
}
