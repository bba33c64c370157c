#pragma once

#include "core/network/CallFault.h"
#include "core/network/DecodedAnswer.h"

#include <QByteArray>
#include <QObject>
#include <QVariant>
#include <functional>

class QNetworkReply;
class QTimer;

// One call on its way: the handle a client method returns. It turns the reply into a decoded
// answer or a fault, exactly once, and always later than the call that made it returned.
// Destroyed before that, it aborts the reply and announces nothing.
class PendingCall : public QObject
{
    Q_OBJECT

public:
    // Turns an answer body into the answer, or into the fault it refuses the body with.
    using Decoder = std::function<DecodedAnswer(const QByteArray &body)>;

    // The call fails as timed out when its answer has not fully arrived deadlineMs after
    // this moment, however steadily its bytes trickle in.
    PendingCall(QNetworkReply *reply, Decoder decoder, qint64 maxAnswerBytes, int deadlineMs,
        QObject *parent = nullptr);
    // A call whose request is sent later, with send(); its deadline counts from now.
    PendingCall(Decoder decoder, qint64 maxAnswerBytes, int deadlineMs, QObject *parent = nullptr);
    // A call that was never sent: it fails with this fault once the event loop runs again, so
    // the caller has time to hand it to a holder.
    explicit PendingCall(CallFault fault, QObject *parent = nullptr);
    ~PendingCall() override;

    bool isFinished() const { return m_finished; }
    // Takes the reply of the request, once; not after the call has finished.
    void send(QNetworkReply *reply);
    // Is given the body of the answer once it has decoded, before the answer is announced.
    void setBodyKeeper(std::function<void(QByteArray body)> keeper)
    {
        m_bodyKeeper = std::move(keeper);
    }

signals:
    void answered(const QVariant &answer);
    void failed(const CallFault &fault);

private:
    void checkSize(qint64 bytes);
    void takeArrivedBytes();
    void passDeadline();
    void finish();
    void fail(CallFault fault);
    void settle(); // nothing more is announced after this
    CallFault transferFault(int httpStatus) const;

    QNetworkReply *m_reply = nullptr;
    QTimer *m_deadline = nullptr;
    Decoder m_decoder;
    std::function<void(QByteArray)> m_bodyKeeper;
    QByteArray m_body; // taken from the reply as it arrives, so it is held once
    qint64 m_maxAnswerBytes = 0;
    bool m_tooLarge = false;
    bool m_pastDeadline = false;
    bool m_finished = false;
};
