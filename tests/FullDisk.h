#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#endif
#if defined(Q_OS_LINUX)
#include <sys/mount.h>
#endif

// A folder on a disk that is full, for the writes that must leave a file as it was when they
// fail. As a FileSystem, where the test may mount (root, as on the development machine), the
// folder is a small file system of its own that fill() fills. As a FileSizeLimit, or where
// mounting is refused, fill() sets the process's file size limit instead: a write past it
// fails part way with EFBIG, through the same system calls and the same code as a write to a
// full disk. Either way the failure is real, and nothing is skipped.
class FullDisk
{
public:
    enum class Kind { FileSystem, FileSizeLimit };

    explicit FullDisk(const QString &folder, Kind kind = Kind::FileSystem)
        : m_folder(folder)
    {
#if defined(Q_OS_LINUX)
        if (kind == Kind::FileSystem)
            m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                            "size=64k,mode=0700")
                == 0;
#endif
        if (kind == Kind::FileSystem && !m_mounted)
            qInfo("No file system may be mounted here: a file size limit stands in for it");
#if defined(Q_OS_UNIX)
        // A write past the limit then fails instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
#endif
    }

    ~FullDisk()
    {
        free();
#if defined(Q_OS_LINUX)
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
#endif
    }

    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // Fills the disk but for roomBytes (whole pages of a file system), or lets no file grow
    // past them.
    void fill(qint64 roomBytes = 0)
    {
        if (!m_mounted) {
#if defined(Q_OS_UNIX)
            rlimit limit = m_limit;
            limit.rlim_cur = rlim_t(roomBytes);
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
#else
            QFAIL("no way to make the disk full here");
#endif
            return;
        }
        QFile filler(fillerPath());
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) { }
        filler.close();
        if (roomBytes > 0)
            QVERIFY(filler.resize(std::max<qint64>(0, filler.size() - roomBytes)));
    }

    // Room again, as after the user deleted something.
    void free()
    {
#if defined(Q_OS_UNIX)
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
#endif
        if (m_mounted)
            QFile::remove(fillerPath());
    }

private:
    QString fillerPath() const
    {
        return QDir(m_folder).filePath(QStringLiteral("filler"));
    }

    QString m_folder;
    bool m_mounted = false;
#if defined(Q_OS_UNIX)
    rlimit m_limit {};
#endif
};
