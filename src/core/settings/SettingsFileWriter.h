#pragma once

#include <QFutureWatcher>
#include <QList>
#include <QObject>

#include <functional>

// Runs file work for the settings store on one worker thread shared by the whole process, so
// that the UI thread never waits on the settings file, its lock or the disk. Jobs run one at
// a time in the order given; each result is reported on the thread of this object.
class SettingsFileWriter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // Jobs under way run on to their end, unheard.
    ~SettingsFileWriter() override;

    // Reports its result through finished.
    void start(std::function<bool()> job);
    // Runs with no report.
    static void startUnheard(std::function<void()> job);

    bool isBusy() const { return !m_running.isEmpty(); }

    // For the end of the run only: waits until every job started here has ended and reports
    // each at once.
    void flush();

signals:
    void finished(bool ok);

private:
    void report(QFutureWatcher<bool> *watcher);

    QList<QFutureWatcher<bool> *> m_running;
};
