/*
 * Runs a service as a child process, learns its addresses from the lines it prints, and on
 * destruction asks it to end, killing it after five seconds.
 */
#include "StandInProcess.h"

StandInProcess::StandInProcess(const QString &program, const QStringList &options)
    : m_program(program)
    , m_options(options)
{ }

StandInProcess::~StandInProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate(); // it removes its state on SIGTERM
    if (!m_process.waitForFinished(5000))
        m_process.kill();
}

bool StandInProcess::start()
{
    // Only stderr is passed through; stdout stays readable for the loop below.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(m_program, QStringList {"--state-dir", m_stateDir.path()} + m_options);
    if (!m_process.waitForStarted(5000)) {
        m_error = "cannot start " + m_program;
        return false;
    }
    // It prints "api-origin ...", "feed-url ..." and "ca-certificates ...", then serves.
    while (m_caCertificateFile.isEmpty()) {
        // Buffered lines are checked first, since waitForReadyRead() waits for new data; the 15
        // seconds apply to each wait, not to the whole start.
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(15000)) {
            m_error = "the stand-in said nothing";
            return false;
        }
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            // Takes everything after the first space, so a path containing spaces stays whole.
            const QString value = line.section(' ', 1);
            if (line.startsWith("api-origin "))
                m_apiOrigin = QUrl(value);
            else if (line.startsWith("feed-url "))
                m_feedUrl = QUrl(value);
            else if (line.startsWith("ca-certificates "))
                m_caCertificateFile = value;
        }
    }
    return true;
}
