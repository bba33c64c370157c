#pragma once

#include "platform/settings/CredentialStore.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <chrono>
#include <optional>

class QThread;

// One read of a credential store entry on a thread of its own, begun as the process starts:
// loading the store's library, reaching its service over the bus and opening its session take
// milliseconds that the app's own start-up can cover. Made on the main thread, where the
// thread loads the library at once; the read itself waits for startReading(), called once
// the application object exists (a job made before it now and then never starts). The first
// CredentialStore that reads the same entry takes the result instead of reading again
// (CredentialStore::read). The read has the store's time limit and then counts as
// unavailable. A read still under way when the object goes is dropped: the destructor waits
// only for the thread to notice.
class CredentialPrefetch : public QObject
{
    Q_OBJECT

public:
    CredentialPrefetch(const QString &service, const QString &key,
        std::chrono::milliseconds timeout = std::chrono::milliseconds(3000),
        QObject *parent = nullptr);
    ~CredentialPrefetch() override;

    // The application object exists: the read may begin.
    void startReading();

    // The read begun for this entry and not yet taken, which it is from now on; nullptr when
    // there is none. On the main thread only.
    static CredentialPrefetch *take(const QString &service, const QString &key);

    // The result once the read has ended; nothing before.
    std::optional<CredentialStore::ReadResult> result() const;

signals:
    // Emitted on the reading thread once result() holds the result.
    void finished();

private:
    void read();
    // Nothing when the job ran out of time or was dropped.
    std::optional<CredentialStore::ReadResult> readWithJob();
    // Unavailable when there is no result.
    void finish(const std::optional<CredentialStore::ReadResult> &result);

    const QString m_service;
    const QString m_key;
    const std::chrono::milliseconds m_timeout;
    QThread *m_thread;
    std::atomic<bool> m_dropped {false};
    mutable QMutex m_mutex;
    QWaitCondition m_mayRead;
    bool m_readingAllowed = false; // under m_mutex
    std::optional<CredentialStore::ReadResult> m_result; // under m_mutex
};
