#include "HttpConnection.h"

#include <QTcpSocket>

namespace standin {

HttpConnection::HttpConnection(QTcpSocket *socket, QObject *parent)
    : QObject(parent)
    , socket_(socket)
{
    socket_->setParent(this);
    connect(socket_, &QTcpSocket::readyRead, this, &HttpConnection::readIncoming);
    connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // Data may have arrived with the handshake, before anyone listened.
    QMetaObject::invokeMethod(this, &HttpConnection::readIncoming, Qt::QueuedConnection);
}

void HttpConnection::respond(const HttpResponse &response)
{
    if (!awaitingAnswer_ || socket_->state() != QAbstractSocket::ConnectedState)
        return;
    socket_->write(response.head(keepAlive_, response.body.size()));
    socket_->write(response.body);
    finishAnswer();
}

void HttpConnection::respondTruncated(const HttpResponse &response)
{
    if (!awaitingAnswer_ || socket_->state() != QAbstractSocket::ConnectedState)
        return;
    keepAlive_ = false;
    socket_->write(response.head(false, response.body.size()));
    socket_->write(response.body.left(response.body.size() / 2));
    finishAnswer();
}

void HttpConnection::drop()
{
    awaitingAnswer_ = false;
    socket_->abort();
}

void HttpConnection::readIncoming()
{
    if (socket_->bytesAvailable() > 0)
        parser_.append(socket_->readAll());
    if (awaitingAnswer_)
        return; // no pipelining: the next request waits for this answer
    switch (parser_.parse()) {
    case HttpRequestParser::Status::NeedMoreData:
        return;
    case HttpRequestParser::Status::Malformed:
        awaitingAnswer_ = true;
        keepAlive_ = false;
        respond(HttpResponse::text(parser_.errorStatus(), "Malformed request\n"));
        return;
    case HttpRequestParser::Status::RequestReady: {
        const HttpRequest request = parser_.takeRequest();
        awaitingAnswer_ = true;
        keepAlive_ = request.wantsKeepAlive();
        emit requestReceived(this, request);
        return;
    }
    }
}

void HttpConnection::finishAnswer()
{
    awaitingAnswer_ = false;
    if (!keepAlive_) {
        socket_->disconnectFromHost(); // after the answer has been written
        return;
    }
    // A request that arrived while this one was answered.
    QMetaObject::invokeMethod(this, &HttpConnection::readIncoming, Qt::QueuedConnection);
}

} // namespace standin
