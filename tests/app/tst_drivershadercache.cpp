// The app starts on a disk with no room left: where the graphics driver's shader cache could
// not be written, the driver is told to do without it, and only then. Small file systems of
// every kind (full, nearly full, out of files, read-only) are tmpfs mounts made by the test,
// which needs the right to mount (root); without it those cases are skipped, and say so.

#include "app/DriverShaderCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <memory>
#include <optional>

namespace {

// A tmpfs mounted on a folder for as long as the object lives.
class ScratchMount
{
public:
    ScratchMount(const QString &where, const QString &options)
        : m_where(where)
    {
        QDir().mkpath(where);
        QProcess mount;
        mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", options, "orvane-test", where});
        if (!mount.waitForFinished(10000) || mount.exitCode() != 0)
            m_refusal = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
        if (m_refusal.isEmpty() && mount.error() == QProcess::FailedToStart)
            m_refusal = QStringLiteral("mount cannot be run");
        m_mounted = m_refusal.isEmpty();
    }
    ~ScratchMount()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {"-l", m_where});
    }
    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    bool mounted() const { return m_mounted; }
    QString refusal() const { return m_refusal; }

    // Writes into it until nothing more goes in.
    void fill() const
    {
        QFile filler(m_where + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) { }
        // What is left is less than a block: a byte at a time.
        while (filler.write("x", 1) == 1) { }
    }

private:
    QString m_where;
    QString m_refusal;
    bool m_mounted = false;
};

const char *const watched[] = {"MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE",
    "MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR", "XDG_CACHE_HOME"};

} // namespace

class DriverShaderCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void folderCanTakeTheCache_data();
    void folderCanTakeTheCache();
    void switchIsSetOnlyWhereNeeded_data();
    void switchIsSetOnlyWhereNeeded();
    void folderFollowsTheEnvironment();
    void realAppStartsOnAFullDisk();

private:
    // The full file system shared by the tests, or a skip when mounting is refused.
    bool needFullDisk();

    QTemporaryDir m_scratch;
    std::unique_ptr<ScratchMount> m_full;
    QHash<QByteArray, std::optional<QByteArray>> m_savedEnvironment;
};

void DriverShaderCacheTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    m_full = std::make_unique<ScratchMount>(m_scratch.filePath("full"), "size=256k");
    if (m_full->mounted())
        m_full->fill();
}

bool DriverShaderCacheTest::needFullDisk()
{
    return m_full->mounted();
}

void DriverShaderCacheTest::init()
{
    for (const char *name : watched) {
        m_savedEnvironment[name] = qEnvironmentVariableIsSet(name)
            ? std::optional<QByteArray>(qgetenv(name))
            : std::nullopt;
        qunsetenv(name);
    }
}

void DriverShaderCacheTest::cleanup()
{
    for (auto it = m_savedEnvironment.cbegin(); it != m_savedEnvironment.cend(); ++it) {
        if (it.value())
            qputenv(it.key().constData(), *it.value());
        else
            qunsetenv(it.key().constData());
    }
}

void DriverShaderCacheTest::folderCanTakeTheCache_data()
{
    QTest::addColumn<QString>("mountOptions"); // empty: a folder of the scratch folder
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QString>("folder"); // where the cache would go, below the mount
    QTest::addColumn<bool>("takes");

    QTest::newRow("a writable folder") << "" << false << "cache" << true;
    QTest::newRow("a folder yet to be made") << "" << false << "not/yet/made" << true;
    QTest::newRow("a file where the folder would be") << "" << false << "file/cache" << false;
    QTest::newRow("a file system with room") << "size=16m" << false << "mesa" << true;
    QTest::newRow("a full file system") << "size=256k" << true << "mesa" << false;
    QTest::newRow("a full file system, the folder already there")
        << "size=256k" << true << "." << false;
    QTest::newRow("too little room for the index") << "size=1m" << false << "mesa" << false;
    QTest::newRow("out of files") << "size=16m,nr_inodes=8" << false << "mesa" << false;
    QTest::newRow("a read-only file system") << "size=16m,ro" << false << "mesa" << false;
}

