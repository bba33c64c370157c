#pragma once

#include "core/network/ServiceOperation.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

class NetworkAccess;

// The base of the news feed client: its operation table, built in the constructor, and its
// one method. The feed is a plain-HTTP address on the maker's web site; its whole address is
// the operation's address. Answers arrive decoded by FeedDecoder.
class _Super_BraskRSS : public QObject
{
    Q_OBJECT

public:
    // The calls go through network; feedUrl is the feed's whole address.
    _Super_BraskRSS(NetworkAccess *network, const QUrl &feedUrl, QObject *parent = nullptr);

    // Fetches the feed: a GET of the feed address, with no query and no body. The call
    // answers with a reference to the decoded `GetRssResponse`; a transport failure, an HTTP
    // error status or a body that is no readable feed ends it with a fault instead.
    PendingCall *getData();
    // Decodes a body kept from an earlier answer, as that answer was.
    DecodedAnswer decodeKept(const QByteArray &body) const;

protected:
    // Runs once the operation table is built, before the first call. A base constructor
    // cannot reach an override, so the constructor of the final class (BraskRSS) calls it;
    // empty here.
    virtual void preInitializeService();

private:
    NetworkAccess *m_network;
    QHash<QString, ServiceOperation> m_operations;
};
