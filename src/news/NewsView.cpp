/*
 * Loads the feed, lists its items and keeps the labels and indicators in step with the load.
 * loadFeed() starts a request and hands the call to m_getDataResult, whose signals lead to
 * getDataResult_resultHandler() or loadFailed(). After a failure the answer kept from an earlier
 * load is looked up and goes through the same showFeed() as a fresh one. Whether failureLabel is
 * visible doubles as state: the retry and the callback for the kept feed both act only while it
 * is.
 */
#include "news/NewsView.h"

#include "core/application/Main.h"
#include "core/cache/KeptAnswer.h"
#include "core/datamodel/EntityListModel.h"
#include "core/datamodel/ObservableList.h"
#include "core/network/ApiAnswers.h"
#include "core/network/PendingCall.h"
#include "core/network/PendingCallHolder.h"
#include "core/valueObjects/Channel.h"
#include "core/valueObjects/GetRssResponse.h"
#include "core/valueObjects/RssFeedItem.h"
#include "news/ItemPage.h"
#include "news/NewsItemRenderer.h"
#include "news/client/BraskRSS.h"

using valueObjects::RssFeedItem;

namespace {

const QString keptFeedKey = QStringLiteral("news");

} // namespace

NewsView::NewsView(Main *app, QObject *parent)
    : View(app, parent)
    , m_braskRSS(new BraskRSS(app->network(), app->config().feedUrl, this))
    , m_getDataResult(new PendingCallHolder(this))
    , m_rows(new datamodel::EntityListModel(&RssFeedItem::staticEntityClass(), this))
{
    m_rows->addComputedRole("label", rowRole<RssFeedItem>(&NewsItemRenderer::getLabel));
    // A lambda, since a pointer to getByline() would lose its default arguments; the current time
    // is taken anew whenever the role is computed.
    m_rows->addComputedRole("byline", rowRole<RssFeedItem>([](const RssFeedItem &item) {
        return NewsItemRenderer::getByline(item);
    }));
    m_rows->addComputedRole("excerpt", rowRole<RssFeedItem>(&NewsItemRenderer::getExcerpt));
    m_rows->addComputedRole("pageNote", rowRole<RssFeedItem>(&NewsItemRenderer::getPageNote));
    m_rows->addComputedRole("rightToLeft", rowRole<RssFeedItem>(&NewsItemRenderer::isRightToLeft));
    newsBusyIndicator->setVisible(false);
    noNewsLabel->setVisible(false);
    failureLabel->setVisible(false);
    offlineLabel->setVisible(false);
    refreshIndicator->setVisible(false);
    newsList->setModel(m_rows);
    // The rows change when a decoded answer reaches the list, and only then.
    connect(m_rows, &QAbstractItemModel::modelReset, this, &NewsView::rowsChanged);
    connect(m_rows, &QAbstractItemModel::rowsInserted, this, &NewsView::rowsChanged);
    connect(m_rows, &QAbstractItemModel::rowsRemoved, this, &NewsView::rowsChanged);
    connect(
        newsList, &ListControl::selectionChangedByUser, this, &NewsView::newsList_changeHandler);
    connect(
        m_getDataResult, &PendingCallHolder::result, this, &NewsView::getDataResult_resultHandler);
    connect(m_getDataResult, &PendingCallHolder::fault, this, &NewsView::loadFailed);
    // Covers success and failure alike, so neither handler has to end the pull's indicator.
    connect(m_getDataResult, &PendingCallHolder::pendingChanged, this, [this] {
        if (!m_getDataResult->isPending())
            refreshIndicator->setVisible(false);
    });
}

NewsView::~NewsView() = default;

// newsList exists from construction on, so this is the moment it has been created.
void NewsView::creationComplete()
{
    loadFeed();
}

void NewsView::loadFeed()
{
    showMessage(failureLabel, QString());
    newsBusyIndicator->setVisible(true);
    PendingCall *call = m_braskRSS->getData();
    keepAnswer(call, keptFeedKey);
    m_getDataResult->hold(call);
}

void NewsView::getDataResult_resultHandler(const QVariant &answer)
{
    // Cleared here and not in showFeed(), which also shows kept items, and those need the note.
    showMessage(offlineLabel, QString());
    showFeed(answer);
}

void NewsView::showFeed(const QVariant &answer)
{
    const auto response = answerAs<valueObjects::GetRssResponse>(answer);
    const std::shared_ptr<valueObjects::Channel> channel = response ? response->channel() : nullptr;
    datamodel::ListPtr items = channel ? channel->item() : nullptr;
    // A channel without items is a change too: to a list with no rows.
    m_rows->setList(items ? std::move(items) : datamodel::ObservableList::create());
}

void NewsView::rowsChanged()
{
    newsBusyIndicator->setVisible(false);
    noNewsLabel->setVisible(m_rows->count() == 0);
}

void NewsView::newsList_changeHandler(int index)
{
    const auto item = std::dynamic_pointer_cast<RssFeedItem>(m_rows->entityAt(index));
    if (!item)
        return;
    const QUrl page = ItemPage::of(*item);
    if (!page.isEmpty())
        openUrl(page);
}

void NewsView::retryBtn_clickHandler()
{
    // A second tap finds the request pending and is dropped, so one failure starts one retry at a
    // time.
    if (!failureLabel->isVisible() || m_getDataResult->isPending())
        return;
    loadFeed();
}

void NewsView::loadFailed(const CallFault &fault)
{
    // A failure by itself changes no rows, so rowsChanged() would not end this.
    newsBusyIndicator->setVisible(false);
    // Has to come before the lookup, whose callback gives up when failureLabel is hidden.
    showMessage(failureLabel, tr("Could not load the news. %1").arg(fault.text()));
    showKeptFeed(fault);
}

// The feed last seen, while it cannot be reached.
void NewsView::showKeptFeed(const CallFault &fault)
{
    // The fault is captured by copy, so the callback does not depend on the caller's reference
    // still being there.
    findKept(keptFeedKey, [this, fault](const KeptAnswer &kept) {
        // A retry under way, or its answer, has the say.
        if (!failureLabel->isVisible())
            return;
        const DecodedAnswer decoded = m_braskRSS->decodeKept(kept.body);
        // A kept body that no longer decodes to a feed is dropped, so that the next failure does
        // not try it again.
        if (!answerAs<valueObjects::GetRssResponse>(decoded))
            return dropKept(keptFeedKey);
        showFeed(std::get<QVariant>(decoded));
        showMessage(offlineLabel, keptNote(kept.keptAt, fault));
    });
}

void NewsView::newsList_pullHandler()
{
    // The first load, busy over an empty list, goes on as it is; a pulled load shows the
    // pull's own indicator over the rows it keeps until the answer replaces them.
    const bool busyBefore = newsBusyIndicator->isVisible();
    if (!m_getDataResult->isPending()) {
        loadFeed();
        newsBusyIndicator->setVisible(false);
    }
    // Pulled while idle, busyBefore is false and the new request is pending, so the indicator
    // shows. Pulled during the first load or a retry, busyBefore is true and only the busy
    // indicator stays. Pulled again during a pulled load, nothing new is requested and the
    // indicator remains.
    refreshIndicator->setVisible(m_getDataResult->isPending() && !busyBefore);
}
