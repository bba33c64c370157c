#pragma once

#include "core/application/View.h"
#include "core/controls/Control.h"
#include "core/controls/ListControl.h"
#include "core/network/CallFault.h"

class BraskRSS;
class PendingCallHolder;

namespace datamodel {
class EntityListModel;
}

// The news tab: loads the maker's feed once per run and lists its items; a tap on an item
// opens its web page in the browser. Lives for the whole run, so rows, scroll position and
// selection survive tab changes. A failed load says why and offers Retry; a pull on the list
// loads it again; nothing else does.
class NewsView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(ListControl *newsList MEMBER newsList CONSTANT FINAL)
    Q_PROPERTY(Control *newsBusyIndicator MEMBER newsBusyIndicator CONSTANT FINAL)
    Q_PROPERTY(Control *noNewsLabel MEMBER noNewsLabel CONSTANT FINAL)
    Q_PROPERTY(Control *failureLabel MEMBER failureLabel CONSTANT FINAL)
    Q_PROPERTY(Control *offlineLabel MEMBER offlineLabel CONSTANT FINAL)
    Q_PROPERTY(Control *refreshIndicator MEMBER refreshIndicator CONSTANT FINAL)

public:
    explicit NewsView(Main *app, QObject *parent = nullptr);
    ~NewsView() override;

    // Its rows have the roles of an RssFeedItem plus "label", "byline", "excerpt", "pageNote"
    // and "rightToLeft", as NewsItemRenderer gives them.
    ListControl *const newsList = new ListControl(this);
    Control *const newsBusyIndicator = new Control(this);
    Control *const noNewsLabel = new Control(this, tr("No news yet."));
    // The feed could not be loaded: what went wrong, with a retry action beside it.
    Control *const failureLabel = new Control(this);
    // Over the items kept from an earlier answer, shown while the feed cannot be reached.
    Control *const offlineLabel = new Control(this);
    // Shown from a pull on the list until the feed it asked for has come or failed.
    Control *const refreshIndicator = new Control(this);

    BraskRSS *braskRSS() const { return m_braskRSS; }
    PendingCallHolder *getDataResult() const { return m_getDataResult; }
    // The rows on display: a view of the item collection of the latest answer's channel.
    datamodel::EntityListModel *rows() const { return m_rows; }

    void getDataResult_resultHandler(const QVariant &answer);
    void newsList_changeHandler(int index);
    // Requests the feed again after a failure.
    Q_INVOKABLE void retryBtn_clickHandler();
    // The list pulled down past its top and let go (or the keyboard's refresh): requests the
    // feed again, unless a request is already on its way.
    Q_INVOKABLE void newsList_pullHandler();

protected:
    void creationComplete() override;

private:
    void loadFeed();
    void rowsChanged();
    void loadFailed(const CallFault &fault);
    void showKeptFeed(const CallFault &fault);
    void showFeed(const QVariant &answer);

    BraskRSS *m_braskRSS;
    PendingCallHolder *m_getDataResult;
    datamodel::EntityListModel *m_rows;
};
