/*
 * Fills the addresses from the build's macros and joins page paths to a site.
 */
#include "core/application/AppConfig.h"

AppConfig AppConfig::buildDefaults()
{
    AppConfig config;
    config.apiOrigin = QUrl(QStringLiteral(ORVANE_API_ORIGIN));
    config.feedUrl = QUrl(QStringLiteral(ORVANE_FEED_URL));
    config.productSite = QUrl(QStringLiteral(ORVANE_PRODUCT_SITE));
    config.makerSite = QUrl(QStringLiteral(ORVANE_MAKER_SITE));
    return config;
}

QUrl AppConfig::page(const QUrl &site, const QString &path)
{
    QUrl url = site;
    QString base = url.path();
    // A site path of "/app/" with "/help" gives "/app/help", not "/app//help"; path brings its own
    // leading slash.
    while (base.endsWith(u'/'))
        base.chop(1);
    url.setPath(base + path);
    return url;
}
