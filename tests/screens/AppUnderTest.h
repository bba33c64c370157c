#pragma once

#include "StandInService.h"
#include "core/application/Main.h"
#include "core/navigation/StackEntry.h"
#include "core/navigation/TabStack.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>

// The app's object tree against a stand-in service on 127.0.0.1, with its own settings folder
// and credential entry, no QML. Screens are driven through their handlers and read back.
class AppUnderTest
{
public:
    explicit AppUnderTest(int refreshMs = 15000);
    ~AppUnderTest();

    bool startService();
    standin::StandInService &service() { return m_service; }
    // Points the app at another of the stand-in's feeds, e.g. FeedService::variedFeedPath
    // (before start()).
    void setFeedPath(const QString &path) { m_feedPath = path; }
    // Stores credentials as an earlier run would have (before start()).
    void storeCredentials(const QString &user, const QString &pass);
    // Stores a plain setting as an earlier run would have (before start()).
    void storeSetting(const QString &key, const QVariant &value);
    // Creates the application object and shows the keywords tab.
    void start();
    // Ends the run, once what it kept is on disk, and starts a new one on the same device.
    void restart();
    // Where the app keeps answers for offline use.
    QString cacheFolder() const;

    Main *app() const { return m_app; }
    Navigator *navigator() const { return m_app->navigator(); }
    QString activeScreenName() const;
    template<class T>
    T *active() const
    {
        return qobject_cast<T *>(navigator()->activeScreen());
    }
    template<class T>
    T *screenOnTab(int tab, int depth) const
    {
        StackEntry *entry = navigator()->stack(tab)->at(depth);
        return entry ? qobject_cast<T *>(entry->screen()) : nullptr;
    }
    // Requests of one operation the service has seen.
    int requestCount(const QString &operation) const;
    // Lets events run until the condition holds or the time is up.
    static bool waitFor(const std::function<bool()> &condition, int timeoutMs = 8000);
    void settle(int milliseconds = 20);

    AppConfig config() const;
    // Where the app saves files: a folder that does not exist until the first save.
    QString downloadsFolder() const { return m_settings.filePath(QStringLiteral("Downloads")); }

private:
    standin::StandInService m_service;
    QTemporaryDir m_settings;
    QString m_credentialService;
    int m_refreshMs;
    QString m_feedPath;
    Main *m_app = nullptr;
};
