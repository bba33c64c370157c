#pragma once

#include "HttpRequestParser.h"
#include "HttpResponse.h"

#include <QObject>

class QTcpSocket;

namespace standin {

// One client connection (plain or TLS). Reads requests one at a time and is kept open
// between them unless the client or an answer asks to close.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    // Takes ownership of the connected socket.
    HttpConnection(QTcpSocket *socket, QObject *parent = nullptr);

    // Sends a complete answer to the request last received.
    void respond(const HttpResponse &response);
    // Announces the answer's full length, sends half of its body, then closes.
    void respondTruncated(const HttpResponse &response);
    // Closes at once, without an answer.
    void drop();

signals:
    void requestReceived(standin::HttpConnection *connection, const standin::HttpRequest &request);

private:
    void readIncoming();
    void finishAnswer();

    QTcpSocket *m_socket;
    HttpRequestParser m_parser;
    bool m_awaitingAnswer = false;
    bool m_keepAlive = true;
};

} // namespace standin
