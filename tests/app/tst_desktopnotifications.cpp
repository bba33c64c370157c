#include "core/navigation/Navigator.h"
#include "core/notices/Announcer.h"
#include "core/notices/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

const QString appId = QStringLiteral("example.orvane.TestApp");
const QString deadBus = QStringLiteral("unix:path=/nonexistent");
const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString servicePath = QStringLiteral("/org/freedesktop/Notifications");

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

// A stand-in of the desktop's notification service, on a bus connection of its own: it
// answers Notify with an id and sends the signals of a click and of a close, as a real
// service does when the user acts on a notification.
class NotificationServiceStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit NotificationServiceStandIn(const QString &address)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("standin")))
    {
        m_bus.registerObject(servicePath, this, QDBusConnection::ExportScriptableSlots);
        m_registered = m_bus.registerService(serviceName);
    }
    ~NotificationServiceStandIn() override
    {
        m_bus.unregisterService(serviceName);
        QDBusConnection::disconnectFromBus(QStringLiteral("standin"));
    }
    bool isRegistered() const { return m_registered; }
    uint lastId() const { return m_nextId - 1; }

    void click(uint id, const QString &action = QStringLiteral("default"))
    {
        send("ActionInvoked", {id, action});
        send("NotificationClosed", {id, uint(2)});
    }
    void close(uint id) { send("NotificationClosed", {id, uint(2)}); }

public Q_SLOTS:
    Q_SCRIPTABLE uint Notify(const QString &, uint, const QString &, const QString &,
        const QString &, const QStringList &, const QVariantMap &, int)
    {
        return m_nextId++;
    }

private:
    void send(const QString &name, const QVariantList &arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(servicePath, serviceName, name);
        signal.setArguments(arguments);
        m_bus.send(signal);
    }

    QDBusConnection m_bus;
    bool m_registered = false;
    uint m_nextId = 7;
};

