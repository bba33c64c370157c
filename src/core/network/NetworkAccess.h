#pragma once

#include "core/network/PendingCall.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <functional>
#include <future>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QThread;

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
    ~NetworkAccess() override;

    // Why the API may not be reached at this origin, or an empty text when it may: it must use
    // https, or plain http on a loopback host (127.0.0.0/8, ::1, "localhost").
    static QString checkApiOrigin(const QUrl &origin);

    // The certificates in this PEM file; none when it cannot be read or holds none.
    static QList<QSslCertificate> readCaCertificates(const QString &pemFile);
    // Also trusts the certificate authorities in this PEM file, on top of the system's; false
    // when it holds none.
    bool addCaCertificates(const QString &pemFile);
    // The same, read from now on on a thread of its own: reading loads the TLS library, which
    // takes milliseconds that the start-up should not wait for. The https calls made meanwhile
    // are sent when it ends, and caCertificatesRead() follows; addedAuthorities() waits for
    // it.
    void startAddingCaCertificates(const QString &pemFile);
    // The same with authorities that `read` gives, called on that thread.
    void startAddingCaCertificates(std::function<QList<QSslCertificate>()> read);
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

    // Opens a connection to this https origin now, TLS handshake included, that the next calls
    // there take over, so that the first of them need not wait for it. Nothing but the
    // connection goes on the wire. Made once the TLS library is loaded and any added
    // authorities are read; ahead of the calls that wait for the same. Plain http: nothing.
    void connectAhead(const QUrl &origin);

    PendingCall *get(const QUrl &url, PendingCall::Decoder decoder);
    PendingCall *postForm(
        const QUrl &url, const QByteArray &formBody, PendingCall::Decoder decoder);

    QNetworkAccessManager *manager() const { return m_manager; }

signals:
    // The reading of startAddingCaCertificates() has ended, and the calls that waited for it
    // are on their way.
    void caCertificatesRead();

private:
    // An https call waiting for the TLS library or the added authorities, and how to send it.
    struct WaitingCall
    {
        QPointer<PendingCall> call;
        std::function<QNetworkReply *()> send;
    };

    // Sends a call now, or for https once the TLS library is loaded (on a thread of its own, from
    // the first such call on) and the added authorities are read.
    PendingCall *call(
        const QUrl &url, PendingCall::Decoder decoder, std::function<QNetworkReply *()> send);
    // Takes in the authorities read on the thread, waiting for the reading's end if need be.
    void takeReadAuthorities() const;
    void startLoadingTls();
    // Runs `first` (when given) on a thread of its own, which then loads the TLS library, and
    // `ended` here once that thread has finished.
    QThread *prepareTlsOnThread(
        const std::function<void()> &first, const std::function<void()> &ended);
    // Whether the TLS library is still being loaded, or added authorities being read.
    bool tlsBeingPrepared() const;
    void sendWaitingCallsOnceTlsIsReady();
    void openConnection(const QUrl &origin);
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
    // The reading of added authorities and what it read, taken in by the first use.
    QThread *m_authorityReader = nullptr;
    std::shared_ptr<QList<QSslCertificate>> m_readAuthorities;
    mutable bool m_readAuthoritiesTaken = false;
    // The loading of the TLS library for the first https call, when no reading does it.
    QThread *m_tlsLoader = nullptr;
    bool m_tlsLoaded = false;
    QList<WaitingCall> m_waitingCalls;
    QList<QUrl> m_waitingConnections; // connectAhead() until the TLS library is ready
    mutable std::shared_future<QList<QSslCertificate>> m_systemAuthorities;
    mutable std::optional<QSslConfiguration> m_tls;
    // For loopback hosts: the added authorities alone.
    mutable std::optional<QSslConfiguration> m_loopbackTls;
    int m_timeoutMs = defaultTimeoutMs;
    int m_deadlineMs = defaultDeadlineMs;
    qint64 m_maxAnswerBytes = defaultMaxAnswerBytes;
};
