#include "platform/settings/CredentialPrefetch.h"

#include <QAbstractEventDispatcher>
#include <QLibrary>
#include <QList>
#include <QThread>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

// The reads not yet taken; touched on the main thread only.
QList<CredentialPrefetch *> &untaken()
{
    static QList<CredentialPrefetch *> reads;
    return reads;
}

} // namespace

CredentialPrefetch::CredentialPrefetch(
    const QString &service, const QString &key, std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_key(key)
    , m_timeout(timeout)
    , m_thread(QThread::create([this] { read(); }))
{
    untaken().append(this);
    m_thread->start();
}

CredentialPrefetch::~CredentialPrefetch()
{
    untaken().removeOne(this);
    {
        // While the result is not set, the thread is inside read() and its event dispatcher
        // exists: the wake-up reaches it, or it sees the flag before it waits.
        const QMutexLocker lock(&m_mutex);
        m_dropped = true;
        m_mayRead.wakeAll();
        if (!m_result) {
            if (QAbstractEventDispatcher *events = m_thread->eventDispatcher())
                events->wakeUp();
        }
    }
    m_thread->wait();
    delete m_thread;
}

void CredentialPrefetch::startReading()
{
    const QMutexLocker lock(&m_mutex);
    m_readingAllowed = true;
    m_mayRead.wakeAll();
}

CredentialPrefetch *CredentialPrefetch::take(const QString &service, const QString &key)
{
    for (CredentialPrefetch *read : std::as_const(untaken())) {
        if (read->m_service == service && read->m_key == key) {
            untaken().removeOne(read);
            return read;
        }
    }
    return nullptr;
}

std::optional<CredentialStore::ReadResult> CredentialPrefetch::result() const
{
    const QMutexLocker lock(&m_mutex);
    return m_result;
}

void CredentialPrefetch::read()
{
    // The store's library, which the job would load: kept loaded, so the job finds it so.
    QLibrary(QStringLiteral("secret-1"), 0).load();
    {
        QMutexLocker lock(&m_mutex);
        while (!m_readingAllowed && !m_dropped)
            m_mayRead.wait(&m_mutex);
    }
    if (!m_dropped)
        finish(readWithJob());
    else
        finish({});
}

std::optional<CredentialStore::ReadResult> CredentialPrefetch::readWithJob()
{
    // The job answers through this thread's event dispatcher, driven by hand so that the
    // answer, the time limit and the drop end the wait alike.
    QKeychain::ReadPasswordJob job(m_service);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(m_key);
    std::optional<CredentialStore::ReadResult> result;
    QObject::connect(&job, &QKeychain::Job::finished, &job,
        [&result](QKeychain::Job *ended) { result = CredentialStore::resultOf(ended); });
    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit, &QTimer::timeout, &limit, [&timedOut] { timedOut = true; });
    limit.start(m_timeout);
    job.start();
    QAbstractEventDispatcher *events = QThread::currentThread()->eventDispatcher();
    while (!result && !timedOut && !m_dropped)
        events->processEvents(QEventLoop::WaitForMoreEvents);
    // A job that has not ended is deleted unheard: its answer would come through this
    // thread's dispatcher, which nothing runs any more.
    return result;
}

void CredentialPrefetch::finish(const std::optional<CredentialStore::ReadResult> &result)
{
    {
        const QMutexLocker lock(&m_mutex);
        m_result = result.value_or(CredentialStore::ReadResult {});
    }
    emit finished();
}
