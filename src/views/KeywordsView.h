#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/ListControl.h"
#include "platform/datamodel/DataModelTypes.h"
#include "platform/network/CallFault.h"
#include "views/KeywordItemRenderer.h"
#include "views/View.h"

#include <QList>
#include <QTimer>

class OrvaneMobileAPI;
class PendingCallHolder;

namespace datamodel {
class EntityListModel;
}

// The keyword list: signs in with the stored credentials, lists one group level of the
// user's researches, descends into groups and climbs back through an up row, and looks again
// every few seconds while a research of the open level is running. Lives for the whole run.
class KeywordsView : public View
{
    Q_OBJECT
    Q_PROPERTY(ListControl *keywordsList READ keywordsList CONSTANT)
    Q_PROPERTY(Control *keywordsBusyIndicator READ keywordsBusyIndicator CONSTANT)
    Q_PROPERTY(Control *noResultsLabel READ noResultsLabel CONSTANT)
    Q_PROPERTY(Control *failureLabel READ failureLabel CONSTANT)
    Q_PROPERTY(KeywordItemRenderer *renderer READ renderer CONSTANT)

public:
    explicit KeywordsView(Main *app, QObject *parent = nullptr);
    ~KeywordsView() override;

    ListControl *keywordsList() const { return m_keywordsList; }
    Control *keywordsBusyIndicator() const { return m_keywordsBusyIndicator; }
    Control *noResultsLabel() const { return m_noResultsLabel; }
    // A call that got no answer: what went wrong, with a retry action beside it.
    Control *failureLabel() const { return m_failureLabel; }
    KeywordItemRenderer *renderer() const { return m_renderer; }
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
    // Repeats the call that failed.
    Q_INVOKABLE void retryBtn_clickHandler();

protected:
    void creationComplete() override;
    void activate() override;

private:
    enum class Failed { Nothing, SignIn, Reload };

    void rowsChanged();
    bool listsRunningResearch() const;
    void callFailed(Failed what, const CallFault &fault);
    void clearFailure();

    OrvaneMobileAPI *m_orvaneMobileAPI;
    PendingCallHolder *m_loginResult;
    PendingCallHolder *m_getKeywordsResult;
    ListControl *m_keywordsList;
    Control *m_keywordsBusyIndicator;
    Control *m_noResultsLabel;
    Control *m_failureLabel;
    KeywordItemRenderer *m_renderer;
    datamodel::EntityListModel *m_rows;
    int m_groupId = 0;
    QList<int> m_groupIdStack;
    int m_requestedGroupId = 0;
    QTimer m_refreshTimer;
    Failed m_failed = Failed::Nothing;
};
