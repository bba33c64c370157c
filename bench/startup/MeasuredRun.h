#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// One run of a program with --until-content, timed from its start to the moment it says its
// first rows are on screen, with the peak resident memory of the whole run as the kernel
// counts it. Nothing when the run failed.
struct MeasuredRun
{
    double toRowsMs = 0;
    double peakMiB = 0;
};

// Uses fork, exec, a pipe and wait4 (Linux and other POSIX systems), so that the peak is the
// child's own, which QProcess cannot give; the child is watched on a thread of its own while
// the calling thread's event loop runs on.
std::optional<MeasuredRun> runMeasured(
    const QString &program, const QStringList &arguments, const QProcessEnvironment &environment);
