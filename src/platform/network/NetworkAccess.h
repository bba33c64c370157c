#pragma once

#include "platform/network/PendingCall.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <future>
#include <optional>

class QNetworkAccessManager;
class QNetworkRequest;

// The app's one way onto the network: a single connection pool for every client, the trust
// settings, the time limits and the size limit of an answer.
class NetworkAccess : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMs = 30000;
    static constexpr int defaultDeadlineMs = 30000;
    static constexpr qint64 defaultMaxAnswerBytes = 16 * 1024 * 1024;

    explicit NetworkAccess(QObject *parent = nullptr);

    // Why the API may not be reached at this origin, or an empty text when it may: it must use
    // https, or plain http on a loopback host (127.0.0.0/8, ::1, "localhost").
    static QString checkApiOrigin(const QUrl &origin);

    // The certificates in this PEM file; none when it cannot be read or holds none.
    static QList<QSslCertificate> readCaCertificates(const QString &pemFile);
    // Also trusts the certificate authorities in this PEM file, on top of the system's; false
    // when it holds none.
    bool addCaCertificates(const QString &pemFile);
    // The same, read from now on on a thread of its own: reading loads the TLS library, which
    // takes milliseconds that the start-up should not wait for. The first request that needs
    // them, or addedAuthorities(), waits for the end of the reading.
    void startAddingCaCertificates(const QString &pemFile);
    // The authorities trusted on top of the system's.
    const QList<QSslCertificate> &addedAuthorities() const;
    // The app is going to reach this address. When it takes the system's authorities besides
    // the added ones (https to a host that is not a loopback one), they are read from now on,
    // on a thread of their own, so that the first request does not wait for them. Hosts that
    // are never expected cost nothing: no thread, nothing for the exit to wait for.
    void expectHost(const QUrl &url);
    // The TLS settings every request is sent with.
    QSslConfiguration tlsConfiguration() const;
    // How long a call may go without receiving a byte.
    void setTimeoutMs(int milliseconds) { m_timeoutMs = milliseconds; }
    int timeoutMs() const { return m_timeoutMs; }
    // How long a call may take in all, from its start to the last byte of its answer.
    void setDeadlineMs(int milliseconds) { m_deadlineMs = milliseconds; }
    int deadlineMs() const { return m_deadlineMs; }
    void setMaxAnswerBytes(qint64 bytes) { m_maxAnswerBytes = bytes; }
    qint64 maxAnswerBytes() const { return m_maxAnswerBytes; }

    PendingCall *get(const QUrl &url, PendingCall::Decoder decoder);
    PendingCall *postForm(
        const QUrl &url, const QByteArray &formBody, PendingCall::Decoder decoder);

    QNetworkAccessManager *manager() const { return m_manager; }

private:
    // Whether any authorities are added, once a reading under way has ended.
    bool hasAddedAuthorities() const;
    // Adds these to the trusted authorities, in the configurations already made too.
    void trust(const QList<QSslCertificate> &authorities) const;
    QNetworkRequest request(const QUrl &url) const;
    // The configuration with the added authorities, once the system's have been read.
    const QSslConfiguration *addedTrust() const;

    QNetworkAccessManager *m_manager;
    // Set up when authorities are added to the system's. Left empty otherwise: making a TLS
    // configuration loads the TLS library, which the first frame should not wait for. The
    // system's authorities take a tenth of a second to read, so for an expected host they are
    // read on a thread of their own and joined by the first request that needs them.
    mutable QList<QSslCertificate> m_addedAuthorities;
    // Authorities still being read, added to the list by the first use.
    mutable std::shared_future<QList<QSslCertificate>> m_authoritiesBeingRead;
    mutable std::shared_future<QList<QSslCertificate>> m_systemAuthorities;
    mutable std::optional<QSslConfiguration> m_tls;
    // For loopback hosts: the added authorities alone.
    mutable std::optional<QSslConfiguration> m_loopbackTls;
    int m_timeoutMs = defaultTimeoutMs;
    int m_deadlineMs = defaultDeadlineMs;
    qint64 m_maxAnswerBytes = defaultMaxAnswerBytes;
};
