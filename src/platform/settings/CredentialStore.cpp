#include "platform/settings/CredentialStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {

template<typename JobType>
JobType *newJob(const QString &service, const QString &key)
{
    auto *job = new JobType(service); // deletes itself once finished, however late
    job->setKey(key);
    job->setInsecureFallback(false);
    return job;
}

} // namespace

CredentialStore::CredentialStore(const QString &service, QObject *parent)
    : QObject(parent)
    , m_service(service)
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_writeTimer, &QTimer::timeout, this, [this] {
        // The job keeps running and may still end well; until then the store is unusable.
        setAvailable(false);
        emit jobEnded();
    });
}

CredentialStore::ReadResult CredentialStore::read(const QString &key)
{
    // Shared with the job's handler, which may run after this wait has given up.
    auto result = std::make_shared<std::optional<ReadResult>>();
    auto *job = newJob<QKeychain::ReadPasswordJob>(m_service, key);
    connect(job, &QKeychain::Job::finished, this, [this, result, job] {
        switch (job->error()) {
        case QKeychain::NoError:
            *result = ReadResult {ReadStatus::Found, job->textData()};
            break;
        case QKeychain::EntryNotFound:
            *result = ReadResult {ReadStatus::Missing, {}};
            break;
        default:
            *result = ReadResult {ReadStatus::Unavailable, {}};
        }
        emit jobEnded();
    });
    job->start();
    waitUntil([result] { return result->has_value(); }, newDeadline());
    const ReadResult answer = result->value_or(ReadResult {});
    setAvailable(answer.status != ReadStatus::Unavailable);
    return answer; // an answer after the time limit is dropped
}

void CredentialStore::write(const QString &key, const std::optional<QString> &text)
{
    m_queue.append({key, text});
    if (!m_writing)
        startNextWrite();
}

bool CredentialStore::waitForWrites()
{
    // Each write has its own time limit; the next one starts when the one before ends.
    while (m_writing && !m_writeDeadline.hasExpired()) {
        const int running = m_writeSerial;
        waitUntil(
            [this, running] { return !m_writing || m_writeSerial != running; }, m_writeDeadline);
    }
    if (m_writing)
        setAvailable(false); // out of time, even if its timer has not fired yet
    return !m_writing && m_queue.isEmpty();
}

void CredentialStore::startNextWrite()
{
    if (m_queue.isEmpty())
        return;
    const PendingWrite next = m_queue.takeFirst();
    QKeychain::Job *job = nullptr;
    if (next.text) {
        auto *writeJob = newJob<QKeychain::WritePasswordJob>(m_service, next.key);
        writeJob->setTextData(*next.text);
        job = writeJob;
    } else {
        job = newJob<QKeychain::DeletePasswordJob>(m_service, next.key);
    }
    connect(job, &QKeychain::Job::finished, this, [this, job] { endWrite(*job); });
    m_writing = true;
    ++m_writeSerial;
    m_writeDeadline = newDeadline();
    m_writeTimer.start(m_timeout);
    job->start();
}

void CredentialStore::endWrite(const QKeychain::Job &job)
{
    const bool deleted = qobject_cast<const QKeychain::DeletePasswordJob *>(&job);
    const bool ok
        = job.error() == QKeychain::NoError || (deleted && job.error() == QKeychain::EntryNotFound);
    m_writing = false;
    m_writeTimer.stop();
    setAvailable(ok);
    emit writeFinished(job.key(), ok);
    emit jobEnded();
    startNextWrite();
}

void CredentialStore::setAvailable(bool available)
{
    if (m_available == available)
        return;
    m_available = available;
    emit availableChanged(available);
}

void CredentialStore::waitUntil(const std::function<bool()> &done, const QDeadlineTimer &deadline)
{
    // A local loop needs the application object; without it there is nothing to wait with.
    if (!QCoreApplication::instance())
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &CredentialStore::jobEnded, &loop, &QEventLoop::quit);
    while (!done() && !deadline.hasExpired()) {
        if (!deadline.isForever())
            timer.start(
                std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration()));
        if (loop.exec() != 0)
            return; // the loop could not run (application shutting down)
    }
}
