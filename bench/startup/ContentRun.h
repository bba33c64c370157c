#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// One timing run of the app with --until-content: from the process's start to the moment it
// says its first rows are on screen, and to its exit. Nothing when the run failed.
struct ContentTimes
{
    double toRowsMs = 0;
    double toExitMs = 0;
};

std::optional<ContentTimes> runUntilContent(
    const QString &app, const QStringList &arguments, const QProcessEnvironment &environment);