// Desktop notifications on a private session bus: what the app sends, read off the bus with
// dbus-monitor; a click and a close sent back as the service would (a stand-in), or the
// desktop's own service where the run names one (NOTIFICATION_SERVER, on a display); and no
// service at all, and no bus.
class TestDesktopNotifications : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<NotificationServiceStandIn> m_service;
    QProcess m_monitor;
    // The desktop's own notification service, where the run names one.
    QProcess m_server;

    // The next Notify call seen on the bus, as dbus-monitor prints it.
    QString nextNotifyCall()
    {
        QString seen;
        const bool found = QTest::qWaitFor(
            [&] {
                seen += QString::fromUtf8(m_monitor.readAllStandardOutput());
                return seen.contains("member=Notify") && seen.trimmed().endsWith("int32 -1");
            },
            5000);
        return found ? seen.mid(seen.indexOf("member=Notify")) : QString();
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
        m_monitor.start("dbus-monitor",
            {"--address", m_bus->address(),
                "type='method_call',interface='org.freedesktop.Notifications',member='Notify'"});
        QVERIFY(m_monitor.waitForStarted(5000));
        QTest::qWait(200); // until it listens
        const QString server = qEnvironmentVariable("NOTIFICATION_SERVER");
        if (!server.isEmpty()) {
            // The desktop's own service, on this bus, showing its notifications on the display.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("DBUS_SESSION_BUS_ADDRESS", m_bus->address());
            m_server.setProcessEnvironment(environment);
            m_server.start(server, {});
            QVERIFY(m_server.waitForStarted(5000));
            QDBusConnection bus = QDBusConnection::connectToBus(m_bus->address(), "watch");
            QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(serviceName), 10000);
            return;
        }
        m_service = std::make_unique<NotificationServiceStandIn>(m_bus->address());
        QVERIFY(m_service->isRegistered());
    }

    void cleanupTestCase()
    {
        m_monitor.kill();
        m_monitor.waitForFinished(5000);
        m_server.kill();
        m_server.waitForFinished(5000);
    }

    // The desktop's own notification service takes what the app sends: it answers with the
    // notification's id, and when it closes that notification (as it does when the user puts
    // it away), a click claimed for it afterwards opens nothing.
    void aRealServerTakesIt()
    {
        if (m_server.state() != QProcess::Running)
            QSKIP("no notification server named in this run (NOTIFICATION_SERVER)");
        QProcess replies;
        replies.start("dbus-monitor",
            {"--address", m_bus->address(), "type='method_return'",
                "type='signal',interface='org.freedesktop.Notifications'"});
        QVERIFY(replies.waitForStarted(5000));
        QTest::qWait(200); // until it listens
        DesktopNotifications notifications;
        int clicked = 0;
        notifications.show("“Roses” is ready", QString(), "Open", [&] { ++clicked; });
        const QString call = nextNotifyCall();
        QVERIFY2(call.contains("string \"desktop-entry\""), qPrintable(call));

        // The server's answer: the id of the notification it shows.
        static const QRegularExpression idReply(R"(method return[^\n]*\n\s*uint32 (\d+))");
        QString seen;
        QRegularExpressionMatch reply;
        QTRY_VERIFY_WITH_TIMEOUT((seen += QString::fromUtf8(replies.readAllStandardOutput()),
                                     reply = idReply.match(seen), reply.hasMatch()),
            5000);
        const uint id = reply.captured(1).toUInt();
        QVERIFY(id > 0);

        // Put away by the server: it says so, and the notification is no longer clickable.
        QDBusConnection bus = QDBusConnection::connectToBus(m_bus->address(), "user");
        QDBusMessage close = QDBusMessage::createMethodCall(
            serviceName, servicePath, serviceName, "CloseNotification");
        close << id;
        QCOMPARE(bus.call(close).type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY_WITH_TIMEOUT((seen += QString::fromUtf8(replies.readAllStandardOutput()),
                                     seen.contains("member=NotificationClosed")),
            5000);
        QDBusMessage click = QDBusMessage::createSignal(servicePath, serviceName, "ActionInvoked");
        click << id << QString("default");
        bus.send(click);
        QTest::qWait(300);
        QCOMPARE(clicked, 0);
        replies.kill();
        replies.waitForFinished(5000);
    }

    // The service is told who the app is (its name, icon and desktop entry) and offers the
    // click; a click on the notification brings the minimised window up and runs the action.
    void aClickBringsTheWindowUp()
    {
        if (!m_service)
            QSKIP("no stand-in of the service in this run");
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
        // Not over the app's screens: the window is not looked at.
        QCOMPARE(navigator.notice(), QString());
        const QString call = nextNotifyCall();
        for (const QString &expected :
            {QString("string \"Orvane\""), QString("string \"%1\"").arg(appId),
                QString("string \"“Roses” is ready\""), QString("string \"default\""),
                QString("string \"Open\""), QString("string \"desktop-entry\"")})
            QVERIFY2(call.contains(expected), qPrintable(expected + " not in: " + call));

        // Only the default action of this notification opens it.
        QTest::qWait(200); // its id has come back
        m_service->click(m_service->lastId() + 1);
        m_service->click(m_service->lastId(), "other");
        QTest::qWait(200);
        QCOMPARE(opened, 0);
        announcer.announce("“Roses” is ready", "Open", [&] { ++opened; });
        QVERIFY(!nextNotifyCall().isEmpty());
        QTest::qWait(200);
        m_service->click(m_service->lastId());
        QTRY_COMPARE(opened, 1);
        QTRY_VERIFY(window.visibility() != QWindow::Minimized);
        QVERIFY(window.isVisible());
        // Once clicked, it is gone: a second signal for it opens nothing.
        m_service->click(m_service->lastId());
        QTest::qWait(200);
        QCOMPARE(opened, 1);
    }

    // A notification closed without a click runs nothing, also when a click is then claimed.
    void closedWithoutAClick()
    {
        if (!m_service)
            QSKIP("no stand-in of the service in this run");
        DesktopNotifications notifications;
        int clicked = 0;
        notifications.show("“Roses” is ready", QString(), "Open", [&] { ++clicked; });
        QVERIFY(!nextNotifyCall().isEmpty());
        QTest::qWait(200);
        m_service->close(m_service->lastId());
        QTest::qWait(100);
        m_service->click(m_service->lastId());
        QTest::qWait(200);
        QCOMPARE(clicked, 0);
    }

    // Where no service answers (here: none on the bus; in the run with a dead bus address,
    // no bus), a notification is dropped and nothing waits for it.
    void withoutAServiceNothingFails()
    {
        m_service.reset();
        m_server.kill();
        m_server.waitForFinished(5000);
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
