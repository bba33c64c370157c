/*
 * Lets one call at a time report to its listeners. hold() wires up the call's two signals, an
 * answer goes out through release(), and callFailed() either tells the fault or parks it on a
 * timer for tellHeldFault(). A new hold() discards a parked fault, and an answer from the held
 * call clears the mark that makes the next fault count as repeated.
 */
#include "core/network/PendingCallHolder.h"

#include "core/network/PendingCall.h"

PendingCallHolder::PendingCallHolder(QObject *parent)
    : QObject(parent)
{
    m_faultDelay.setSingleShot(true);
    connect(&m_faultDelay, &QTimer::timeout, this, &PendingCallHolder::tellHeldFault);
}

void PendingCallHolder::hold(PendingCall *call)
{
    if (m_call) {
        // Dropped, not aborted: the service may already be acting on it.
        disconnect(m_call, nullptr, this, nullptr);
        connect(m_call, &PendingCall::answered, m_call, &QObject::deleteLater);
        connect(m_call, &PendingCall::failed, m_call, &QObject::deleteLater);
    }
    // A fault still waiting to be told belongs to a call that this one supersedes.
    m_faultDelay.stop();
    m_heldFault.reset();
    m_call = call;
    m_heldSince.start();
    call->setParent(this);
    connect(call, &PendingCall::answered, this, [this, call](const QVariant &answer) {
        m_lastFailed = false;
        release(call);
        m_lastResult = answer;
        emit result(answer);
    });
    connect(call, &PendingCall::failed, this,
        [this, call](const CallFault &failure) { callFailed(call, failure); });
    emit pendingChanged();
}

void PendingCallHolder::callFailed(PendingCall *call, const CallFault &failure)
{
    const bool repeated = m_lastFailed;
    m_lastFailed = true;
    // With 700 ms to fill, a repeated fault 200 ms after hold() waits another 500. No
    // pendingChanged here: m_heldFault takes over from m_call in keeping isPending() true.
    const qint64 early = repeatedFaultMs - m_heldSince.elapsed();
    if (repeated && early > 0) {
        call->deleteLater();
        m_call = nullptr;
        m_heldFault = failure;
        m_faultDelay.start(int(early));
        return;
    }
    release(call);
    emit fault(failure);
}

void PendingCallHolder::tellHeldFault()
{
    const CallFault failure = *m_heldFault;
    // Cleared before the signals, so that their listeners already read isPending() as false.
    m_heldFault.reset();
    emit pendingChanged();
    emit fault(failure);
}

void PendingCallHolder::release(PendingCall *call)
{
    call->deleteLater();
    m_call = nullptr;
    emit pendingChanged();
}
