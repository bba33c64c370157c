/*
 * Passes service initialisation straight on to the base class, unchanged.
 */
#include "services/braskrss/BraskRSS.h"

void BraskRSS::preInitializeService()
{
    _Super_BraskRSS::preInitializeService();
}
