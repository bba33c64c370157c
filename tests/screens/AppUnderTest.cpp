/*
 * Runs the application object against a local service and a temporary settings folder, so that
 * tests can drive screens without QML. startService() comes first because config() reads the
 * service's addresses, then anything to be stored, then start(), which creates the application
 * from that configuration. restart() puts a new application on the same folder, credential entry
 * and service.
 */
#include "AppUnderTest.h"

#include "app/ScreenCatalog.h"
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/StackEntry.h"
#include "core/navigation/TabStack.h"
#include "core/settings/SettingsStore.h"

#include <QCoreApplication>

AppUnderTest::AppUnderTest(int refreshMs)
    : m_refreshMs(refreshMs)
{
    // Counts the fixtures of this process; the process id in the name keeps test programs running
    // side by side apart.
    static int counter = 0;
    // Each fixture has its own credential entry, so tests never see each other's password.
    m_credentialService = QStringLiteral("OrvaneMobileTest-%1-%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(++counter);
}

AppUnderTest::~AppUnderTest()
{
    // Members are destroyed after this body, so the application goes while its service and
    // settings folder still exist.
    delete m_app;
}

bool AppUnderTest::startService()
{
    return m_service.start();
}

AppConfig AppUnderTest::config() const
{
    AppConfig config = AppConfig::buildDefaults();
    config.apiOrigin = m_service.apiOrigin();
    // A path set by setFeedPath() is resolved against the service's own feed address.
    config.feedUrl = m_feedPath.isEmpty() ? m_service.feedUrl()
                                          : m_service.feedUrl().resolved(QUrl(m_feedPath));
    config.caCertificatesFile = m_service.caCertificateFile();
    config.settingsFolder = m_settings.path();
    config.cacheFolder = cacheFolder();
    config.downloadsFolder = downloadsFolder();
    config.credentialService = m_credentialService;
    config.keywordsRefreshMs = m_refreshMs;
    return config;
}

void AppUnderTest::storeCredentials(const QString &user, const QString &pass)
{
    SettingsStore store(m_settings.path(), m_credentialService);
    store.load();
    store.setValue(QStringLiteral("username"), user);
    store.setValue(QStringLiteral("password"), pass);
    store.save();
    store.flush(); // as the app does when it quits
}

void AppUnderTest::storeSetting(const QString &key, const QVariant &value)
{
    SettingsStore store(m_settings.path(), m_credentialService);
    store.load();
    store.setValue(key, value);
    store.save();
    store.flush();
}

void AppUnderTest::start()
{
    m_app = new Main(config());
    ScreenCatalog::install(m_app);
    m_app->navigator()->browser()->setRecordOnly(true);
    m_app->initialize();
}

void AppUnderTest::restart()
{
    // Answers still being written have to be finished, or the next run could miss them.
    if (m_app)
        m_app->answers()->waitForIdle();
    delete m_app;
    m_app = nullptr;
    start();
}

QString AppUnderTest::cacheFolder() const
{
    return m_settings.filePath(QStringLiteral("cache"));
}

QString AppUnderTest::activeScreenName() const
{
    Screen *screen = navigator()->activeScreen();
    return screen ? screen->screenName() : QString();
}

int AppUnderTest::requestCount(const QString &operation) const
{
    int count = 0;
    for (const standin::RecordedRequest &request : m_service.requests())
        count += request.operation == operation;
    return count;
}

bool AppUnderTest::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

void AppUnderTest::settle(int milliseconds)
{
    QTest::qWait(milliseconds);
    // Objects given to deleteLater() are gone when this returns, which tests with a QPointer rely
    // on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
