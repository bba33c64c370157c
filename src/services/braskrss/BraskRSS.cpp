#include "BraskRSS.h"

void BraskRSS::preInitializeService()
{
    _Super_BraskRSS::preInitializeService();
}
