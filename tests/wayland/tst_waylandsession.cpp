// The real app under real Wayland compositors, as a phone shell runs it: it starts, draws and
// gets to its first rows from the stand-in service, and its window carries the desktop
// entry's name as its app id, so that the shell ties it to its launcher. Headless weston has
// no seat at all (Qt 6.4 crashed there); weston nested in Xvfb has a keyboard and a pointer.
// Under X11 the window class is the one the entry names as its StartupWMClass.

#include "AppProcess.h"
#include "DisplayServers.h"
#include "StandInData.h"
#include "StandInService.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Compositor::Kind)

class WaylandSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runsUnderACompositor_data();
    void runsUnderACompositor();
    void x11WindowClassIsTheEntrysStartupClass();

private:
    // Settings of an earlier run that signed in as the demo user, in a folder of their own.
    QString signedInConfig(const QString &name);

    standin::StandInService m_service;
    QTemporaryDir m_scratch;
};

void WaylandSessionTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
}

QString WaylandSessionTest::signedInConfig(const QString &name)
{
    const QString config = m_scratch.filePath(name + QStringLiteral("/config"));
    QDir().mkpath(config + QStringLiteral("/Orvane"));
    QFile settings(config + QStringLiteral("/Orvane/OrvaneMobile.ini"));
    if (!settings.open(QIODevice::WriteOnly)
        || settings.write("[General]\nusername=" + QByteArray(standin::seed::demoUser)
               + "\npassword=" + QByteArray(standin::seed::demoPassword) + "\n")
            < 0)
        qFatal("cannot write %s", qPrintable(settings.fileName()));
    return config;
}

void WaylandSessionTest::runsUnderACompositor_data()
{
    QTest::addColumn<Compositor::Kind>("kind");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("said");

    const struct
    {
        const char *name;
        Compositor::Kind kind;
    } compositors[] = {{"headless, no seat", Compositor::Kind::Headless},
        {"nested in X, keyboard and pointer", Compositor::Kind::NestedInX}};
    for (const auto &compositor : compositors) {
        QTest::addRow("%s: self-test", compositor.name)
            << compositor.kind << QStringLiteral("--self-test") << QByteArray("first frame\n");
        QTest::addRow("%s: first rows", compositor.name)
            << compositor.kind << QStringLiteral("--until-content") << QByteArray("content\n");
    }
}

void WaylandSessionTest::runsUnderACompositor()
{
    QFETCH(Compositor::Kind, kind);
    QFETCH(QString, option);
    QFETCH(QByteArray, said);

    const Compositor compositor(kind);
    QVERIFY2(compositor.isRunning(), qPrintable(compositor.errorString()));

    const QString run
        = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
    QProcessEnvironment environment
        = appEnvironment(signedInConfig(run), m_scratch.filePath(run + QStringLiteral("/cache")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), compositor.runtimeFolder());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), compositor.socketName());
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_IM_MODULE"));

    QProcess app;
    app.setProcessEnvironment(environment);
    QSignalSpy finished(&app, &QProcess::finished);
    // The stand-in answers from this process's event loop, which the spy's wait runs.
    app.start(ORVANE_MOBILE_EXECUTABLE,
        {QStringLiteral("--api-origin"), m_service.apiOrigin().toString(),
            QStringLiteral("--feed-url"), m_service.feedUrl().toString(),
            QStringLiteral("--ca-certificates"), m_service.caCertificateFile(), option});
    QVERIFY(finished.wait(120000));
    const QByteArray errors = app.readAllStandardError();
    // The protocol log is long: on failure, only the lines that are not protocol.
    const auto withoutProtocol = [&errors] {
        QByteArrayList lines;
        for (const QByteArray &line : errors.split('\n'))
            if (!line.startsWith('['))
                lines << line;
        return lines.join('\n');
    };
    QVERIFY2(app.exitStatus() == QProcess::NormalExit, qPrintable(withoutProtocol()));
    QVERIFY2(app.exitCode() == 0, qPrintable(withoutProtocol()));
    QCOMPARE(app.readAllStandardOutput(), said);

    // The shell sees the desktop entry's name as the window's app id.
    const QString entryId = QFileInfo(QStringLiteral(ORVANE_DESKTOP_ENTRY)).completeBaseName();
    QCOMPARE(entryId, QStringLiteral(ORVANE_APP_ID));
    const QRegularExpression appId(QStringLiteral("set_app_id\\(\"([^\"]*)\"\\)"));
    const QRegularExpressionMatch match = appId.match(QString::fromLocal8Bit(errors));
    QVERIFY2(match.hasMatch(), "the window set no app id");
    QCOMPARE(match.captured(1), entryId);
}

void WaylandSessionTest::x11WindowClassIsTheEntrysStartupClass()
{
    const VirtualDisplay display;
    QVERIFY2(display.isRunning(), qPrintable(display.errorString()));

    QSettings entry(QStringLiteral(ORVANE_DESKTOP_ENTRY), QSettings::IniFormat);
    const QString startupClass
        = entry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString();
    QVERIFY2(!startupClass.isEmpty(), "the desktop entry names no StartupWMClass");

    QProcessEnvironment environment = appEnvironment(
        signedInConfig(QStringLiteral("x11")), m_scratch.filePath(QStringLiteral("x11/cache")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    QProcess app;
    app.setProcessEnvironment(environment);
    app.start(ORVANE_MOBILE_EXECUTABLE,
        {QStringLiteral("--api-origin"), m_service.apiOrigin().toString(),
            QStringLiteral("--ca-certificates"), m_service.caCertificateFile()});
    QVERIFY(app.waitForStarted());

    // The window's WM_CLASS is "instance", "class"; the shell matches the class.
    const QRegularExpression windowClass(
        QStringLiteral("WM_CLASS\\(STRING\\) = \"([^\"]*)\", \"([^\"]*)\""));
    QRegularExpressionMatch match;
    const QDeadlineTimer deadline(60000);
    while (!match.hasMatch() && !deadline.hasExpired() && app.state() == QProcess::Running) {
        QTest::qWait(200);
        QProcess tree;
        tree.setProcessEnvironment(environment);
        tree.start(
            QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
        tree.waitForFinished();
        const QRegularExpression window(
            QStringLiteral("^\\s+(0x[0-9a-f]+) \""), QRegularExpression::MultilineOption);
        for (auto it = window.globalMatch(QString::fromLocal8Bit(tree.readAllStandardOutput()));
             it.hasNext() && !match.hasMatch();) {
            QProcess property;
            property.setProcessEnvironment(environment);
            property.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), it.next().captured(1), QStringLiteral("WM_CLASS")});
            property.waitForFinished();
            match = windowClass.match(QString::fromLocal8Bit(property.readAllStandardOutput()));
        }
    }
    app.kill();
    app.waitForFinished();
    QVERIFY2(match.hasMatch(), "no window with a WM_CLASS (xwininfo and xprop: x11-utils)");
    QCOMPARE(match.captured(2), startupClass);
}

QTEST_GUILESS_MAIN(WaylandSessionTest)
#include "tst_waylandsession.moc"
