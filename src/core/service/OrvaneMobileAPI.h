#pragma once

#include "core/service/_Super_OrvaneMobileAPI.h"

// The keyword research service's client that screens create. Final, so that the hook its
// constructor calls is the one that runs.
class OrvaneMobileAPI final : public _Super_OrvaneMobileAPI
{
    Q_OBJECT

public:
    OrvaneMobileAPI(NetworkAccess *network, const QUrl &apiOrigin, QObject *parent = nullptr);

protected:
    void preInitializeService() override;
};
