/*
 * Measures, removes and makes folders, treating a link as an entry in its own right. Measuring and
 * removing go down the tree and test for a link before asking for a folder, because isDir looks
 * through links. Making goes up to the nearest existing folder and creates the missing ones on the
 * way back.
 */
#include "core/cache/FolderTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QFileInfoList entriesOf(const QString &folder)
{
    // System also lists links whose target is gone.
    return QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool isLinkEntry(const QFileInfo &info)
{
    // Qt does not report a Windows junction as a symbolic link, so it needs its own test.
    return info.isSymLink() || info.isJunction();
}

constexpr QFileDevice::Permissions notTheOwners = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
    | QFileDevice::ExeOther;

} // namespace

namespace FolderTree {

bool isLink(const QString &path)
{
    return isLinkEntry(QFileInfo(path));
}

bool isRealFolder(const QString &path)
{
    const QFileInfo info(path);
    return !isLinkEntry(info) && info.isDir();
}

qint64 regularFileBytes(const QString &path)
{
    const QFileInfo info(path);
    if (isLinkEntry(info))
        return 0;
    if (info.isFile())
        return info.size();
    if (!info.isDir())
        return 0;
    qint64 total = 0;
    for (const QFileInfo &entry : entriesOf(path))
        total += regularFileBytes(entry.filePath());
    return total;
}

bool remove(const QString &path)
{
    const QFileInfo info(path);
    // An entry already gone counts as removed. The link is tested separately because exists is
    // false for a link whose target is missing.
    if (isLinkEntry(info) || !info.isDir())
        return QFile::remove(path) || (!isLinkEntry(QFileInfo(path)) && !QFileInfo::exists(path));
    // Without these rights the owner could neither list the folder nor delete what it holds.
    if ((info.permissions() & privateFolder) != privateFolder)
        QFile::setPermissions(path, privateFolder);
    // Failures here need no handling of their own: rmdir refuses a folder that is not empty, so
    // the result below reports them.
    for (const QFileInfo &entry : entriesOf(path))
        remove(entry.filePath());
    return QDir().rmdir(path);
}

bool makePrivate(const QString &path)
{
    const QFileInfo info(path);
    if (isLinkEntry(info))
        return info.isDir(); // the user's choice: what it points to stays as it is
    if (info.isDir()) {
        // A folder with mode 0755 is narrowed to 0700.
        if (info.permissions() & notTheOwners)
            return QFile::setPermissions(path, privateFolder);
        return true;
    }
    if (info.exists())
        return false;
    const QString parent = info.absolutePath();
    // The top of the file system is its own parent, which ends the recursion.
    if (parent == info.absoluteFilePath())
        return false;
    // A folder above that is there already stays as it is.
    if (!QFileInfo(parent).isDir() && !makePrivate(parent))
        return false;
    // Another thread may have made it meanwhile.
    return QDir(parent).mkdir(info.fileName(), privateFolder) || isRealFolder(path);
}

} // namespace FolderTree
