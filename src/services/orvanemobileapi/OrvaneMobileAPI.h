#pragma once

#include "services/orvanemobileapi/_Super_OrvaneMobileAPI.h"

// The keyword research service's client that screens create.
class OrvaneMobileAPI : public _Super_OrvaneMobileAPI
{
    Q_OBJECT

public:
    using _Super_OrvaneMobileAPI::_Super_OrvaneMobileAPI;

protected:
    void preInitializeService() override;
};
