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
        server_ = std::move(sslServer);
    } else {
        server_ = std::make_unique<QTcpServer>();
    }
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this,
        &HttpServer::takePendingConnections);
}

HttpServer::~HttpServer() = default;

bool HttpServer::listen(quint16 port)
{
    return server_->listen(QHostAddress::LocalHost, port);
}

quint16 HttpServer::port() const
{
    return server_->serverPort();
}

QString HttpServer::errorString() const
{
    return server_->errorString();
}

void HttpServer::takePendingConnections()
{
    while (QTcpSocket *socket = server_->nextPendingConnection()) {
        ++acceptedConnections_;
        auto *connection = new HttpConnection(socket, this);
        connect(connection, &HttpConnection::requestReceived, this, &HttpServer::requestReceived);
    }
}

} // namespace standin
