#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace QKeychain {
class Job;
}

// Entries in the platform's credential store (QtKeychain, no insecure fallback) under one
// service name. Every job has a time limit: a locked keyring can keep a job waiting for a
// prompt forever, and "timed out" counts as "unavailable". Writes run one at a time, in order.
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

    QString service() const { return m_service; }
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // False once a job failed or ran out of time; true again after any job succeeds.
    bool available() const { return m_available; }

    // Waits for the answer, at most the time limit.
    ReadResult read(const QString &key);

    // Queued; no text deletes the entry. Each write reports its end through writeFinished.
    void write(const QString &key, const std::optional<QString> &text);

    // Waits until every queued write has ended, or the one running is past its time limit.
    // True when nothing is left to write.
    bool waitForWrites();

signals:
    void availableChanged(bool available);
    void writeFinished(const QString &key, bool ok);
    void jobEnded(); // wakes the local wait loops

private:
    struct PendingWrite
    {
        QString key;
        std::optional<QString> text;
    };

    void startNextWrite();
    void endWrite(const QKeychain::Job &job);
    void setAvailable(bool available);
    void waitUntil(const std::function<bool()> &done, const QDeadlineTimer &deadline);
    QDeadlineTimer newDeadline() const { return QDeadlineTimer(m_timeout); }

    QString m_service;
    std::chrono::milliseconds m_timeout {3000};
    bool m_available = true;
    QList<PendingWrite> m_queue;
    bool m_writing = false;
    int m_writeSerial = 0;
    QDeadlineTimer m_writeDeadline;
    QTimer m_writeTimer;
};
