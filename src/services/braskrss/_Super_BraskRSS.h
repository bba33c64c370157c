#pragma once

#include "platform/network/PendingCall.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class NetworkAccess;

// The base of the news feed client: its operation table, built in the constructor, and its
// one method. The feed is a plain-HTTP address on the maker's web site; its whole address is
// the operation's address. Answers arrive decoded by FeedDecoder.
class _Super_BraskRSS : public QObject
{
    Q_OBJECT

public:
    // One row of the operation table.
    struct Operation
    {
        QString name; // the method of the same name sends it
        QByteArray httpMethod;
        QUrl address;
        QStringList argumentNames; // in the order of the method's parameters
        QString answerType; // the entity type the answer is decoded into
        PendingCall::Decoder decoder;
    };

    // The calls go through network; feedUrl is the feed's whole address.
    _Super_BraskRSS(NetworkAccess *network, const QUrl &feedUrl, QObject *parent = nullptr);

    const QList<Operation> &operations() const { return m_operations; }

    // Fetches the feed: a GET of the feed address, with no query and no body. The call
    // answers with a reference to the decoded `GetRssResponse`; a transport failure, an HTTP
    // error status or a body that is no readable feed ends it with a fault instead.
    PendingCall *getData();

protected:
    // Runs once the operation table is complete. Called from the constructor, so the
    // version of this class runs, whatever a subclass overrides; empty here.
    virtual void preInitializeService();

private:
    NetworkAccess *m_network;
    QList<Operation> m_operations;
};
