#pragma once

#include "platform/network/CallFault.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

class PendingCall;

// Holds a screen's call of one operation and its latest answer, and tells the screen when an
// answer or a fault arrives. When calls overlap, only the most recently started one counts:
// the answers of the calls it superseded are dropped.
class PendingCallHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant lastResult READ lastResult NOTIFY result FINAL)
    Q_PROPERTY(bool pending READ isPending NOTIFY pendingChanged FINAL)

public:
    explicit PendingCallHolder(QObject *parent = nullptr);

    // Takes the call over; an earlier call still on its way is dropped.
    void hold(PendingCall *call);
    QVariant lastResult() const { return m_lastResult; }
    bool isPending() const { return m_call; }

signals:
    void result(const QVariant &answer);
    void fault(const CallFault &fault);
    void pendingChanged();

private:
    void release(PendingCall *call);

    QPointer<PendingCall> m_call;
    QVariant m_lastResult;
};
