#include "app/DriverShaderCache.h"

#include "app/FolderRoom.h"

#include <QDir>
#include <QFileInfo>

QString DriverShaderCache::folder()
{
    // The order the driver looks in; the older name of its own variable still counts.
    for (const char *own : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR"}) {
        if (const QString chosen = qEnvironmentVariable(own); !chosen.isEmpty())
            return chosen;
    }
    QString cacheHome = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cacheHome.isEmpty())
        cacheHome = QDir::homePath() + QStringLiteral("/.cache");
    return cacheHome + QStringLiteral("/mesa_shader_cache");
}

bool DriverShaderCache::canTake(const QString &folder)
{
    QString existing = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo::exists(existing)) {
        const QString above = QFileInfo(existing).path();
        if (above == existing)
            return false;
        existing = above;
    }
    const QFileInfo info(existing);
    if (!info.isDir() || !info.isWritable())
        return false;
    const std::optional<FolderRoom> room = FolderRoom::of(existing);
    // Where the system cannot tell, the cache is left on, as the driver would have it.
    if (!room)
        return true;
    return !room->readOnly && room->bytesAvailable >= neededBytes
        && room->filesAvailable >= neededFiles;
}

bool DriverShaderCache::turnOffWhereItCannotBeWritten()
{
    // Mesa draws on Linux and the BSDs; elsewhere the switch means nothing and is not looked
    // for.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    if (qEnvironmentVariableIsSet(disableVariable)
        || qEnvironmentVariableIsSet("MESA_GLSL_CACHE_DISABLE"))
        return false;
    if (canTake(folder()))
        return false;
    qputenv(disableVariable, "true");
    return true;
#else
    return false;
#endif
}
