#pragma once

#include "HttpRequestParser.h"
#include "HttpResponse.h"

#include <QObject>
#include <chrono>

class QTcpSocket;
class QTimer;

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
    // Sends the status line and header fields at once, then the body one byte per pause.
    void respondDripping(const HttpResponse &response, std::chrono::milliseconds pause);
    // Closes at once, without an answer.
    void drop();

signals:
    void requestReceived(standin::HttpConnection *connection, const standin::HttpRequest &request);
    // The client closed the connection before it had the whole answer to its request.
    void answerAbandoned();

private:
    void readIncoming();
    void dripNextByte();
    void finishAnswer();
    void closed();

    QTcpSocket *m_socket;
    HttpRequestParser m_parser;
    QTimer *m_dripTimer;
    QByteArray m_dripping; // the body being dripped
    qsizetype m_dripped = 0; // how much of it has been sent
    bool m_awaitingAnswer = false;
    bool m_keepAlive = true;
};

} // namespace standin
