/*
 * Keeps the feed's operation in a table, from which getData takes address and decoder and
 * decodeKept the same decoder, so fetched and kept bodies are decoded alike.
 */
#include "news/client/_Super_BraskRSS.h"

#include "core/network/NetworkAccess.h"
#include "news/client/FeedDecoder.h"

_Super_BraskRSS::_Super_BraskRSS(NetworkAccess *network, const QUrl &feedUrl, QObject *parent)
    : QObject(parent)
    , m_network(network)
{
    // The answer is decoded into a `GetRssResponse` from the document's root.
    m_operations.insert(QStringLiteral("getData"),
        {ServiceOperation::Method::Get, feedUrl.toString(QUrl::FullyEncoded), {},
            &FeedDecoder::decodeAnswer});
}

PendingCall *_Super_BraskRSS::getData()
{
    // The key must match the constructor's: this operator[] would insert an empty operation for a
    // missing one.
    const ServiceOperation &operation = m_operations[QStringLiteral("getData")];
    return m_network->get(QUrl(operation.address, QUrl::StrictMode), operation.decoder);
}

DecodedAnswer _Super_BraskRSS::decodeKept(const QByteArray &body) const
{
    return m_operations[QStringLiteral("getData")].decoder(body);
}

void _Super_BraskRSS::preInitializeService() { }
