/*
 * Keeps one user's answers as files in a folder of their own and replaces that folder when it
 * cannot be used. A write first makes the folder usable and lets go of what was set aside long
 * ago, then replaces the file and trims to the cap. A lookup checks for links before it opens
 * anything, and takes the file's modification time as the time of keeping. Folders set aside lie
 * beside the user's folder and count towards the same cap. There is no lock, so calls for one user
 * must not overlap.
 */
#include "core/cache/AnswerFolder.h"

#include "core/cache/FolderTree.h"
#include "core/files/WholeFileWrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString suffix = QStringLiteral(".answer");
// asideEntries finds set-aside folders by this infix and setAsideAt reads the time after it, so
// both depend on the name ensureUsable builds.
const QString asideInfix = QStringLiteral(".damaged-");
// A folder set aside is never read again; it stays a day for anyone looking into what went
// wrong.
constexpr qint64 asideLifeMs = 24 * 60 * 60 * 1000;

// Something on the disk that may be let go of to make room.
struct Entry
{
    QString path;
    qint64 bytes = 0;
    QDateTime keptAt;
};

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
    // With no dot or slash in a key, the path made from it cannot leave the user's folder.
    return std::all_of(key.begin(), key.end(),
        [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'; });
}

QString AnswerFolder::folderName(const QString &user)
{
    // SHA-256 gives 64 hex digits, of which the first 32 are used. Changing this would leave the
    // folders already on the disk unfound.
    return QString::fromLatin1(
        QCryptographicHash::hash(user.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

QString AnswerFolder::fileOf(const QString &key) const
{
    return QDir(m_path).filePath(key + suffix);
}

bool AnswerFolder::ensureUsable()
{
    if (!FolderTree::makePrivate(m_root))
        return false;
    const QFileInfo info(m_path);
    if (FolderTree::isLink(m_path)) {
        // Whatever it points to is none of the app's business: only the link goes.
        if (!QFile::remove(m_path))
            return false;
    } else if (info.exists()
        && (!info.isDir() || !info.isReadable() || !info.isWritable() || !info.isExecutable())) {
        const QString aside
            = m_path + asideInfix + QString::number(QDateTime::currentMSecsSinceEpoch());
        if (!QFile::rename(m_path, aside))
            return false;
    }
    return FolderTree::makePrivate(m_path);
}

bool AnswerFolder::keep(const QString &key, const QByteArray &body)
{
    // A body larger than the whole cap is refused before the disk is touched; otherwise trimToCap
    // would let go of every answer and of this one too.
    if (!isValidKey(key) || body.size() > m_capBytes || !ensureUsable())
        return false;
    // Done before the write, so that the room these folders took is free for it.
    letGoOfOldAside();
    const WholeFileWrite write {.path = fileOf(key),
        .permissions = FolderTree::privateFile,
        .atLink = WholeFileWrite::AtLink::Replace};
    if (!write.run(body))
        return false;
    trimToCap();
    return true;
}

std::optional<KeptAnswer> AnswerFolder::find(const QString &key)
{
    if (!isValidKey(key))
        return std::nullopt;
    const QFileInfo info(m_path);
    // A folder that is merely missing passes this test; its file is then not found below, so a
    // lookup does not create the folder.
    if (FolderTree::isLink(m_path) || (info.exists() && !info.isDir())) {
        ensureUsable(); // put right now rather than at the next write
        return std::nullopt;
    }
    const QString path = fileOf(key);
    if (FolderTree::isLink(path)) {
        QFile::remove(path); // never read through: the next answer takes its place
        return std::nullopt;
    }
    QFile file(path);
    const QFileInfo fileInfo(file);
    // A file can exceed the cap when it was kept under a larger one. It is not read into memory,
    // and stays until a later trim.
    if (!fileInfo.isFile() || fileInfo.size() > m_capBytes)
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        file.remove(); // unreadable: of no use to anyone
        return std::nullopt;
    }
    KeptAnswer kept {file.readAll(), fileInfo.lastModified()};
    // readAll returns whatever it got before a failure, so only the error state tells a body cut
    // short from a whole one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return kept;
}

void AnswerFolder::drop(const QString &key)
{
    // Without the folder check, a link in the folder's place would be followed and a file
    // elsewhere deleted.
    if (isValidKey(key) && FolderTree::isRealFolder(m_path))
        QFile::remove(fileOf(key));
}

qint64 AnswerFolder::size() const
{
    // A folder that is missing or is a link counts as 0 bytes.
    qint64 total = FolderTree::regularFileBytes(m_path);
    for (const QFileInfo &aside : asideEntries())
        total += FolderTree::regularFileBytes(aside.filePath());
    return total;
}

void AnswerFolder::clear()
{
    // Half-written files of an earlier run go too.
    FolderTree::remove(m_path);
    for (const QFileInfo &aside : asideEntries())
        FolderTree::remove(aside.filePath());
}

QFileInfoList AnswerFolder::asideEntries() const
{
    if (!FolderTree::isRealFolder(m_root))
        return {};
    // The folder's name is all hex digits, so nothing in it acts as a wildcard and only this
    // user's entries match.
    return QDir(m_root).entryInfoList({QFileInfo(m_path).fileName() + asideInfix + u'*'},
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

qint64 AnswerFolder::setAsideAt(const QFileInfo &aside)
{
    bool ok = false;
    // "ab.damaged-1700" gives 1700. A name without a number after the infix gives 0, the year
    // 1970, so it counts as long expired and is trimmed first.
    const qint64 ms = aside.fileName().section(asideInfix, -1).toLongLong(&ok);
    return ok ? ms : 0;
}

void AnswerFolder::letGoOfOldAside()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const QFileInfo &aside : asideEntries()) {
        // One from the future is as old as the clock was wrong.
        if (std::abs(now - setAsideAt(aside)) > asideLifeMs)
            FolderTree::remove(aside.filePath());
    }
}

void AnswerFolder::trimToCap()
{
    QList<Entry> aside;
    for (const QFileInfo &info : asideEntries()) {
        aside.append({info.filePath(), FolderTree::regularFileBytes(info.filePath()),
            QDateTime::fromMSecsSinceEpoch(setAsideAt(info))});
    }
    QList<Entry> files;
    for (const QFileInfo &info :
        QDir(m_path).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        files.append({info.filePath(), info.size(), info.lastModified()});
    qint64 total = 0;
    for (const QList<Entry> *entries : {&aside, &files}) {
        for (const Entry &entry : *entries)
            total += entry.bytes;
    }
    if (total <= m_capBytes)
        return;
    const auto oldestFirst = [](const Entry &a, const Entry &b) { return a.keptAt < b.keptAt; };
    std::sort(aside.begin(), aside.end(), oldestFirst);
    std::sort(files.begin(), files.end(), oldestFirst);
    // What was set aside is never read again: it goes before any answer.
    for (const QList<Entry> *entries : {&aside, &files}) {
        // With a cap of 100, 30 bytes set aside and answers of 50, 40 and 20 from oldest to
        // newest, the total is 140. Removing the 30 leaves 110, removing the 50 leaves 60, and the
        // two newest answers stay.
        for (const Entry &entry : *entries) {
            if (total <= m_capBytes)
                return;
            // What cannot be removed still counts, so the loop goes on to the next entry to make
            // the room.
            if (FolderTree::remove(entry.path))
                total -= entry.bytes;
        }
    }
}
