/*
 * Hands the initialisation hook on to the base class unchanged.
 */
#include "services/orvanemobileapi/OrvaneMobileAPI.h"

void OrvaneMobileAPI::preInitializeService()
{
    _Super_OrvaneMobileAPI::preInitializeService();
}
