/*
 * Builds the base client, then runs the set-up hook, which just forwards to the base.
 */
#include "core/service/OrvaneMobileAPI.h"

OrvaneMobileAPI::OrvaneMobileAPI(NetworkAccess *network, const QUrl &apiOrigin, QObject *parent)
    : _Super_OrvaneMobileAPI(network, apiOrigin, parent)
{
    preInitializeService();
}

void OrvaneMobileAPI::preInitializeService()
{
    _Super_OrvaneMobileAPI::preInitializeService();
}
