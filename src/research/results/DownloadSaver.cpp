#include "research/results/DownloadSaver.h"

#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QPromise>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

using Outcome = DownloadSaver::Outcome;

Outcome failureResult(DownloadSaver::Failure failure)
{
    return {{}, failure};
}

bool refusedInNames(QChar c)
{
    // Separators and what common file systems refuse; control characters too.
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    return c.unicode() < 0x20 || c.unicode() == 0x7F || refused.contains(c)
        || c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line
        || c.category() == QChar::Separator_Paragraph;
}

// The pieces of one file on their way from the thread that makes them to the one that writes
// them. Once the writer has given up, pieces are refused and those waiting let go of.
class PieceQueue
{
public:
    bool put(QByteArray piece)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (m_refused)
                return false;
            m_pieces.push_back(std::move(piece));
        }
        m_arrived.notify_one();
        return true;
    }

    // No more pieces come.
    void close()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_closed = true;
        }
        m_arrived.notify_one();
    }

    // The next piece, waiting for it; nothing once the queue is closed and empty.
    std::optional<QByteArray> take()
    {
        std::unique_lock lock(m_mutex);
        m_arrived.wait(lock, [this] { return !m_pieces.empty() || m_closed; });
        if (m_pieces.empty())
            return std::nullopt;
        QByteArray piece = std::move(m_pieces.front());
        m_pieces.pop_front();
        return piece;
    }

    void refuse()
    {
        std::deque<QByteArray> dropped;
        const std::lock_guard lock(m_mutex);
        m_refused = true;
        dropped.swap(m_pieces);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<QByteArray> m_pieces;
    bool m_closed = false;
    bool m_refused = false;
};

// Writes every piece into a new file under `path`, which is already taken (empty) by this
// save: the pieces go into a file beside it that replaces it when complete.
std::optional<DownloadSaver::Failure> writeInto(const QString &path, PieceQueue &pieces)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return DownloadSaver::Failure::FolderNotWritable;
    while (const std::optional<QByteArray> piece = pieces.take()) {
        if (file.write(*piece) != piece->size())
            return DownloadSaver::Failure::WriteFailed; // the file beside it goes with `file`
    }
    if (!file.commit())
        return DownloadSaver::Failure::WriteFailed;
    return std::nullopt;
}

Outcome saveInto(
    const QString &folder, const QString &base, const QString &suffix, PieceQueue &pieces)
{
    using Failure = DownloadSaver::Failure;
    if (folder.isEmpty())
        return failureResult(Failure::NoFolder);
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return failureResult(Failure::FolderNotWritable);
    for (int attempt = 1; attempt <= 999; ++attempt) {
        const QString name = attempt == 1
            ? base + suffix
            : QStringLiteral("%1 (%2)%3").arg(base).arg(attempt).arg(suffix);
        QFile file(dir.filePath(name));
        // NewOnly fails when the name is taken, also when another program took it just now.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists())
                continue;
            return failureResult(Failure::FolderNotWritable);
        }
        file.close();
        if (const std::optional<Failure> failure = writeInto(file.fileName(), pieces)) {
            file.remove();
            return failureResult(*failure);
        }
        return {file.fileName(), std::nullopt};
    }
    return failureResult(Failure::FolderNotWritable);
}

} // namespace

DownloadSaver::DownloadSaver(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
                                : folder)
{ }

// A save under way runs to its end, unheard.
DownloadSaver::~DownloadSaver() = default;

QString DownloadSaver::safeName(const QString &wanted, const QString &fallback)
{
    QString name;
    name.reserve(wanted.size());
    bool spaceBefore = false;
    for (const QChar c : wanted) {
        const bool space = c.isSpace() || refusedInNames(c);
        if (space) {
            spaceBefore = !name.isEmpty();
            continue;
        }
        if (spaceBefore)
            name += u' ';
        spaceBefore = false;
        name += c;
    }
    // No hidden file, and none that a file system reads as "." or "..".
    while (name.startsWith(u'.') || name.startsWith(u' '))
        name.remove(0, 1);
    if (name.size() > maxLength) {
        qsizetype cut = maxLength;
        if (name[cut - 1].isHighSurrogate())
            --cut;
        name.truncate(cut);
    }
    // Windows-style systems drop trailing dots and spaces.
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    return name.isEmpty() ? fallback : name;
}

bool DownloadSaver::save(const QString &wanted, const QString &suffix, const QByteArray &bytes)
{
    return save(wanted, suffix, [&bytes](const Put &put) { put(bytes); });
}

bool DownloadSaver::save(const QString &wanted, const QString &suffix,
    const std::function<void(const Put &put)> &produce)
{
    if (m_watcher)
        return false;
    auto promise = std::make_shared<QPromise<Outcome>>();
    auto pieces = std::make_shared<PieceQueue>();
    m_watcher = new QFutureWatcher<Outcome>(this);
    connect(m_watcher, &QFutureWatcherBase::finished, this, &DownloadSaver::report);
    m_watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start(
        [promise, pieces, folder = m_folder, base = safeName(wanted, tr("keywords")), suffix] {
            Outcome outcome = saveInto(folder, base, suffix, *pieces);
            pieces->refuse(); // what was not written is let go of here
            promise->addResult(std::move(outcome));
            promise->finish();
        });
    produce([&pieces](QByteArray piece) { return pieces->put(std::move(piece)); });
    pieces->close();
    return true;
}

void DownloadSaver::report()
{
    QFutureWatcher<Outcome> *watcher = m_watcher;
    m_watcher = nullptr;
    const Outcome outcome = watcher->future().resultCount() > 0
        ? watcher->result()
        : failureResult(Failure::WriteFailed);
    watcher->deleteLater();
    if (outcome.failure)
        emit failed(*outcome.failure);
    else
        emit saved(outcome.path);
}
