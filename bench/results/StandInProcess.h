#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// The stand-in service as a process of its own, so that its work and memory are not counted
// with the app's. Stopped (and its certificates removed) when this object goes.
class StandInProcess
{
public:
    // The program with these options besides its state folder.
    explicit StandInProcess(const QString &program, const QStringList &options = {});
    ~StandInProcess();

    // Starts it and waits until it has said where it listens; false with errorString().
    bool start();
    QString errorString() const { return m_error; }

    QUrl apiOrigin() const { return m_apiOrigin; }
    QUrl feedUrl() const { return m_feedUrl; }
    QString caCertificateFile() const { return m_caCertificateFile; }

private:
    QString m_program;
    QStringList m_options;
    QTemporaryDir m_stateDir;
    QProcess m_process;
    QUrl m_apiOrigin;
    QUrl m_feedUrl;
    QString m_caCertificateFile;
    QString m_error;
};
