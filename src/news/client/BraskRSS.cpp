/*
 * Builds the feed client, then runs its setup hook, which defers to the base class.
 */
#include "news/client/BraskRSS.h"

BraskRSS::BraskRSS(NetworkAccess *network, const QUrl &feedUrl, QObject *parent)
    : _Super_BraskRSS(network, feedUrl, parent)
{
    preInitializeService();
}

void BraskRSS::preInitializeService()
{
    _Super_BraskRSS::preInitializeService();
}
