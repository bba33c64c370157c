#pragma once

#include "AppConfig.h"

#include <QString>
#include <QStringList>

// What the app was asked to do on its command line.
struct CommandLine
{
    AppConfig config;
    bool selfTest = false;
    QString screenshotFolder; // non-empty: save a picture of each tab there and exit
    QString error; // non-empty: the options were refused, for this reason

    static CommandLine parse(const QStringList &arguments);
};

// Why an API origin cannot be used, or an empty text when it can: it must be an https origin,
// or plain http on a loopback address for development.
QString checkApiOrigin(const QUrl &origin);
