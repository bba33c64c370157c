#pragma once

#include "core/network/CallFault.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <optional>

class PendingCall;

// Holds a screen's call of one operation and its latest answer, and tells the screen when an
// answer or a fault arrives. When calls overlap, only the most recently started one counts:
// the answers of the calls it superseded are dropped.
//
// A call made after a fault (the user tried again) that fails as well is told no sooner than
// repeatedFaultMs after it was held, so that the attempt shows, busy and without its failure,
// even when the fault comes back at once. Until then the holder counts as pending.
class PendingCallHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant lastResult READ lastResult NOTIFY result FINAL)
    Q_PROPERTY(bool pending READ isPending NOTIFY pendingChanged FINAL)

public:
    static constexpr int repeatedFaultMs = 700;

    explicit PendingCallHolder(QObject *parent = nullptr);

    // Takes the call over; an earlier call still on its way is dropped.
    void hold(PendingCall *call);
    QVariant lastResult() const { return m_lastResult; }
    bool isPending() const { return m_call || m_heldFault; }

signals:
    void result(const QVariant &answer);
    void fault(const CallFault &fault);
    void pendingChanged();

private:
    void release(PendingCall *call);
    void callFailed(PendingCall *call, const CallFault &failure);
    void tellHeldFault();

    QPointer<PendingCall> m_call;
    QVariant m_lastResult;
    // Whether the latest call that ended, ended in a fault.
    bool m_lastFailed = false;
    QElapsedTimer m_heldSince;
    // A repeated fault that came back too soon, told when m_faultDelay fires.
    std::optional<CallFault> m_heldFault;
    QTimer m_faultDelay;
};
