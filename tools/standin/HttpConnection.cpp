/*
 * Runs one request and answer at a time over a socket. readIncoming() feeds the parser and emits a
 * complete request; the receiver then calls one of the respond methods or drop(), at once or
 * later. m_awaitingAnswer is true from that request until finishAnswer(), drop() or closed(), and
 * holds back further parsing meanwhile. finishAnswer() either closes the socket or queues another
 * read.
 */
#include "HttpConnection.h"

#include <QTcpSocket>
#include <QTimer>

namespace standin {

HttpConnection::HttpConnection(QTcpSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_dripTimer(new QTimer(this))
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::readIncoming);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::closed);
    connect(m_dripTimer, &QTimer::timeout, this, &HttpConnection::dripNextByte);
    // Data may have arrived with the handshake, before anyone listened.
    QMetaObject::invokeMethod(this, &HttpConnection::readIncoming, Qt::QueuedConnection);
}

void HttpConnection::respond(const HttpResponse &response)
{
    if (!m_awaitingAnswer || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_socket->write(response.head(m_keepAlive, response.body.size()));
    m_socket->write(response.body);
    finishAnswer();
}

void HttpConnection::respondTruncated(const HttpResponse &response)
{
    if (!m_awaitingAnswer || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_keepAlive = false;
    m_socket->write(response.head(false, response.body.size()));
    // Integer division rounds down: of a 5-byte body 2 bytes go out.
    m_socket->write(response.body.left(response.body.size() / 2));
    finishAnswer();
}

void HttpConnection::respondDripping(const HttpResponse &response, std::chrono::milliseconds pause)
{
    if (!m_awaitingAnswer || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_socket->write(response.head(m_keepAlive, response.body.size()));
    m_dripping = response.body;
    m_dripped = 0;
    if (m_dripping.isEmpty())
        return finishAnswer();
    // m_awaitingAnswer stays set while the timer runs, so a client that leaves midway counts as
    // abandoned.
    m_dripTimer->start(pause);
}

void HttpConnection::dripNextByte()
{
    m_socket->write(m_dripping.sliced(m_dripped++, 1));
    if (m_dripped < m_dripping.size())
        return;
    m_dripTimer->stop();
    m_dripping.clear();
    finishAnswer();
}

void HttpConnection::drop()
{
    // Cleared first, because abort() can emit disconnected at once and closed() would then report
    // an abandoned answer.
    m_awaitingAnswer = false;
    m_socket->abort();
}

void HttpConnection::readIncoming()
{
    if (m_socket->bytesAvailable() > 0)
        m_parser.append(m_socket->readAll());
    if (m_awaitingAnswer)
        return; // no pipelining: the next request waits for this answer
    switch (m_parser.parse()) {
    case HttpRequestParser::Status::NeedMoreData:
        return;
    case HttpRequestParser::Status::Malformed:
        // respond() does nothing unless an answer is awaited; the connection must close because
        // the parser stays in its failed state.
        m_awaitingAnswer = true;
        m_keepAlive = false;
        respond(HttpResponse::text(m_parser.errorStatus(), "Malformed request\n"));
        return;
    case HttpRequestParser::Status::RequestReady: {
        const HttpRequest request = m_parser.takeRequest();
        // Set before the signal, since a receiver may call respond() from within it.
        m_awaitingAnswer = true;
        m_keepAlive = request.wantsKeepAlive();
        emit requestReceived(this, request);
        return;
    }
    }
}

void HttpConnection::closed()
{
    m_dripTimer->stop();
    if (m_awaitingAnswer) {
        m_awaitingAnswer = false;
        emit answerAbandoned();
    }
    // Deferred, as the socket emitting this signal is a child of this object.
    deleteLater();
}

void HttpConnection::finishAnswer()
{
    m_awaitingAnswer = false;
    if (!m_keepAlive) {
        m_socket->disconnectFromHost(); // after the answer has been written
        return;
    }
    // A request that arrived while this one was answered.
    QMetaObject::invokeMethod(this, &HttpConnection::readIncoming, Qt::QueuedConnection);
}

} // namespace standin
