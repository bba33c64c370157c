/*
 * Relays the end of the current call as its own signal, after release() has cleared it, so a
 * listener may hold() the next call at once.
 */
#include "platform/network/PendingCallHolder.h"

#include "platform/network/PendingCall.h"

PendingCallHolder::PendingCallHolder(QObject *parent)
    : QObject(parent)
{ }

void PendingCallHolder::hold(PendingCall *call)
{
    if (m_call) {
        // Dropped, not aborted: the service may already be acting on it.
        disconnect(m_call, nullptr, this, nullptr);
        // The dropped call stays a child of this holder and deletes itself when it ends.
        connect(m_call, &PendingCall::answered, m_call, &QObject::deleteLater);
        connect(m_call, &PendingCall::failed, m_call, &QObject::deleteLater);
    }
    m_call = call;
    call->setParent(this);
    connect(call, &PendingCall::answered, this, [this, call](const QVariant &answer) {
        release(call);
        m_lastResult = answer;
        emit result(answer);
    });
    connect(call, &PendingCall::failed, this, [this, call](const CallFault &failure) {
        release(call);
        emit fault(failure);
    });
    emit pendingChanged();
}

void PendingCallHolder::release(PendingCall *call)
{
    // Deferred, because the call is still emitting the signal that led here.
    call->deleteLater();
    m_call = nullptr;
    emit pendingChanged();
}
