#pragma once

#include "PendingCall.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>

class QNetworkAccessManager;
class QNetworkRequest;

// The app's one way onto the network: a single connection pool for every client, the trust
// settings, the time limit and the size limit of an answer.
class NetworkAccess : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMs = 30000;
    static constexpr qint64 defaultMaxAnswerBytes = 16 * 1024 * 1024;

    explicit NetworkAccess(QObject *parent = nullptr);

    // Also trusts the certificate authorities in this PEM file; false when it holds none.
    bool addCaCertificates(const QString &pemFile);
    void setTimeoutMs(int milliseconds) { m_timeoutMs = milliseconds; }
    int timeoutMs() const { return m_timeoutMs; }
    void setMaxAnswerBytes(qint64 bytes) { m_maxAnswerBytes = bytes; }

    PendingCall *get(const QUrl &url, PendingCall::Decoder decoder);
    PendingCall *postForm(
        const QUrl &url, const QByteArray &formBody, PendingCall::Decoder decoder);

    QNetworkAccessManager *manager() const { return m_manager; }

private:
    QNetworkRequest request(const QUrl &url) const;

    QNetworkAccessManager *m_manager;
    QList<QSslCertificate> m_extraCas;
    int m_timeoutMs = defaultTimeoutMs;
    qint64 m_maxAnswerBytes = defaultMaxAnswerBytes;
};