void DriverShaderCacheTest::folderCanTakeTheCache()
{
    QFETCH(QString, mountOptions);
    QFETCH(bool, fill);
    QFETCH(QString, folder);
    QFETCH(bool, takes);

    const QString base = m_scratch.filePath(QString(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(QDir().mkpath(base));
    std::optional<ScratchMount> mount;
    if (!mountOptions.isEmpty()) {
        mount.emplace(base, mountOptions);
        if (!mount->mounted())
            QSKIP(qPrintable("mounting a tmpfs was refused: " + mount->refusal()));
        if (fill)
            mount->fill();
    }
    if (folder.startsWith("file/")) {
        QFile file(base + "/file");
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(DriverShaderCache::canTake(base + '/' + folder), takes);
}

void DriverShaderCacheTest::switchIsSetOnlyWhereNeeded_data()
{
    QTest::addColumn<QString>("cacheHome"); // "full" or "room"
    QTest::addColumn<QString>("driverFolder"); // MESA_SHADER_CACHE_DIR: "", "full" or "room"
    QTest::addColumn<QByteArrayList>("userSet"); // NAME=value pairs the user set
    QTest::addColumn<QByteArray>("switchAfter"); // MESA_SHADER_CACHE_DISABLE; "unset"

    QTest::newRow("room") << "room"
                          << "" << QByteArrayList {} << QByteArray("unset");
    QTest::newRow("a full cache home") << "full"
                                       << "" << QByteArrayList {} << QByteArray("true");
    QTest::newRow("the driver's own folder full")
        << "room"
        << "full" << QByteArrayList {} << QByteArray("true");
    QTest::newRow("the driver's own folder with room, the cache home full")
        << "full"
        << "room" << QByteArrayList {} << QByteArray("unset");
    QTest::newRow("the user's switch off stays off")
        << "full"
        << "" << QByteArrayList {"MESA_SHADER_CACHE_DISABLE=false"} << QByteArray("false");
    QTest::newRow("the user's switch on stays as written")
        << "full"
        << "" << QByteArrayList {"MESA_SHADER_CACHE_DISABLE=1"} << QByteArray("1");
    QTest::newRow("the user's switch set empty stays")
        << "full"
        << "" << QByteArrayList {"MESA_SHADER_CACHE_DISABLE="} << QByteArray("");
    QTest::newRow("the user's older switch counts")
        << "full"
        << "" << QByteArrayList {"MESA_GLSL_CACHE_DISABLE=false"} << QByteArray("unset");
}

void DriverShaderCacheTest::switchIsSetOnlyWhereNeeded()
{
    QFETCH(QString, cacheHome);
    QFETCH(QString, driverFolder);
    QFETCH(QByteArrayList, userSet);
    QFETCH(QByteArray, switchAfter);
    if (!needFullDisk())
        QSKIP(qPrintable("mounting a tmpfs was refused: " + m_full->refusal()));

    const auto place = [this](const QString &kind) {
        return kind == u"full" ? m_scratch.filePath("full") : m_scratch.filePath("room");
    };
    qputenv("XDG_CACHE_HOME", QFile::encodeName(place(cacheHome)));
    if (!driverFolder.isEmpty())
        qputenv("MESA_SHADER_CACHE_DIR", QFile::encodeName(place(driverFolder) + "/mesa"));
    for (const QByteArray &pair : userSet) {
        const qsizetype equals = pair.indexOf('=');
        qputenv(pair.left(equals).constData(), pair.mid(equals + 1));
    }

    const bool turnedOff = DriverShaderCache::turnOffWhereItCannotBeWritten();
    const QByteArray after = qEnvironmentVariableIsSet(DriverShaderCache::disableVariable)
        ? qgetenv(DriverShaderCache::disableVariable)
        : QByteArray("unset");
    QCOMPARE(after, switchAfter);
    QCOMPARE(turnedOff, userSet.isEmpty() && switchAfter == "true");
}

// Where the driver keeps its cache, in the order it looks.
void DriverShaderCacheTest::folderFollowsTheEnvironment()
{
    QCOMPARE(DriverShaderCache::folder(), QDir::homePath() + "/.cache/mesa_shader_cache");
    qputenv("XDG_CACHE_HOME", "/somewhere/cache");
    QCOMPARE(DriverShaderCache::folder(), QString("/somewhere/cache/mesa_shader_cache"));
    qputenv("MESA_GLSL_CACHE_DIR", "/older/name");
    QCOMPARE(DriverShaderCache::folder(), QString("/older/name"));
    qputenv("MESA_SHADER_CACHE_DIR", "/own/folder");
    QCOMPARE(DriverShaderCache::folder(), QString("/own/folder"));
}

// The real app on an X display rendered by Mesa's software driver, its caches on a full
// disk: without the guard the driver's cache write kills it with SIGBUS before its first
// frame. With room, the driver keeps its cache as before.
void DriverShaderCacheTest::realAppStartsOnAFullDisk()
{
    if (!needFullDisk())
        QSKIP(qPrintable("mounting a tmpfs was refused: " + m_full->refusal()));
    const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
    if (xvfbRun.isEmpty())
        QSKIP("xvfb-run is not installed");

    for (const QString &cache : {m_scratch.filePath("full"), m_scratch.filePath("room/cache")}) {
        QVERIFY(QDir().mkpath(cache) || QFileInfo(cache).isDir());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : watched)
            environment.remove(name);
        environment.insert("XDG_CACHE_HOME", cache);
        environment.insert("XDG_CONFIG_HOME", m_scratch.filePath("config"));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // Mesa's software driver, as on a machine without a graphics card.
        environment.insert("LIBGL_ALWAYS_SOFTWARE", "1");
        // No session bus to autolaunch on the display; the password would stay in memory.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        // In the sanitizer build the OpenGL driver's own allocations, left at exit, would fail
        // the run: what is tested here is the start, and the app's leaks are the other tests'.
        const QString sanitizer = environment.value("ASAN_OPTIONS");
        if (!sanitizer.isEmpty())
            environment.insert("ASAN_OPTIONS", sanitizer + ":detect_leaks=0");
        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(xvfbRun, {"-a", ORVANE_MOBILE_EXECUTABLE, "--self-test"});
        QVERIFY(app.waitForFinished(90000));
        const QString errors = QString::fromLocal8Bit(app.readAllStandardError());
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QVERIFY2(app.exitCode() == 0, qPrintable(cache + ": " + errors));
        QVERIFY(app.readAllStandardOutput().contains("first frame\n"));
        const bool driverCacheMade = QFileInfo::exists(cache + "/mesa_shader_cache");
        QCOMPARE(driverCacheMade, cache.endsWith("room/cache"));
    }
}

QTEST_GUILESS_MAIN(DriverShaderCacheTest)
#include "tst_drivershadercache.moc"
