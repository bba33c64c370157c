#include "DisplayServers.h"
#include "app/Announcer.h"
#include "app/DesktopNotifications.h"
#include "platform/navigation/Navigator.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

const QString appId = QStringLiteral("example.orvane.TestApp");
const QString deadBus = QStringLiteral("unix:path=/nonexistent");

// A session bus of the test's own, which starts no service by itself: what answers on it is
// what the test runs.
class PrivateBus
{
public:
    PrivateBus()
    {
        if (!m_folder.isValid())
            return;
        const QString config = m_folder.filePath("bus.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                   "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                   "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
        file.close();
        m_daemon.start("dbus-daemon", {"--config-file", config, "--nofork", "--print-address=1"});
        const QDeadlineTimer deadline(10000);
        QByteArray line;
        while (!line.endsWith('\n') && !deadline.hasExpired()
            && m_daemon.state() != QProcess::NotRunning) {
            m_daemon.waitForReadyRead(200);
            line += m_daemon.readAllStandardOutput();
        }
        m_address = QString::fromLatin1(line.trimmed());
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    QString address() const { return m_address; }

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
};

} // namespace

// Desktop notifications through a real notification service (dunst, on a display of its own)
// on a private session bus, and with no service at all.
class TestDesktopNotifications : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<VirtualDisplay> m_display;
    QProcess m_server;
    QProcess m_monitor;
    QTemporaryDir m_home;

    QProcessEnvironment serverEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", m_bus->address());
        environment.insert("DISPLAY", m_display->name());
        environment.insert("XDG_CONFIG_HOME", m_home.path());
        environment.remove("WAYLAND_DISPLAY");
        return environment;
    }

    QString dunstctl(const QStringList &arguments) const
    {
        QProcess control;
        control.setProcessEnvironment(serverEnvironment());
        control.start("dunstctl", arguments);
        control.waitForFinished(10000);
        return QString::fromUtf8(control.readAllStandardOutput()).trimmed();
    }

    bool displayed(int count) const
    {
        return QTest::qWaitFor(
            [&] {
                return dunstctl({"count", "displayed"}) == QString::number(count);
            },
            10000);
    }

private slots:
    void initTestCase()
    {
        // A run given a bus address that leads nowhere tests the app without any bus.
        if (qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS") == deadBus)
            return;
        // Before anything of Qt asks for the session bus.
        m_bus = std::make_unique<PrivateBus>();
        QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon gave no address");
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toLatin1());
        QGuiApplication::setDesktopFileName(appId);
        m_display = std::make_unique<VirtualDisplay>();
        QVERIFY2(m_display->isRunning(), qPrintable(m_display->errorString()));
        m_monitor.setProcessEnvironment(serverEnvironment());
        m_monitor.start("dbus-monitor",
            {"--address", m_bus->address(),
                "type='method_call',interface='org.freedesktop.Notifications',member='Notify'"});
        QVERIFY(m_monitor.waitForStarted(5000));
        m_server.setProcessEnvironment(serverEnvironment());
        m_server.start("dunst", {});
        QVERIFY2(
            m_server.waitForStarted(5000), "dunst cannot be started (scripts/setup installs it)");
        QVERIFY(QTest::qWaitFor([&] { return dunstctl({"is-paused"}) == "false"; }, 10000));
    }

    void cleanupTestCase()
    {
        m_server.kill();
        m_monitor.kill();
        m_server.waitForFinished(5000);
        m_monitor.waitForFinished(5000);
    }

    // The service is told who the app is (its name, icon and desktop entry) and offers the
    // click; a click on the notification brings the minimised window up and runs the action.
    void aClickBringsTheWindowUp()
    {
        if (!m_bus)
            QSKIP("no bus in this run");
        Navigator navigator;
        Announcer announcer(&navigator);
        QWindow window;
        window.resize(200, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showMinimized();
        announcer.setWindow(&window);
        QTRY_VERIFY(!announcer.windowActive());

        int opened = 0;
        announcer.announce("“Roses” is ready", "Open", [&] { ++opened; });
        QVERIFY(displayed(1));
        // Not over the app's screens: the window is not looked at.
        QCOMPARE(navigator.notice(), QString());
        QString call;
        QVERIFY(QTest::qWaitFor(
            [&] {
                call += QString::fromUtf8(m_monitor.readAllStandardOutput());
                return call.contains("member=Notify") && call.trimmed().endsWith("int32 -1");
            },
            5000));
        call = call.mid(call.indexOf("member=Notify"));
        for (const QString &expected :
            {QString("string \"Orvane\""), QString("string \"%1\"").arg(appId),
                QString("string \"“Roses” is ready\""), QString("string \"default\""),
                QString("string \"Open\""), QString("string \"desktop-entry\"")})
            QVERIFY2(call.contains(expected), qPrintable(expected + " not in: " + call));

        QCOMPARE(opened, 0);
        dunstctl({"action", "0"});
        QTRY_COMPARE(opened, 1);
        QTRY_VERIFY(window.visibility() != QWindow::Minimized);
        QVERIFY(window.isVisible());
        dunstctl({"close-all"});
        QVERIFY(displayed(0));
    }

    // A notification closed without a click runs nothing.
    void closedWithoutAClick()
    {
        if (!m_bus)
            QSKIP("no bus in this run");
        DesktopNotifications notifications;
        int clicked = 0;
        notifications.show("“Roses” is ready", QString(), "Open", [&] { ++clicked; });
        QVERIFY(displayed(1));
        dunstctl({"close"});
        QVERIFY(displayed(0));
        QTest::qWait(200);
        QCOMPARE(clicked, 0);
    }

    // Where no service answers (here: none on the bus; in the run with a dead bus address,
    // no bus), a notification is dropped and nothing waits for it.
    void withoutAServiceNothingFails()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.kill();
            QVERIFY(m_server.waitForFinished(5000));
        }
        DesktopNotifications notifications;
        int clicked = 0;
        bool turned = false;
        QTimer::singleShot(0, this, [&] { turned = true; });
        for (int i = 0; i < 3; ++i)
            notifications.show("“Roses” is ready", QString(), "Open", [&] { ++clicked; });
        QTRY_VERIFY(turned);
        QTest::qWait(300);
        QCOMPARE(clicked, 0);
    }
};

QTEST_MAIN(TestDesktopNotifications)
#include "tst_desktopnotifications.moc"
