#pragma once

#include <QObject>
#include <QSslConfiguration>
#include <memory>
#include <optional>

class QTcpServer;

namespace standin {

class HttpConnection;
struct HttpRequest;

// Listens on 127.0.0.1, over TLS when given a configuration, and hands each request on.
class HttpServer : public QObject
{
    Q_OBJECT

public:
    explicit HttpServer(const std::optional<QSslConfiguration> &tls, QObject *parent = nullptr);
    ~HttpServer() override;

    bool listen(quint16 port);
    quint16 port() const;
    QString errorString() const;
    // Connections handed over so far (for TLS: those whose handshake completed).
    int acceptedConnections() const { return m_acceptedConnections; }
    // Requests whose client hung up before it had the whole answer.
    int abandonedAnswers() const { return m_abandonedAnswers; }

signals:
    void requestReceived(standin::HttpConnection *connection, const standin::HttpRequest &request);

private:
    void takePendingConnections();

    std::unique_ptr<QTcpServer> m_server;
    int m_acceptedConnections = 0;
    int m_abandonedAnswers = 0;
};

} // namespace standin
