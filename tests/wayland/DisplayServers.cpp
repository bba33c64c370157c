/*
 * Runs an X server and a weston compositor as child processes that live as long as their objects.
 * Each constructor blocks, within time limits, until its server is ready or has failed; a failure
 * throws nothing but leaves an error text and isRunning() false, so callers check that first. A
 * nested compositor starts its own X display before weston and hands over the display's name
 * through the environment.
 */
#include "DisplayServers.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

namespace {

// Asks the process to end and kills it if it is still there after 5 seconds. One that never
// started is left alone, so destructors may call this after a failed constructor.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

VirtualDisplay::VirtualDisplay()
{
    // -displayfd: the server picks a free number and writes it once it takes connections.
    m_server.start(QStringLiteral("Xvfb"),
        {"-displayfd", "1", "-screen", "0", "800x1000x24", "-nolisten", "tcp"});
    if (!m_server.waitForStarted(10000)) {
        m_error = QStringLiteral("Xvfb cannot be started (scripts/setup installs it)");
        return;
    }
    QByteArray number;
    const QDeadlineTimer deadline(20000);
    // The number can arrive in pieces, so only the newline shows it is whole: "1" may be the start
    // of "12\n", which becomes ":12".
    while (
        !number.endsWith('\n') && !deadline.hasExpired() && m_server.state() == QProcess::Running) {
        m_server.waitForReadyRead(200);
        number += m_server.readAllStandardOutput();
    }
    if (!number.endsWith('\n')) {
        m_error = QStringLiteral("Xvfb named no display: ")
            + QString::fromLocal8Bit(m_server.readAllStandardError());
        return;
    }
    m_name = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

VirtualDisplay::~VirtualDisplay()
{
    stop(m_server);
}

Compositor::Compositor(Kind kind)
{
    if (!m_runtime.isValid()) {
        m_error = QStringLiteral("no scratch folder");
        return;
    }
    // The runtime folder must belong to its user alone, mode 0700, as XDG_RUNTIME_DIR requires.
    QFile::setPermissions(
        m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QStringList arguments {QStringLiteral("--no-config"), QStringLiteral("--idle-time=0"),
        QStringLiteral("--socket=") + socketName()};
    if (kind == Kind::Headless) {
        arguments << QStringLiteral("--backend=headless-backend.so");
    } else {
        m_display = std::make_unique<VirtualDisplay>();
        if (!m_display->isRunning()) {
            m_error = m_display->errorString();
            return;
        }
        environment.insert(QStringLiteral("DISPLAY"), m_display->name());
        arguments << QStringLiteral("--backend=x11-backend.so") << QStringLiteral("--width=480")
                  << QStringLiteral("--height=800");
    }
    m_weston.setProcessEnvironment(environment);
    // With both channels merged, the readAll() below also picks up what weston wrote to standard
    // error.
    m_weston.setProcessChannelMode(QProcess::MergedChannels);
    m_weston.start(QStringLiteral("weston"), arguments);
    if (!m_weston.waitForStarted(10000)) {
        m_error = QStringLiteral("weston cannot be started (scripts/setup installs it)");
        return;
    }
    // Ready once its socket is there.
    const QString socket = m_runtime.filePath(socketName());
    const QDeadlineTimer deadline(20000);
    while (
        !QFile::exists(socket) && !deadline.hasExpired() && m_weston.state() == QProcess::Running)
        QThread::msleep(50);
    m_running = QFile::exists(socket) && m_weston.state() == QProcess::Running;
    if (!m_running)
        m_error
            = QStringLiteral("weston did not start: ") + QString::fromLocal8Bit(m_weston.readAll());
}

// Weston stops here, before the members go: the X display it may draw on and the folder holding
// its socket outlive it.
Compositor::~Compositor()
{
    stop(m_weston);
}
