#pragma once

#include "app/AppConfig.h"

#include <QString>
#include <QStringList>

// What the app was asked to do on its command line.
struct CommandLine
{
    AppConfig config;
    bool selfTest = false;
    bool untilContent = false; // exit once the first tab's list shows its first rows
    QString startTab = QStringLiteral("keywords"); // the tab shown first: keywords or news
    QString screenshotFolder; // non-empty: save a picture of each tab there and exit
    QString locale; // non-empty: the language and formats to show instead of the system's
    qreal textScale = 0; // non-zero: the default font this many times its normal size
    QString error; // non-empty: the options were refused, for this reason

    static CommandLine parse(const QStringList &arguments);
    // Why the app cannot trust the authorities in this file (unreadable, or no certificate in
    // it), or an empty text when it can.
    static QString checkCaCertificatesFile(const QString &file);
};
