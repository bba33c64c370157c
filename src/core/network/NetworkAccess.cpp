#include "core/network/NetworkAccess.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>

namespace {

bool isLoopback(const QUrl &url)
{
    const QHostAddress host(url.host());
    return url.host() == u"localhost" || (!host.isNull() && host.isLoopback());
}

} // namespace

NetworkAccess::NetworkAccess(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
    // A redirect may stay on the origin it came from, never lead to another.
    m_manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

NetworkAccess::~NetworkAccess()
{
    for (QThread *preparation : {m_authorityReader, m_tlsLoader}) {
        if (preparation)
            preparation->wait();
    }
}

QString NetworkAccess::checkApiOrigin(const QUrl &origin)
{
    if (!origin.isValid() || origin.host().isEmpty())
        return QStringLiteral("the API origin is not a valid address");
    if (origin.scheme() == u"https")
        return {};
    if (origin.scheme() == u"http" && isLoopback(origin))
        return {};
    return QStringLiteral("the API origin must use https (plain http only on a loopback address)");
}

QList<QSslCertificate> NetworkAccess::readCaCertificates(const QString &pemFile)
{
    QList<QSslCertificate> certificates = QSslCertificate::fromPath(pemFile);
    certificates.removeIf([](const QSslCertificate &certificate) { return certificate.isNull(); });
    return certificates;
}

bool NetworkAccess::addCaCertificates(const QString &pemFile)
{
    const QList<QSslCertificate> certificates = readCaCertificates(pemFile);
    if (certificates.isEmpty())
        return false;
    trust(certificates);
    return true;
}

void NetworkAccess::trust(const QList<QSslCertificate> &authorities) const
{
    m_addedAuthorities += authorities;
    if (m_tls)
        m_tls->addCaCertificates(authorities);
    m_loopbackTls.reset();
}

void NetworkAccess::startAddingCaCertificates(const QString &pemFile)
{
    startAddingCaCertificates([pemFile] { return readCaCertificates(pemFile); });
}

void NetworkAccess::startAddingCaCertificates(std::function<QList<QSslCertificate>()> read)
{
    if (m_authorityReader)
        return;
    auto authorities = std::make_shared<QList<QSslCertificate>>();
    m_readAuthorities = authorities;
    m_authorityReader = prepareTlsOnThread([authorities, read] { *authorities = read(); },
        [this] {
            takeReadAuthorities();
            sendWaitingCallsOnceTlsIsReady();
            emit caCertificatesRead();
        });
}

void NetworkAccess::startLoadingTls()
{
    m_tlsLoader = prepareTlsOnThread({}, [this] {
        m_tlsLoader->wait();
        m_tlsLoaded = true;
        sendWaitingCallsOnceTlsIsReady();
    });
}

QThread *NetworkAccess::prepareTlsOnThread(
    const std::function<void()> &first, const std::function<void()> &ended)
{
    // Loading the TLS library takes milliseconds, which the event loop should not wait for.
    QThread *thread = QThread::create([first] {
        if (first)
            first();
        QSslConfiguration::defaultConfiguration(); // the TLS library, loaded and set up
    });
    thread->setParent(this);
    connect(thread, &QThread::finished, this, ended);
    thread->start();
    return thread;
}

bool NetworkAccess::tlsBeingPrepared() const
{
    // Told by what this thread took in, not by the threads' state: each of them says it has
    // finished a moment before it has.
    return (m_tlsLoader && !m_tlsLoaded) || (m_authorityReader && !m_readAuthoritiesTaken);
}

void NetworkAccess::takeReadAuthorities() const
{
    if (!m_authorityReader || m_readAuthoritiesTaken)
        return;
    m_authorityReader->wait();
    m_readAuthoritiesTaken = true;
    trust(std::exchange(*m_readAuthorities, {}));
}

void NetworkAccess::sendWaitingCallsOnceTlsIsReady()
{
    if (tlsBeingPrepared())
        return;
    // The connections first, so that the calls find them.
    for (const QUrl &origin : std::exchange(m_waitingConnections, {}))
        openConnection(origin);
    const QList<WaitingCall> waiting = std::exchange(m_waitingCalls, {});
    for (const WaitingCall &call : waiting) {
        // One given up meanwhile (gone, or past its deadline) is never sent.
        if (call.call && !call.call->isFinished())
            call.call->send(call.send());
    }
}

const QList<QSslCertificate> &NetworkAccess::addedAuthorities() const
{
    takeReadAuthorities();
    return m_addedAuthorities;
}

bool NetworkAccess::hasAddedAuthorities() const
{
    return !addedAuthorities().isEmpty();
}

void NetworkAccess::expectHost(const QUrl &url)
{
    // Naming authorities of our own turns off Qt's lookup of the system's, so a host that
    // only a public authority vouches for needs them read and listed too.
    const bool added = !m_addedAuthorities.isEmpty() || m_authorityReader;
    if (!added || m_tls || m_systemAuthorities.valid())
        return;
    if (url.scheme() != u"https" || isLoopback(url))
        return;
    m_systemAuthorities = std::async(std::launch::async, [] {
        return QSslConfiguration::systemCaCertificates();
    }).share();
}

const QSslConfiguration *NetworkAccess::addedTrust() const
{
    if (!hasAddedAuthorities())
        return nullptr;
    if (!m_tls) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(
            (m_systemAuthorities.valid() ? m_systemAuthorities.get()
                                         : QSslConfiguration::systemCaCertificates())
            + m_addedAuthorities);
        m_tls = tls;
        m_systemAuthorities = {};
    }
    return &*m_tls;
}

