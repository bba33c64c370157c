#include "platform/network/PendingCall.h"

#include <QNetworkReply>

PendingCall::PendingCall(
    QNetworkReply *reply, Decoder decoder, qint64 maxAnswerBytes, QObject *parent)
    : QObject(parent)
    , m_reply(reply)
    , m_decoder(std::move(decoder))
    , m_maxAnswerBytes(maxAnswerBytes)
{
    reply->setParent(this);
    // Stop as soon as the answer is known to pass the limit, so a huge one never fills memory.
    connect(reply, &QNetworkReply::metaDataChanged, this,
        [this] { checkSize(m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    connect(reply, &QNetworkReply::downloadProgress, this, &PendingCall::checkSize);
    connect(reply, &QNetworkReply::finished, this, &PendingCall::finish);
}

PendingCall::PendingCall(CallFault fault, QObject *parent)
    : QObject(parent)
{
    QMetaObject::invokeMethod(
        this, [this, fault] { fail(fault); }, Qt::QueuedConnection);
}

PendingCall::~PendingCall()
{
    if (m_reply && !m_finished) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
    }
}

void PendingCall::checkSize(qint64 bytes)
{
    if (m_tooLarge || m_finished)
        return;
    if (bytes > m_maxAnswerBytes) {
        m_tooLarge = true;
        m_reply->abort();
    }
}

void PendingCall::finish()
{
    if (m_finished)
        return;
    if (m_tooLarge)
        return fail({CallFault::Kind::AnswerTooLarge});

    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_reply->error() != QNetworkReply::NoError)
        return fail(transferFault(status));
    if (status >= 300) // a redirect that was not followed, or an odd status without an error
        return fail({CallFault::Kind::HttpStatus, status});

    const QByteArray body = m_reply->readAll();
    if (body.size() > m_maxAnswerBytes)
        return fail({CallFault::Kind::AnswerTooLarge});
    std::optional<QVariant> answer = m_decoder(body);
    if (!answer)
        return fail({CallFault::Kind::UnreadableAnswer});
    if (answer->metaType() == QMetaType::fromType<CallFault>())
        return fail(answer->value<CallFault>());
    m_finished = true;
    emit answered(*answer);
}

// The reply's own error text names the address with its query (and so the password): only
// the error code and the status are looked at.
CallFault PendingCall::transferFault(int httpStatus) const
{
    switch (m_reply->error()) {
    case QNetworkReply::OperationCanceledError: // the transfer time limit
    case QNetworkReply::TimeoutError:
        return {CallFault::Kind::TimedOut};
    case QNetworkReply::SslHandshakeFailedError:
        return {CallFault::Kind::CertificateNotTrusted};
    default:
        break;
    }
    if (httpStatus >= 300) // an error status, or a redirect to another origin
        return {CallFault::Kind::HttpStatus, httpStatus};
    if (httpStatus >= 200) // the answer had begun and broke off
        return {CallFault::Kind::UnreadableAnswer};
    return {CallFault::Kind::NoConnection};
}

void PendingCall::fail(CallFault fault)
{
    m_finished = true;
    emit failed(fault);
}
