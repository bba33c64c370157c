/*
 * Builds requests with the time limit and trust settings, sends them through one manager and hands
 * each reply to a PendingCall, which decodes it within the size limit.
 */
#include "NetworkAccess.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

NetworkAccess::NetworkAccess(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
    // A redirect may stay on the origin it came from, never lead to another.
    m_manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

bool NetworkAccess::addCaCertificates(const QString &pemFile)
{
    // An unreadable file also gives an empty list, hence false; authorities added earlier stay.
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(pemFile);
    m_extraCas.append(certificates);
    return !certificates.isEmpty();
}

QNetworkRequest NetworkAccess::request(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    if (!m_extraCas.isEmpty()) {
        // Setting a configuration replaces the default whole, so starting from its copy keeps the
        // system's authorities.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(m_extraCas);
        request.setSslConfiguration(tls);
    }
    return request;
}

PendingCall *NetworkAccess::get(const QUrl &url, PendingCall::Decoder decoder)
{
    // No parent is passed: the caller must take ownership, as PendingCallHolder::hold() does.
    return new PendingCall(m_manager->get(request(url)), std::move(decoder), m_maxAnswerBytes);
}

PendingCall *NetworkAccess::postForm(
    const QUrl &url, const QByteArray &formBody, PendingCall::Decoder decoder)
{
    QNetworkRequest post = request(url);
    // The body is sent as it stands, so the caller must have encoded it.
    post.setHeader(
        QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return new PendingCall(m_manager->post(post, formBody), std::move(decoder), m_maxAnswerBytes);
}