QSslConfiguration NetworkAccess::tlsConfiguration() const
{
    const QSslConfiguration *added = addedTrust();
    return added ? *added : QSslConfiguration::defaultConfiguration();
}

QNetworkRequest NetworkAccess::request(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    // Plain http needs no trust settings, and a redirect never leaves the scheme.
    if (url.scheme() != u"https" || !hasAddedAuthorities())
        return request;
    if (isLoopback(url)) {
        // No public authority vouches for a loopback address, so only the added ones can: the
        // system's need not be waited for.
        if (!m_loopbackTls) {
            m_loopbackTls = QSslConfiguration::defaultConfiguration();
            m_loopbackTls->setCaCertificates(m_addedAuthorities);
        }
        request.setSslConfiguration(*m_loopbackTls);
    } else if (const QSslConfiguration *added = addedTrust()) {
        request.setSslConfiguration(*added);
    }
    return request;
}

void NetworkAccess::connectAhead(const QUrl &origin)
{
    if (origin.scheme() != u"https")
        return;
    if (!m_tlsLoader && !m_authorityReader)
        startLoadingTls();
    if (tlsBeingPrepared())
        m_waitingConnections.append(origin);
    else
        openConnection(origin);
}

void NetworkAccess::openConnection(const QUrl &origin)
{
    // With the trust of the calls, and offering HTTP/2 as they do: a connection made without
    // it would stay HTTP/1.1 for them.
    QSslConfiguration tls = request(origin).sslConfiguration();
    tls.setAllowedNextProtocols(
        {QSslConfiguration::ALPNProtocolHTTP2, QSslConfiguration::NextProtocolHttp1_1});
    m_manager->connectToHostEncrypted(origin.host(), quint16(origin.port(443)), tls);
}

PendingCall *NetworkAccess::call(
    const QUrl &url, PendingCall::Decoder decoder, std::function<QNetworkReply *()> send)
{
    auto *call = new PendingCall(std::move(decoder), m_maxAnswerBytes, m_deadlineMs);
    const bool https = url.scheme() == u"https";
    // The first https call gets the TLS library loaded, unless reading authorities does it.
    if (https && !m_tlsLoader && !m_authorityReader)
        startLoadingTls();
    // Plain http needs no TLS, but keeps its place behind calls that wait.
    if (!m_waitingCalls.isEmpty() || (https && tlsBeingPrepared()))
        m_waitingCalls.append({call, std::move(send)});
    else
        call->send(send());
    return call;
}

PendingCall *NetworkAccess::get(const QUrl &url, PendingCall::Decoder decoder)
{
    return call(url, std::move(decoder), [this, url] { return m_manager->get(request(url)); });
}

PendingCall *NetworkAccess::postForm(
    const QUrl &url, const QByteArray &formBody, PendingCall::Decoder decoder)
{
    return call(url, std::move(decoder), [this, url, formBody] {
        QNetworkRequest post = request(url);
        post.setHeader(QNetworkRequest::ContentTypeHeader,
            QByteArrayLiteral("application/x-www-form-urlencoded"));
        return m_manager->post(post, formBody);
    });
}
