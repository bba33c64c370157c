#include "OrvaneMobileAPI.h"

void OrvaneMobileAPI::preInitializeService()
{
    _Super_OrvaneMobileAPI::preInitializeService();
}
