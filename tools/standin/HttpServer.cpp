/*
 * Accepts loopback connections through a plain or TLS server behind one QTcpServer pointer, and
 * wraps each socket in an HttpConnection whose requests it passes on as its own signal. It also
 * counts connections and abandoned answers.
 */
#include "HttpServer.h"

#include "HttpConnection.h"

#include <QSslServer>
#include <QTcpServer>

namespace standin {

HttpServer::HttpServer(const std::optional<QSslConfiguration> &tls, QObject *parent)
    : QObject(parent)
{
    if (tls) {
        auto sslServer = std::make_unique<QSslServer>();
        sslServer->setSslConfiguration(*tls);
        m_server = std::move(sslServer);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this,
        &HttpServer::takePendingConnections);
}

// Defined here, where QTcpServer is a complete type, as std::unique_ptr needs to delete it.
HttpServer::~HttpServer() = default;

bool HttpServer::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 HttpServer::port() const
{
    return m_server->serverPort();
}

QString HttpServer::errorString() const
{
    return m_server->errorString();
}

void HttpServer::takePendingConnections()
{
    // One signal may find several sockets waiting, so the queue is emptied.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++m_acceptedConnections;
        auto *connection = new HttpConnection(socket, this);
        connect(connection, &HttpConnection::requestReceived, this, &HttpServer::requestReceived);
        connect(
            connection, &HttpConnection::answerAbandoned, this, [this] { ++m_abandonedAnswers; });
    }
}

} // namespace standin
