#pragma once

#include "core/application/AppConfig.h"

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
    // Why the app cannot read this certificate file, or an empty text when it can. Whether it
    // holds a certificate is found out while the app starts: reading them loads the TLS
    // library, which takes milliseconds (see noCaCertificateError()).
    static QString checkCaCertificatesFile(const QString &file);
    // The refusal of a certificate file that holds no certificate.
    static QString noCaCertificateError(const QString &file);
};
