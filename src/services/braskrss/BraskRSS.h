#pragma once

#include "services/braskrss/_Super_BraskRSS.h"

// The news feed client that the news screen creates.
class BraskRSS : public _Super_BraskRSS
{
    Q_OBJECT

public:
    using _Super_BraskRSS::_Super_BraskRSS;

protected:
    void preInitializeService() override;
};
