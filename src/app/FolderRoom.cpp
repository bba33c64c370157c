// Platform code: statvfs() where the system is POSIX (Linux, the BSDs, Android, iOS, macOS),
// Qt's QStorageInfo elsewhere. statvfs() costs a few microseconds; QStorageInfo reads the
// whole mount table first, a few hundred, which counts at start-up.
#include "app/FolderRoom.h"

#include <QtGlobal>

#include <limits>

#if defined(Q_OS_UNIX)
#include <QFile>

#include <sys/statvfs.h>
#else
#include <QStorageInfo>
#endif

std::optional<FolderRoom> FolderRoom::of(const QString &folder)
{
#if defined(Q_OS_UNIX)
    struct statvfs info
    { };
    if (statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return std::nullopt;
    FolderRoom room;
    room.readOnly = (info.f_flag & ST_RDONLY) != 0;
    room.bytesAvailable = qint64(info.f_bavail) * qint64(info.f_frsize);
    // A file system without a count of files (some network ones) reports none at all.
    room.filesAvailable
        = info.f_files == 0 ? std::numeric_limits<qint64>::max() : qint64(info.f_favail);
    return room;
#else
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    FolderRoom room;
    room.readOnly = storage.isReadOnly();
    room.bytesAvailable = storage.bytesAvailable();
    room.filesAvailable = std::numeric_limits<qint64>::max(); // not told
    return room;
#endif
}
