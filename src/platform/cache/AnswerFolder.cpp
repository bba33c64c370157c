/*
 * Keeps answers as files in a folder per user, under a size cap. Keys are checked before they
 * become file names; keep() makes the folder usable, writes the file and trims, while find() reads
 * one back with its modification time. Nothing is held in memory between calls, so sizes and ages
 * come from the disk each time.
 */
#include "platform/cache/AnswerFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

const QString suffix = QStringLiteral(".answer");

QFileInfoList answerFiles(const QString &folder)
{
    // QSaveFile's temporary names do not end in the suffix, so unfinished writes are neither
    // counted nor trimmed.
    return QDir(folder).entryInfoList(
        {QStringLiteral("*") + suffix}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
}

} // namespace

AnswerFolder::AnswerFolder(const QString &root, const QString &user, qint64 capBytes)
    : m_root(root)
    , m_path(QDir(root).filePath(folderName(user)))
    , m_capBytes(capBytes)
{ }

bool AnswerFolder::isValidKey(const QString &key)
{
    if (key.isEmpty() || key.size() > 64)
        return false;
    // Without slashes or dots a key cannot lead to a path outside the user's folder.
    return std::all_of(key.begin(), key.end(),
        [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'; });
}

QString AnswerFolder::folderName(const QString &user)
{
    // Half of the 64 hex digits, enough to tell users apart in a shorter name.
    return QString::fromLatin1(
        QCryptographicHash::hash(user.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

QString AnswerFolder::fileOf(const QString &key) const
{
    return QDir(m_path).filePath(key + suffix);
}

bool AnswerFolder::ensureUsable()
{
    const QFileInfo info(m_path);
    if (info.exists()
        && (!info.isDir() || info.isSymLink() || !info.isReadable() || !info.isWritable()
            || !info.isExecutable())) {
        // The time in milliseconds keeps this name apart from those of folders set aside earlier.
        const QString aside = m_path + QStringLiteral(".damaged-")
            + QString::number(QDateTime::currentMSecsSinceEpoch());
        if (!QFile::rename(m_path, aside))
            return false;
    }
    return QDir().mkpath(m_path);
}

bool AnswerFolder::keep(const QString &key, const QByteArray &body)
{
    if (!isValidKey(key) || body.size() > m_capBytes || !ensureUsable())
        return false;
    // The body goes to a temporary file that commit() renames into place, so a failed write leaves
    // the earlier answer as it was.
    QSaveFile file(fileOf(key));
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit())
        return false;
    trimToCap();
    return true;
}

std::optional<KeptAnswer> AnswerFolder::find(const QString &key)
{
    if (!isValidKey(key))
        return std::nullopt;
    const QFileInfo info(m_path);
    if (info.exists() && !info.isDir()) {
        ensureUsable(); // set aside now rather than at the next write
        return std::nullopt;
    }
    QFile file(fileOf(key));
    const QFileInfo fileInfo(file);
    // A file above the cap, as after the cap was lowered, counts as not kept and is never read
    // into memory.
    if (!fileInfo.isFile() || fileInfo.size() > m_capBytes)
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        file.remove(); // unreadable: of no use to anyone
        return std::nullopt;
    }
    KeptAnswer kept {file.readAll(), fileInfo.lastModified()};
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return kept;
}

void AnswerFolder::drop(const QString &key)
{
    if (isValidKey(key))
        QFile::remove(fileOf(key));
}

qint64 AnswerFolder::size() const
{
    qint64 total = 0;
    for (const QFileInfo &info : answerFiles(m_path))
        total += info.size();
    return total;
}

void AnswerFolder::clear()
{
    // Half-written files of an earlier run go too.
    QDir(m_path).removeRecursively();
}

void AnswerFolder::trimToCap()
{
    QFileInfoList files = answerFiles(m_path);
    qint64 total = 0;
    for (const QFileInfo &info : files)
        total += info.size();
    if (total <= m_capBytes)
        return;
    // Oldest first: with a cap of 100 and files of 40, 50 and 30, removing the 40 leaves 80 and
    // the loop stops.
    std::sort(files.begin(), files.end(),
        [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() < b.lastModified(); });
    for (const QFileInfo &oldest : std::as_const(files)) {
        if (total <= m_capBytes)
            break;
        // A file that could not be removed still counts, so the next oldest goes too.
        if (QFile::remove(oldest.filePath()))
            total -= oldest.size();
    }
}
