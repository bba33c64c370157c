#include "core/application/Main.h"

#include "core/navigation/Navigator.h"
#include "core/network/PendingCall.h"
#include "core/notices/Announcer.h"
#include "core/settings/SettingsStore.h"
#include "core/valueObjects/ListItem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStandardPaths>

namespace {

// Kept answers are a cache: the system may clear them at any time. Without a cache folder
// nothing is kept.
QString answersFolder(const AppConfig &config)
{
    if (!config.cacheFolder.isEmpty())
        return config.cacheFolder;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/answers");
}

} // namespace

Main::Main(const AppConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_pm(config.settingsFolder.isEmpty()
              ? new SettingsStore(this)
              : new SettingsStore(config.settingsFolder, config.credentialService, this))
    , m_network(new NetworkAccess(this))
    , m_answers(new AnswerStore(answersFolder(config), this))
    , m_navigator(new Navigator(this))
    , m_colourScheme(new ColourScheme(this))
    , m_announcer(new Announcer(m_navigator, this))
{
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(
            application, &QGuiApplication::layoutDirectionChanged, this, &Main::rightToLeftChanged);
    // Writes still under way end before the run does; nothing else waits for them.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, m_pm, &SettingsStore::flush);
    if (!config.caCertificatesFile.isEmpty()) {
        m_network->startAddingCaCertificates(config.caCertificatesFile);
        m_network->expectHost(config.apiOrigin);
        m_network->expectHost(config.feedUrl);
    }
}

Main::~Main()
{
    delete m_navigator; // screens first: they use the store
    // Calls that screens handed over as they left go before the network that carries them:
    // their replies would otherwise outlive it and be aborted against a manager gone.
    qDeleteAll(findChildren<PendingCall *>(Qt::FindDirectChildrenOnly));
}

void Main::initialize()
{
    m_pm->registerClassAlias(
        QStringLiteral("ListItem"), QMetaType::fromType<valueObjects::ListItem>());
    m_navigator->start(KeywordsTab);
    // The first screen has loaded the store; the plain keys can be read at once.
    m_colourScheme->restore(m_pm);
    // A stored user is signed in as soon as the password has been read: the connection for
    // the sign-in is made meanwhile.
    if (!m_pm->value(QStringLiteral("username")).toString().isEmpty())
        m_network->connectAhead(m_config.apiOrigin);
}

void Main::setLoginOK(bool value)
{
    if (m_loginOK == value)
        return;
    m_loginOK = value;
    emit loginOKChanged();
}

void Main::setRefreshKeywords(bool value)
{
    if (m_refreshKeywords == value)
        return;
    m_refreshKeywords = value;
    emit refreshKeywordsChanged();
}

void Main::setShowRootLevelKeywords(bool value)
{
    if (m_showRootLevelKeywords == value)
        return;
    m_showRootLevelKeywords = value;
    emit showRootLevelKeywordsChanged();
}

bool Main::rightToLeft() const
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}
