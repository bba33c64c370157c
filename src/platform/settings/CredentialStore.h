#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

namespace QKeychain {
class Job;
}

// Entries in the platform's credential store (QtKeychain, no insecure fallback) under one
// service name. Nothing here waits: every job is queued, runs from the event loop, one at a
// time and in order, and reports its end by a signal. Every job has a time limit: a locked
// keyring can keep a job waiting for a prompt forever, and "timed out" counts as
// "unavailable".
class CredentialStore : public QObject
{
    Q_OBJECT

public:
    enum class ReadStatus { Found, Missing, Unavailable };
    struct ReadResult
    {
        ReadStatus status = ReadStatus::Unavailable;
        QString text;
    };

    explicit CredentialStore(const QString &service, QObject *parent = nullptr);
    // Drops what is queued; a job under way ends on its own, unheard.
    ~CredentialStore() override;

    QString service() const { return m_service; }
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    std::chrono::milliseconds timeout() const { return m_timeout; }

    // False once a job failed or ran out of time; true again after any job succeeds.
    bool available() const { return m_available; }

    // Queued; reports through readFinished.
    void read(const QString &key);
    // Queued; no text deletes the entry. Reports through writeFinished.
    void write(const QString &key, const std::optional<QString> &text);

    // A job is under way or queued.
    bool isBusy() const { return m_running || !m_queue.isEmpty(); }

    // For the end of the run only (the application is about to quit): lets the queued writes
    // run to their end, each within its time limit, and drops the reads unanswered. False
    // when the store ends up unavailable.
    bool flush();

signals:
    void availableChanged(bool available);
    void readFinished(const QString &key, const CredentialStore::ReadResult &result);
    void writeFinished(const QString &key, bool ok);
    void idle(); // nothing is under way or queued any more

private:
    enum class Kind { Read, Write, Delete };
    struct PendingJob
    {
        Kind kind;
        QString key;
        QString text;
    };

    void startNext();
    void jobEnded(const QKeychain::Job *job);
    // Stops listening to the job under way and hands it over.
    PendingJob takeRunning();
    void report(const PendingJob &job, const ReadResult &result);
    void setAvailable(bool available);

    QString m_service;
    std::chrono::milliseconds m_timeout {3000};
    bool m_available = true;
    QList<PendingJob> m_queue;
    std::optional<PendingJob> m_running;
    QMetaObject::Connection m_runningConnection;
    QTimer m_timer;
};
