/*
 * Keeps the feed's one request as a table row that holds both its address and its decoder, so
 * getData() only looks the row up and passes the two to the network object.
 */
#include "services/braskrss/_Super_BraskRSS.h"

#include "platform/network/NetworkAccess.h"
#include "services/braskrss/FeedDecoder.h"

namespace {
// Positions in m_operations; they must follow the order of the rows that the constructor lists.
enum OperationRow { getDataRow };
}

_Super_BraskRSS::_Super_BraskRSS(NetworkAccess *network, const QUrl &feedUrl, QObject *parent)
    : QObject(parent)
    , m_network(network)
{
    m_operations = {
        {QStringLiteral("getData"), QByteArrayLiteral("GET"), feedUrl, {},
            QStringLiteral("valueObjects.GetRssResponse"), &FeedDecoder::decodeAnswer},
    };
    preInitializeService();
}

PendingCall *_Super_BraskRSS::getData()
{
    const Operation &operation = m_operations.at(getDataRow);
    return m_network->get(operation.address, operation.decoder);
}

void _Super_BraskRSS::preInitializeService() { }
