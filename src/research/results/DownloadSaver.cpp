#include "research/results/DownloadSaver.h"

#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QPromise>
#include <QStandardPaths>
#include <QThreadPool>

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

Outcome saveInto(
    const QString &folder, const QString &base, const QString &suffix, const QByteArray &bytes)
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
        const bool written = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        if (!written || file.error() != QFileDevice::NoError) {
            file.remove();
            return failureResult(Failure::WriteFailed);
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
    if (m_watcher)
        return false;
    auto promise = std::make_shared<QPromise<Outcome>>();
    m_watcher = new QFutureWatcher<Outcome>(this);
    connect(m_watcher, &QFutureWatcherBase::finished, this, &DownloadSaver::report);
    m_watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start(
        [promise, folder = m_folder, base = safeName(wanted, tr("keywords")), suffix, bytes] {
            promise->addResult(saveInto(folder, base, suffix, bytes));
            promise->finish();
        });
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
