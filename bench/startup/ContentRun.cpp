/*
 * Runs a program once with --until-content and blocks in a local event loop until it ends or
 * fails, while one clock, started just before the launch, times both its first "content" line and
 * its end.
 */
#include "ContentRun.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>

std::optional<ContentTimes> runUntilContent(
    const QString &app, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    std::optional<double> toRows;
    // The app writes "content" the moment the rows are on screen.
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
        if (!toRows && process.readAllStandardOutput().contains("content\n"))
            toRows = double(clock.nsecsElapsed()) / 1e6;
    });
    clock.start();
    process.start(app, arguments + QStringList {QStringLiteral("--until-content")});
    loop.exec();
    const double toExit = double(clock.nsecsElapsed()) / 1e6;
    // A crash, a non-zero exit code or an exit without the "content" line gives no figures, so
    // half a measurement is never returned.
    if (process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0 || !toRows)
        return std::nullopt;
    return ContentTimes {*toRows, toExit};
}
