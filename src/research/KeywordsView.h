#pragma once

#include "core/application/Main.h"
#include "core/application/View.h"
#include "core/controls/Control.h"
#include "core/controls/ListControl.h"
#include "core/datamodel/DataModelTypes.h"
#include "core/network/CallFault.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <optional>

class OrvaneMobileAPI;
class PendingCallHolder;

namespace datamodel {
class EntityListModel;
}

namespace valueObjects {
class Keyword;
}

// The keyword list: signs in with the stored credentials, lists one group level of the
// user's researches, descends into groups and climbs back through an up row, and looks again
// every few seconds while a research of the open level is running. Lives for the whole run.
class KeywordsView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(ListControl *keywordsList MEMBER keywordsList CONSTANT FINAL)
    Q_PROPERTY(Control *keywordsBusyIndicator MEMBER keywordsBusyIndicator CONSTANT FINAL)
    Q_PROPERTY(Control *noResultsLabel MEMBER noResultsLabel CONSTANT FINAL)
    Q_PROPERTY(Control *failureLabel MEMBER failureLabel CONSTANT FINAL)
    Q_PROPERTY(Control *offlineLabel MEMBER offlineLabel CONSTANT FINAL)
    Q_PROPERTY(bool loadingDrawn READ loadingDrawn NOTIFY loadingDrawnChanged FINAL)
    Q_PROPERTY(int markedRow READ markedRow NOTIFY markedRowChanged FINAL)
    Q_PROPERTY(Control *refreshIndicator MEMBER refreshIndicator CONSTANT FINAL)
    Q_PROPERTY(Control *groupPathLabel MEMBER groupPathLabel CONSTANT FINAL)
    Q_PROPERTY(QString groupPathSpokenName READ groupPathSpokenName NOTIFY groupPathChanged FINAL)

public:
    explicit KeywordsView(Main *app, QObject *parent = nullptr);
    ~KeywordsView() override;

    // Its rows have the roles of a Keyword plus "label", "iconName" (the base name of a
    // multi-density icon) and "spokenName", as KeywordItemRenderer gives them.
    ListControl *const keywordsList = new ListControl(this);
    Control *const keywordsBusyIndicator = new Control(this);
    Control *const noResultsLabel
        = new Control(this, tr("Nothing here yet. Tap + to start a research."));
    // A call that got no answer: what went wrong, with a retry action beside it.
    Control *const failureLabel = new Control(this);
    // Over rows kept from an earlier answer, shown while the service cannot be reached or
    // could not give the rows: says which, and since when.
    Control *const offlineLabel = new Control(this);

    // A load with rows on display draws its look (the list dimmed, the busy indicator) only
    // once it has taken this long: the poll of a running research is mostly over sooner.
    static constexpr int slowLoadMs = 500;
    // Whether the page draws the loading look now: while loading, at once when no rows are
    // on display, else once the load has taken slowLoadMs.
    bool loadingDrawn() const { return m_loadingDrawn; }

    // Shown from a pull on the list until the load it asked for has ended.
    Control *const refreshIndicator = new Control(this);
    // Inside a group: the names of the groups opened from the root to the open one, as they
    // were tapped; hidden at the root.
    Control *const groupPathLabel = new Control(this);
    QString groupPathSpokenName() const;
    const QStringList &groupPath() const { return m_groupPath; }

    PendingCallHolder *loginResult() const { return m_loginResult; }
    PendingCallHolder *getKeywordsResult() const { return m_getKeywordsResult; }
    const QTimer &refreshTimer() const { return m_refreshTimer; }
    int groupId() const { return m_groupId; }
    const QList<int> &groupIdStack() const { return m_groupIdStack; }
    // The rows on display.
    datamodel::EntityListModel *rows() const { return m_rows; }

    void login();
    void showLogin();
    void showKeywords();
    void loginResult_resultHandler(const QVariant &answer);
    void getKeywordsResult_resultHandler(const QVariant &answer);
    void keywordsList_changeHandler(int index);
    Q_INVOKABLE void addKeywordBtn_clickHandler();
    void refreshTimerHandler();
    // Repeats the call that failed: the sign-in, or the load of the open level.
    Q_INVOKABLE void retryBtn_clickHandler();
    // Inside a group the device's back control climbs a level, as the up row does.
    void deviceBack() override;
    // The list pulled down past its top and let go (or the keyboard's refresh): reloads the
    // open level, unless a call is already on its way.
    Q_INVOKABLE void keywordsList_pullHandler();

    // Researches that start and finish. A research just started is pointed out in the first
    // rows that follow: its row is scrolled into view and marked for markMs (-1: no row).
    static constexpr int markMs = 2000;
    int markedRow() const { return m_markedRow; }
    // The results of a research that finished, as a tap on its row shows them; the tab is
    // shown with nothing else over the list.
    void openFinishedResearch(const datamodel::EntityPtr &research);

signals:
    void loadingDrawnChanged();
    void markedRowChanged();
    void groupPathChanged();

protected:
    void creationComplete() override;
    void activate() override;

private:
    enum class Failed { SignIn, Reload };

    bool atRoot() const { return m_groupIdStack.isEmpty(); }
    const valueObjects::Keyword *rowAt(qsizetype index) const;
    void climbUp();
    // Loads the open level, signing in first where the service has not yet accepted us.
    void reload();
    bool rowsBelongToOpenLevel() const;
    void showKeptLevel(const CallFault &fault);
    // Shows these rows as the open level's, below the root with the up row first.
    void showRows(QVariantList rows);
    void rowsChanged();
    bool listsRunningResearch() const;
    void callFailed(Failed what, const CallFault &fault);
    void clearFailure();
    void setOffline(bool offline);
    // A call made for another user than the one stored now: its answer is not shown.
    bool madeForAnotherUser() const;
    // Another user signed in: nothing of the previous user's stays on screen.
    void userChanged();
    void updateLoadingLook();
    void setLoadingDrawn(bool drawn);
    // Tells of each research that the previous answer listed as running and this one as
    // complete.
    void announceFinishedResearches();
    void markStartedResearch();
    void setMarkedRow(int row);
    bool callOnItsWay() const;
    void endPulledRefresh();
    // Follows the group stack: drops the names of levels left, adds the one entered.
    void syncGroupPath(const QString &enteredGroup = {});

    OrvaneMobileAPI *m_orvaneMobileAPI;
    PendingCallHolder *m_loginResult;
    PendingCallHolder *m_getKeywordsResult;
    datamodel::EntityListModel *m_rows;
    int m_groupId = 0;
    // The enclosing levels of the open group, the root first; empty at the root.
    QList<int> m_groupIdStack;
    int m_requestedGroupId = 0;
    // Whose credentials went with the latest call.
    QString m_requestedUser;
    // The level the rows on display belong to; none before the first rows.
    std::optional<int> m_rowsGroupId;
    // Whose rows they are.
    QString m_rowsUser;
    QTimer m_refreshTimer;
    QTimer m_slowLoadTimer;
    bool m_loadingDrawn = false;
    // Counts the calls started, so that kept rows found for an earlier one are not shown.
    quint64 m_calls = 0;
    // The last call got no answer: kept rows may be shown, and the list keeps trying.
    bool m_offline = false;
    // The researches that the latest answer listed as running.
    QSet<int> m_runningUids;
    // A research just started, until the rows it is to be pointed out in arrive.
    std::optional<StartedResearch> m_startedResearch;
    int m_markedRow = -1;
    QTimer m_markTimer;
    // The names of the groups on the way to the open one, as groupIdStack holds their ids.
    QStringList m_groupPath;
};
