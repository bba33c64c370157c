#pragma once

#include "news/client/_Super_BraskRSS.h"

// The news feed client that the news screen creates. Final, so that the hook its
// constructor calls is the one that runs.
class BraskRSS final : public _Super_BraskRSS
{
    Q_OBJECT

public:
    BraskRSS(NetworkAccess *network, const QUrl &feedUrl, QObject *parent = nullptr);

protected:
    void preInitializeService() override;
};
