#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/ListControl.h"
#include "platform/network/CallFault.h"
#include "views/View.h"

class OrvaneMobileAPI;
class PendingCallHolder;

namespace datamodel {
class EntityListModel;
}

namespace valueObjects {
class Keyword;
}

// The results of one completed research, handed over as its Keyword: one row per result with
// its rating image, and a delete button that removes the research and returns to the list.
class KeywordView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(Control *deleteBtn MEMBER deleteBtn CONSTANT FINAL)
    Q_PROPERTY(ListControl *resultsList MEMBER resultsList CONSTANT FINAL)
    Q_PROPERTY(Control *keywordBusyIndicator MEMBER keywordBusyIndicator CONSTANT FINAL)
    Q_PROPERTY(Control *noResultsLabel MEMBER noResultsLabel CONSTANT FINAL)
    Q_PROPERTY(Control *failureLabel MEMBER failureLabel CONSTANT FINAL)
    Q_PROPERTY(Control *offlineLabel MEMBER offlineLabel CONSTANT FINAL)

public:
    explicit KeywordView(Main *app, QObject *parent = nullptr);
    ~KeywordView() override;

    // Disabled while a deletion is on its way.
    Control *const deleteBtn = new Control(this, tr("Delete"));
    // Its rows have the roles of a Result plus "label", "iconName" (the base name of a
    // multi-density icon), "decoratorSource" (the rating image) and "message", as
    // ResultItemRenderer gives them.
    ListControl *const resultsList = new ListControl(this);
    Control *const keywordBusyIndicator = new Control(this);
    Control *const noResultsLabel = new Control(this, tr("This research found no keywords."));
    // A call that got no answer: what went wrong, with a retry action beside it.
    Control *const failureLabel = new Control(this);
    // Over results kept from an earlier answer, shown while the service cannot be reached.
    Control *const offlineLabel = new Control(this);

    QString title() const override;
    // The research shown: the uid of the Keyword handed over (0 when there is none).
    int researchId() const;
    PendingCallHolder *getResultsResult() const { return m_getResultsResult; }
    PendingCallHolder *delKeywordResult() const { return m_delKeywordResult; }
    datamodel::EntityListModel *rows() const { return m_rows; }

    void getResults();
    void delKeyword(int uid);
    void getResultsResult_resultHandler(const QVariant &answer);
    void delKeywordResult_resultHandler(const QVariant &answer);
    Q_INVOKABLE void deleteBtn_clickHandler();
    // Repeats the call that failed.
    Q_INVOKABLE void retryBtn_clickHandler();

protected:
    void creationComplete() override;

private:
    enum class Failed { Load, Delete };

    // The Keyword handed over, or null.
    const valueObjects::Keyword *research() const;
    bool onItsStack() const;
    void showRows(const QVariant &list);
    void rowsChanged();
    void callFailed(Failed what, const CallFault &fault);
    void showFailure(Failed what, const QString &text);
    void handOverPendingDelete();
    void showKeptResults();

    OrvaneMobileAPI *m_orvaneMobileAPI;
    PendingCallHolder *m_getResultsResult;
    PendingCallHolder *m_delKeywordResult;
    datamodel::EntityListModel *m_rows;
    // What each call's failure says; empty while it has not failed.
    QString m_loadFailure;
    QString m_deleteFailure;
};
