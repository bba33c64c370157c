#pragma once

#include "core/network/ServiceOperation.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QUrl>

class NetworkAccess;
class PendingCall;

// The client of the keyword research service's JSON API: one method per operation of the
// service, each sending one request and returning its pending call at once. The answer is a
// QVariant holding the datamodel::EntityPtr of a new answer entity (GetKeywordsResponse,
// GetResultsResponse, AddKeywordResponse, GetAccountResponse), or for delKeyword the
// QJsonValue of the answer's top level, of any kind.
//
// The client keeps nothing between calls. On an origin that NetworkAccess::checkApiOrigin
// refuses it sends nothing: every call fails with CallFault::Kind::InsecureAddress.
class _Super_OrvaneMobileAPI : public QObject
{
    Q_OBJECT

public:
    _Super_OrvaneMobileAPI(
        NetworkAccess *network, const QUrl &apiOrigin, QObject *parent = nullptr);

    PendingCall *getKeywords(const QString &user, const QString &pass, int groupid);
    PendingCall *getResults(const QString &keywordid, const QString &user, const QString &pass);
    PendingCall *addKeyword(const QString &user, const QString &pass, const QString &phrase,
        int website, const QString &language, const QString &country);
    PendingCall *getAccount(const QString &user, const QString &pass);
    PendingCall *delKeyword(const QString &keywordid, const QString &user, const QString &pass,
        const QString &REQUEST_METHOD);

    // Decodes a body kept from an earlier answer of the operation, as its answer was.
    DecodedAnswer decodeKept(const QString &operationName, const QByteArray &body) const;

protected:
    // Runs once the operation table is built, before the first call. A base constructor
    // cannot reach an override, so the constructor of the final class (OrvaneMobileAPI)
    // calls it; empty here.
    virtual void preInitializeService();

private:
    // Binds the arguments, in order, to the argument names of the operation's row.
    PendingCall *send(const QString &operationName, const QStringList &arguments);

    NetworkAccess *m_network;
    QByteArray m_origin; // encoded, without a trailing slash
    bool m_originAccepted;
    QHash<QString, ServiceOperation> m_operations;
};
