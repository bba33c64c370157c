#pragma once

#include "core/application/AppConfig.h"

#include "core/cache/AnswerStore.h"
#include "core/display/ColourScheme.h"
#include "core/navigation/Navigator.h"
#include "core/network/NetworkAccess.h"
#include "core/settings/SettingsStore.h"

#include <QObject>

#include <optional>
#include <utility>

class Announcer;

// A research the service has just accepted: the uid of the answer where it gave one, and
// the text it was started with.
struct StartedResearch
{
    std::optional<int> uid;
    QString keyword;
};

// The application object: the three tabs, the flags through which the screens coordinate
// sign-in and the reloading of the keyword list, and the settings store. No screen logic.
class Main : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loginOK READ loginOK WRITE setLoginOK NOTIFY loginOKChanged FINAL)
    Q_PROPERTY(bool refreshKeywords READ refreshKeywords WRITE setRefreshKeywords NOTIFY
            refreshKeywordsChanged FINAL)
    Q_PROPERTY(bool showRootLevelKeywords READ showRootLevelKeywords WRITE setShowRootLevelKeywords
            NOTIFY showRootLevelKeywordsChanged FINAL)
    Q_PROPERTY(int applicationDPI READ applicationDPI CONSTANT FINAL)
    Q_PROPERTY(QString splashScreenScaleMode READ splashScreenScaleMode CONSTANT FINAL)
    Q_PROPERTY(SettingsStore *pm READ pm CONSTANT FINAL)
    Q_PROPERTY(Navigator *navigator READ navigator CONSTANT FINAL)
    // Whether the screens mirror: the application's layout direction, which the start-up sets
    // from the user's locale.
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY rightToLeftChanged FINAL)

public:
    enum Tab { KeywordsTab, NewsTab, SettingsTab };
    Q_ENUM(Tab)

    explicit Main(const AppConfig &config = AppConfig::buildDefaults(), QObject *parent = nullptr);
    ~Main() override;

    // Registers the stored record types, then shows the keywords tab, whose first screen signs
    // in. Nothing reads the store before this.
    void initialize();

    bool loginOK() const { return m_loginOK; }
    void setLoginOK(bool value);
    bool refreshKeywords() const { return m_refreshKeywords; }
    void setRefreshKeywords(bool value);
    bool showRootLevelKeywords() const { return m_showRootLevelKeywords; }
    void setShowRootLevelKeywords(bool value);

    int applicationDPI() const { return 160; }
    QString splashScreenScaleMode() const { return QStringLiteral("stretch"); }

    SettingsStore *pm() const { return m_pm; }
    Navigator *navigator() const { return m_navigator; }
    // The one connection pool that every screen's service client uses.
    NetworkAccess *network() const { return m_network; }
    // The answers kept for showing while the service cannot be reached.
    AnswerStore *answers() const { return m_answers; }
    const AppConfig &config() const { return m_config; }
    // Light or dark colours, as the user chose in Settings (kept in the store).
    ColourScheme *colourScheme() const { return m_colourScheme; }

    bool rightToLeft() const;

    // Tells the user of what finished while they may be looking elsewhere.
    Announcer *announcer() const { return m_announcer; }
    // The research last accepted, for the keyword list to point out in its next rows; taken
    // once.
    void setStartedResearch(const StartedResearch &research) { m_startedResearch = research; }
    std::optional<StartedResearch> takeStartedResearch()
    {
        return std::exchange(m_startedResearch, std::nullopt);
    }

signals:
    void loginOKChanged();
    void rightToLeftChanged();
    void refreshKeywordsChanged();
    void showRootLevelKeywordsChanged();

private:
    AppConfig m_config;
    SettingsStore *m_pm;
    NetworkAccess *m_network;
    AnswerStore *m_answers;
    Navigator *m_navigator;
    ColourScheme *m_colourScheme;
    Announcer *m_announcer;
    std::optional<StartedResearch> m_startedResearch;
    bool m_loginOK = false;
    bool m_refreshKeywords = false;
    bool m_showRootLevelKeywords = false;
};
