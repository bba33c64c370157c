#pragma once

#include <QString>
#include <QUrl>

// The addresses the app talks to. Their defaults are settings of the build; development runs
// and tests may point the app elsewhere from the command line.
struct AppConfig
{
    QUrl apiOrigin;
    QUrl feedUrl;
    QUrl productSite;
    QUrl makerSite;
    QString caCertificatesFile;
    // Where the settings live; empty for the app's own places. Tests give their own so that
    // they never share a settings file or a credential entry.
    QString settingsFolder;
    QString credentialService;
    // Where answers are kept for offline use; empty for the app's own cache folder.
    QString cacheFolder;
    // Where saved files (the results as CSV) go; empty for the platform's downloads folder.
    QString downloadsFolder;
    // How often the keyword list looks again while a research is running. Only tests change it.
    int keywordsRefreshMs = 15000;

    static AppConfig buildDefaults();
    // An address on one of the web sites: the site's address with the path appended.
    static QUrl page(const QUrl &site, const QString &path);
};
