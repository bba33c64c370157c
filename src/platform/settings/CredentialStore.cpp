#include "platform/settings/CredentialStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <qt6keychain/keychain.h>

#include <utility>

// Off unless asked for ("orvane.credentials.warning=true" in QT_LOGGING_RULES). It says that
// the store could not be used and how, never what was read or written.
Q_LOGGING_CATEGORY(lcCredentials, "orvane.credentials", QtCriticalMsg)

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
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // The job may still end, well or not; from now on nobody listens to it.
        const PendingJob job = takeRunning();
        qCWarning(lcCredentials) << "credential store job timed out";
        setAvailable(false);
        report(job, ReadResult {});
    });
}

CredentialStore::~CredentialStore()
{
    disconnect(m_runningConnection);
}

void CredentialStore::read(const QString &key)
{
    m_queue.append({Kind::Read, key, {}});
    startNext();
}

void CredentialStore::write(const QString &key, const std::optional<QString> &text)
{
    m_queue.append({text ? Kind::Write : Kind::Delete, key, text.value_or(QString())});
    startNext();
}

void CredentialStore::startNext()
{
    if (m_running || m_queue.isEmpty())
        return;
    m_running = m_queue.takeFirst();
    QKeychain::Job *job = nullptr;
    switch (m_running->kind) {
    case Kind::Read:
        job = newJob<QKeychain::ReadPasswordJob>(m_service, m_running->key);
        break;
    case Kind::Write: {
        auto *writeJob = newJob<QKeychain::WritePasswordJob>(m_service, m_running->key);
        writeJob->setTextData(m_running->text);
        job = writeJob;
        break;
    }
    case Kind::Delete:
        job = newJob<QKeychain::DeletePasswordJob>(m_service, m_running->key);
        break;
    }
    m_runningConnection = connect(job, &QKeychain::Job::finished, this, &CredentialStore::jobEnded);
    m_timer.start(m_timeout);
    job->start(); // runs from the event loop
}

void CredentialStore::jobEnded(const QKeychain::Job *job)
{
    const PendingJob ended = takeRunning();
    ReadResult result;
    switch (job->error()) {
    case QKeychain::NoError:
        result.status = ReadStatus::Found;
        if (const auto *read = qobject_cast<const QKeychain::ReadPasswordJob *>(job))
            result.text = read->textData();
        break;
    case QKeychain::EntryNotFound:
        result.status = ReadStatus::Missing;
        break;
    default:
        qCWarning(lcCredentials) << "credential store unavailable, error" << int(job->error());
        break;
    }
    setAvailable(result.status != ReadStatus::Unavailable);
    report(ended, result);
}

CredentialStore::PendingJob CredentialStore::takeRunning()
{
    m_timer.stop();
    disconnect(m_runningConnection);
    return *std::exchange(m_running, std::nullopt);
}

void CredentialStore::report(const PendingJob &job, const ReadResult &result)
{
    // Listeners may queue further jobs; start the next one only after they have.
    if (job.kind == Kind::Read)
        emit readFinished(job.key, result);
    else
        emit writeFinished(job.key,
            result.status == ReadStatus::Found
                || (job.kind == Kind::Delete && result.status == ReadStatus::Missing));
    startNext();
    if (!isBusy())
        emit idle();
}

bool CredentialStore::flush()
{
    // Nobody waits for an answer any more: reads are dropped, only writes run to their end.
    m_queue.removeIf([](const PendingJob &job) { return job.kind == Kind::Read; });
    if (m_running && m_running->kind == Kind::Read) {
        takeRunning();
        startNext();
    }
    // The jobs answer through the event loop, which needs the application object; without it
    // there is nothing to wait with. Event by event rather than in a local QEventLoop: a
    // further QCoreApplication::exit() while the app quits would end that loop at once. Each
    // job ends within its time limit, so the wait does too.
    if (QCoreApplication::instance()) {
        while (isBusy())
            QCoreApplication::processEvents(
                QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
    return !isBusy() && m_available;
}

void CredentialStore::setAvailable(bool available)
{
    if (m_available == available)
        return;
    m_available = available;
    emit availableChanged(available);
}
