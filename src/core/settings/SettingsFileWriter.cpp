/*
 * Each job passes its result through a promise to a watcher owned by the writer. The watcher's
 * signal or flush, whichever comes first, reports it, and m_running keeps it from being reported
 * twice.
 */
#include "core/settings/SettingsFileWriter.h"

#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace {

// One thread: writes to a file never overlap, also between stores. At exit its destructor
// lets the job under way end.
struct SettingsWorker : QThreadPool
{
    SettingsWorker() { setMaxThreadCount(1); }
};

QThreadPool &worker()
{
    static SettingsWorker pool;
    return pool;
}

} // namespace

SettingsFileWriter::~SettingsFileWriter() = default;

void SettingsFileWriter::start(std::function<bool()> job)
{
    // A QPromise cannot be copied, so the job shares it.
    auto promise = std::make_shared<QPromise<bool>>();
    auto *watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] { report(watcher); });
    watcher->setFuture(promise->future());
    m_running.append(watcher);
    promise->start();
    worker().start([promise, job = std::move(job)] {
        promise->addResult(job());
        promise->finish();
    });
}

void SettingsFileWriter::startUnheard(std::function<void()> job)
{
    worker().start(std::move(job));
}

void SettingsFileWriter::flush()
{
    // A slot on finished may start another job, as SettingsStore does, so the list is read afresh
    // each round.
    while (!m_running.isEmpty()) {
        QFutureWatcher<bool> *first = m_running.first();
        first->waitForFinished();
        report(first);
    }
}

void SettingsFileWriter::report(QFutureWatcher<bool> *watcher)
{
    // Removed before finished is emitted, so that a slot asking isBusy no longer counts this job.
    if (!m_running.removeOne(watcher))
        return; // already reported by flush
    const bool ok = watcher->future().resultCount() > 0 && watcher->result();
    watcher->disconnect(this);
    watcher->deleteLater();
    emit finished(ok);
}
