#pragma once

#include "core/cache/KeptAnswer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <optional>

// The answers of the services as they last arrived, kept on the device so that a screen can
// show what it last had while the service cannot be reached. One set per user; a body is kept
// only once it has decoded into an answer, and it is read back through the same decoder.
// Never a password and never an address: only answer bodies are given to it.
//
// The file work runs on a thread of its own, one job at a time in the order asked, so a
// lookup sees every body kept before it; results are reported on this object's thread.
class AnswerStore : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 defaultCapBytes = 20 * 1024 * 1024;

    // folder holds the users' sets; an empty folder keeps nothing.
    explicit AnswerStore(const QString &folder, QObject *parent = nullptr);
    // Lets the file work under way end: what was handed over is kept.
    ~AnswerStore() override;

    void setCapBytes(qint64 bytes) { m_capBytes = bytes; }
    QString folder() const { return m_folder; }
    // Where a user's set lies.
    QString userFolder(const QString &user) const;

    // Keys name what is kept: lower-case letters, digits and "-" ("keywords-10"). Handed over
    // with std::move, the body is released by the store's thread once it is written.
    void keep(const QString &user, const QString &key, QByteArray body);
    // Calls found with the kept answer, or none, unless receiver is gone by then.
    void find(const QString &user, const QString &key, QObject *receiver,
        std::function<void(const std::optional<KeptAnswer> &)> found);
    // A kept body that no longer decodes.
    void drop(const QString &user, const QString &key);
    // How many bytes are kept for the user.
    void measure(const QString &user, QObject *receiver, std::function<void(qint64)> measured);
    void clear(const QString &user);

    // Waits for the file work asked for so far (the end of a run, tests).
    void waitForIdle();

signals:
    // Something was kept or let go of for this user.
    void changed(const QString &user);

private:
    template<typename Result>
    void run(QObject *receiver, std::function<Result()> job, std::function<void(Result)> report);
    void runUnheard(const QString &user, std::function<void(class AnswerFolder &)> job);

    QString m_folder;
    qint64 m_capBytes = defaultCapBytes;
    QThreadPool m_worker;
};
