#include "core/cache/AnswerStore.h"

#include "core/cache/AnswerFolder.h"

#include <QDir>
#include <QMetaObject>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Bodies from this size up are what makes the allocator hold on to memory after they are freed.
constexpr qsizetype largeBodyBytes = 256 * 1024;

// glibc only: a large body freed on the store's thread leaves the pages of that thread's own
// heap (and of a heap grown past its trim threshold) resident; giving them back keeps a
// results screen of thousands of rows from growing the app by the body's size again. Other C
// libraries return such blocks by themselves.
void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

AnswerStore::AnswerStore(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{
    // One thread: the jobs of one user never overlap, and run in the order asked.
    m_worker.setMaxThreadCount(1);
    m_worker.setExpiryTimeout(-1);
}

AnswerStore::~AnswerStore()
{
    m_worker.waitForDone();
}

QString AnswerStore::userFolder(const QString &user) const
{
    return QDir(m_folder).filePath(AnswerFolder::folderName(user));
}

template<typename Result>
void AnswerStore::run(
    QObject *receiver, std::function<Result()> job, std::function<void(Result)> report)
{
    // This store outlives its jobs (its destructor waits for them), so the report can be
    // posted to it; the receiver may be gone by the time it arrives.
    m_worker.start([this, guard = QPointer<QObject>(receiver), job = std::move(job),
                       report = std::move(report)] {
        Result result = job();
        QMetaObject::invokeMethod(
            this,
            [guard, report, result = std::move(result)] {
                if (guard)
                    report(result);
            },
            Qt::QueuedConnection);
    });
}

void AnswerStore::runUnheard(const QString &user, std::function<void(AnswerFolder &)> job)
{
    if (m_folder.isEmpty() || user.isEmpty())
        return;
    run<bool>(
        this,
        [folder = AnswerFolder(m_folder, user, m_capBytes), job = std::move(job)]() mutable {
            job(folder);
            return true;
        },
        [this, user](bool) { emit changed(user); });
}

void AnswerStore::keep(const QString &user, const QString &key, QByteArray body)
{
    runUnheard(user, [key, body = std::move(body)](AnswerFolder &folder) mutable {
        folder.keep(key, body);
        const bool large = body.size() >= largeBodyBytes;
        body = QByteArray(); // the last reference when it was handed over with std::move
        if (large)
            releaseFreedMemory();
    });
}

void AnswerStore::find(const QString &user, const QString &key, QObject *receiver,
    std::function<void(const std::optional<KeptAnswer> &)> found)
{
    if (m_folder.isEmpty() || user.isEmpty()) {
        QMetaObject::invokeMethod(
            receiver, [found] { found(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    run<std::optional<KeptAnswer>>(
        receiver,
        [folder = AnswerFolder(m_folder, user, m_capBytes), key]() mutable {
            return folder.find(key);
        },
        [found](const std::optional<KeptAnswer> &kept) { found(kept); });
}

void AnswerStore::drop(const QString &user, const QString &key)
{
    runUnheard(user, [key](AnswerFolder &folder) { folder.drop(key); });
}

void AnswerStore::measure(
    const QString &user, QObject *receiver, std::function<void(qint64)> measured)
{
    if (m_folder.isEmpty() || user.isEmpty()) {
        QMetaObject::invokeMethod(
            receiver, [measured] { measured(0); }, Qt::QueuedConnection);
        return;
    }
    run<qint64>(
        receiver, [folder = AnswerFolder(m_folder, user, m_capBytes)] { return folder.size(); },
        std::move(measured));
}

void AnswerStore::clear(const QString &user)
{
    runUnheard(user, [](AnswerFolder &folder) { folder.clear(); });
}

void AnswerStore::waitForIdle()
{
    m_worker.waitForDone();
}
