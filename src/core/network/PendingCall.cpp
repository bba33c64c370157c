#include "core/network/PendingCall.h"

#include <QLoggingCategory>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

// Off unless asked for ("orvane.network.warning=true" in QT_LOGGING_RULES). It names the kind of
// fault only: the address of a call holds the user's password.
Q_LOGGING_CATEGORY(lcNetwork, "orvane.network", QtCriticalMsg)

namespace {

// A status that sends the client elsewhere (304 only says that a cached copy is still good).
bool isRedirect(int httpStatus)
{
    return httpStatus >= 300 && httpStatus < 400 && httpStatus != 304;
}

CallFault statusFault(int httpStatus)
{
    return {isRedirect(httpStatus) ? CallFault::Kind::Redirected : CallFault::Kind::HttpStatus,
        httpStatus};
}

} // namespace

PendingCall::PendingCall(
    QNetworkReply *reply, Decoder decoder, qint64 maxAnswerBytes, int deadlineMs, QObject *parent)
    : PendingCall(std::move(decoder), maxAnswerBytes, deadlineMs, parent)
{
    send(reply);
}

PendingCall::PendingCall(Decoder decoder, qint64 maxAnswerBytes, int deadlineMs, QObject *parent)
    : QObject(parent)
    , m_deadline(new QTimer(this))
    , m_decoder(std::move(decoder))
    , m_maxAnswerBytes(maxAnswerBytes)
{
    // The transfer time-out only measures silence: an answer sent a byte at a time would
    // keep the call alive for as long as it trickles.
    m_deadline->setSingleShot(true);
    m_deadline->setTimerType(Qt::PreciseTimer); // a coarse one may end the call 5% early
    connect(m_deadline, &QTimer::timeout, this, &PendingCall::passDeadline);
    m_deadline->start(deadlineMs);
}

void PendingCall::send(QNetworkReply *reply)
{
    Q_ASSERT(!m_reply && !m_finished);
    m_reply = reply;
    reply->setParent(this);
    // Stop as soon as the answer is known to pass the limit, so a huge one never fills memory.
    connect(reply, &QNetworkReply::metaDataChanged, this,
        [this] { checkSize(m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    connect(reply, &QNetworkReply::readyRead, this, &PendingCall::takeArrivedBytes);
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

void PendingCall::takeArrivedBytes()
{
    if (m_tooLarge || m_finished)
        return;
    if (m_body.isEmpty()) {
        // Room for the whole answer at once, rather than copies of it as it grows.
        const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > 0 && announced <= m_maxAnswerBytes)
            m_body.reserve(announced);
    }
    // The limit is checked before the bytes are taken, on what was decoded (a compressed
    // answer grows here).
    const qsizetype held = m_body.size();
    checkSize(held + m_reply->bytesAvailable());
    if (m_tooLarge)
        return;
    // Read straight into the body: readAll() would make a copy of what arrived first, and
    // when all of it arrived at once, the body would be held twice.
    m_body.resize(held + m_reply->bytesAvailable());
    const qint64 read = m_reply->read(m_body.data() + held, m_body.size() - held);
    m_body.truncate(held + std::max<qint64>(read, 0));
}

void PendingCall::passDeadline()
{
    if (m_finished)
        return;
    m_pastDeadline = true;
    if (m_reply)
        m_reply->abort(); // announces the end at once, which reports the fault
    if (!m_finished)
        fail({CallFault::Kind::TimedOut});
}

void PendingCall::finish()
{
    if (m_finished)
        return;
    if (m_pastDeadline)
        return fail({CallFault::Kind::TimedOut});
    if (m_tooLarge)
        return fail({CallFault::Kind::AnswerTooLarge});

    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_reply->error() != QNetworkReply::NoError)
        return fail(transferFault(status));
    if (status >= 300) // a redirect that was not followed, or an odd status without an error
        return fail(statusFault(status));

    takeArrivedBytes();
    if (m_tooLarge)
        return fail({CallFault::Kind::AnswerTooLarge});
    // The body goes before the answer is announced: the screens that take it build their
    // rows next.
    QByteArray body = std::exchange(m_body, QByteArray());
    const DecodedAnswer decoded = m_decoder(body);
    if (const CallFault *refusal = refusalOf(decoded))
        return fail(*refusal);
    if (m_bodyKeeper)
        m_bodyKeeper(std::move(body));
    body = QByteArray();
    settle();
    emit answered(std::get<QVariant>(decoded));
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
    case QNetworkReply::InsecureRedirectError: // to another origin, refused by the policy
    case QNetworkReply::TooManyRedirectsError:
        return {CallFault::Kind::Redirected, httpStatus};
    default:
        break;
    }
    if (httpStatus >= 300) // an error status, or a redirect that was refused
        return statusFault(httpStatus);
    if (httpStatus >= 200) // the answer had begun and broke off
        return {CallFault::Kind::UnreadableAnswer};
    return {CallFault::Kind::NoConnection};
}

void PendingCall::fail(CallFault fault)
{
    qCWarning(lcNetwork) << "call failed, fault kind" << int(fault.kind) << "status"
                         << fault.httpStatus;
    settle();
    emit failed(fault);
}

void PendingCall::settle()
{
    m_finished = true;
    if (m_deadline)
        m_deadline->stop();
}
