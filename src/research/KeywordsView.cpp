#include "research/KeywordsView.h"

#include "core/application/Main.h"
#include "core/cache/KeptAnswer.h"
#include "core/datamodel/EntityListModel.h"
#include "core/datamodel/ObservableList.h"
#include "core/network/ApiAnswers.h"
#include "core/network/PendingCall.h"
#include "core/network/PendingCallHolder.h"
#include "core/notices/Announcer.h"
#include "core/service/OrvaneMobileAPI.h"
#include "core/valueObjects/GetAccountResponse.h"
#include "core/valueObjects/GetKeywordsResponse.h"
#include "core/valueObjects/Keyword.h"
#include "research/KeywordAddView.h"
#include "research/KeywordItemRenderer.h"
#include "research/KeywordView.h"

#include "research/GroupPath.h"
#include <QPointer>

#include <QGuiApplication>

using valueObjects::Keyword;

namespace {

const QString upRowGroup = QStringLiteral("..");
const QString usernameKey = QStringLiteral("username");

// What a level's rows are kept under.
QString keptKey(int groupId)
{
    return QStringLiteral("keywords-%1").arg(groupId);
}

} // namespace

KeywordsView::KeywordsView(Main *app, QObject *parent)
    : View(app, parent)
    , m_orvaneMobileAPI(new OrvaneMobileAPI(app->network(), app->config().apiOrigin, this))
    , m_loginResult(new PendingCallHolder(this))
    , m_getKeywordsResult(new PendingCallHolder(this))
    , m_rows(new datamodel::EntityListModel(&Keyword::staticEntityClass(), this))
{
    m_rows->addComputedRole("label", rowRole<Keyword>(&KeywordItemRenderer::getLabel));
    m_rows->addComputedRole("iconName", rowRole<Keyword>(&KeywordItemRenderer::getIcon));
    m_rows->addComputedRole("spokenName", rowRole<Keyword>(&KeywordItemRenderer::getSpokenName));
    // A reload of the level keeps the delegates of the rows it lists again: a research is the
    // same row when it completes, a group when it is renamed.
    m_rows->setRowKey([](const datamodel::Entity &entity) -> QVariant {
        const auto *row = dynamic_cast<const Keyword *>(&entity);
        if (!row)
            return {};
        if (row->group() == upRowGroup)
            return upRowGroup;
        return (row->group().isEmpty() ? u'k' : u'g') + QString::number(row->uid());
    });
    keywordsBusyIndicator->setVisible(false);
    noResultsLabel->setVisible(false);
    failureLabel->setVisible(false);
    offlineLabel->setVisible(false);
    refreshIndicator->setVisible(false);
    groupPathLabel->setVisible(false);
    keywordsList->setModel(m_rows);
    connect(keywordsList, &ListControl::selectionChangedByUser, this,
        &KeywordsView::keywordsList_changeHandler);
    connect(
        m_loginResult, &PendingCallHolder::result, this, &KeywordsView::loginResult_resultHandler);
    connect(m_loginResult, &PendingCallHolder::fault, this,
        [this](const CallFault &fault) { callFailed(Failed::SignIn, fault); });
    connect(m_getKeywordsResult, &PendingCallHolder::result, this,
        &KeywordsView::getKeywordsResult_resultHandler);
    connect(m_getKeywordsResult, &PendingCallHolder::fault, this,
        [this](const CallFault &fault) { callFailed(Failed::Reload, fault); });
    connect(&m_refreshTimer, &QTimer::timeout, this, &KeywordsView::refreshTimerHandler);
    // A coarse timer may fire a few per cent early; the next poll comes 15 s after the answer.
    m_refreshTimer.setTimerType(Qt::PreciseTimer);

    m_slowLoadTimer.setSingleShot(true);
    m_slowLoadTimer.setInterval(slowLoadMs);
    connect(&m_slowLoadTimer, &QTimer::timeout, this, [this] { setLoadingDrawn(true); });
    connect(
        keywordsBusyIndicator, &Control::visibleChanged, this, &KeywordsView::updateLoadingLook);
    connect(keywordsList, &Control::enabledChanged, this, &KeywordsView::updateLoadingLook);
    connect(
        m_rows, &datamodel::EntityListModel::countChanged, this, &KeywordsView::updateLoadingLook);
    // Told one turn later, once a sign-in's answer has started the load it leads to.
    for (PendingCallHolder *holder : {m_loginResult, m_getKeywordsResult}) {
        connect(holder, &PendingCallHolder::pendingChanged, this, &KeywordsView::endPulledRefresh,
            Qt::QueuedConnection);
    }
    connect(refreshIndicator, &Control::visibleChanged, this, &KeywordsView::updateLoadingLook);
    // Learnt also while the list is hidden: the next user sees nothing of the previous one's.
    connect(app->pm(), &SettingsStore::valueChanged, this, [this](const QString &key) {
        if (key == usernameKey)
            userChanged();
    });
    m_markTimer.setSingleShot(true);
    m_markTimer.setInterval(markMs);
    connect(&m_markTimer, &QTimer::timeout, this, [this] { setMarkedRow(-1); });
}

KeywordsView::~KeywordsView() = default;

void KeywordsView::creationComplete()
{
    SettingsStore *pm = app()->pm();
    pm->load();
    m_groupId = 0;
    m_groupIdStack.clear();
    m_refreshTimer.setInterval(app()->config().keywordsRefreshMs);
    m_refreshTimer.setSingleShot(false);
    // Busy until the stored credentials are known and through the sign-in with them.
    keywordsBusyIndicator->setVisible(true);
    pm->whenLoaded(this, [this] { login(); });
}

void KeywordsView::login()
{
    const StoredCredentials stored = storedCredentials();
    if (!stored.isComplete()) {
        keywordsBusyIndicator->setVisible(false);
        showLogin();
        return;
    }
    m_refreshTimer.stop();
    clearFailure();
    keywordsBusyIndicator->setVisible(true);
    keywordsList->setSelectedIndex(-1);
    keywordsList->setEnabled(false);
    ++m_calls;
    m_requestedUser = stored.username;
    m_loginResult->hold(m_orvaneMobileAPI->getAccount(stored.username, stored.password));
}

void KeywordsView::showLogin()
{
    pushScreen(QStringLiteral("Login")); // the account's sign-in screen
}

void KeywordsView::loginResult_resultHandler(const QVariant &answer)
{
    if (madeForAnotherUser())
        return;
    keywordsBusyIndicator->setVisible(false);
    const auto response = answerAs<valueObjects::GetAccountResponse>(answer);
    if (response && response->success()) {
        app()->setLoginOK(true);
        showKeywords();
    } else {
        showLogin();
    }
}

void KeywordsView::activate()
{
    keywordsList->setSelectedIndex(-1);
    Main *main = app();
    if (main->loginOK() && main->refreshKeywords()) {
        main->setRefreshKeywords(false);
        if (main->showRootLevelKeywords()) {
            main->setShowRootLevelKeywords(false);
            m_groupId = 0;
            m_groupIdStack.clear();
            m_startedResearch = main->takeStartedResearch();
            if (m_startedResearch)
                navigator()->showNotice(tr("Research started"));
            syncGroupPath();
        }
        showKeywords();
    }
}

void KeywordsView::showKeywords()
{
    m_refreshTimer.stop();
    clearFailure();
    noResultsLabel->setVisible(false);
    keywordsBusyIndicator->setVisible(true);
    keywordsList->setSelectedIndex(-1);
    keywordsList->setEnabled(false);
    const StoredCredentials stored = storedCredentials();
    m_requestedGroupId = m_groupId;
    m_requestedUser = stored.username;
    ++m_calls;
    PendingCall *call = m_orvaneMobileAPI->getKeywords(stored.username, stored.password, m_groupId);
    keepAnswer(call, keptKey(m_groupId));
    m_getKeywordsResult->hold(call);
}

void KeywordsView::reload()
{
    if (app()->loginOK())
        showKeywords();
    else
        login(); // which loads the open level once the service accepts us
}

void KeywordsView::getKeywordsResult_resultHandler(const QVariant &answer)
{
    // Only the latest call is announced, and it was made for the open group; the check keeps
    // the rows of the open group even if that ever changed.
    if (m_requestedGroupId != m_groupId || madeForAnotherUser())
        return;
    setOffline(false);
    const auto response = answerAs<valueObjects::GetKeywordsResponse>(answer);
    // An answer without a list shows as an empty level.
    QVariantList rows;
    if (const datamodel::ListPtr data = response ? response->data() : nullptr)
        rows = data->items();
    showRows(std::move(rows));
    rowsChanged();
    announceFinishedResearches();
    markStartedResearch();
}

void KeywordsView::showRows(QVariantList rows)
{
    // The rows on display are a list of their own: the up row goes in without touching the
    // decoded answer.
    const Keyword *first = rows.isEmpty()
        ? nullptr
        : dynamic_cast<const Keyword *>(datamodel::entityFromVariant(rows.first()));
    if (!atRoot() && (!first || first->group() != upRowGroup)) {
        const auto upRow
            = std::dynamic_pointer_cast<Keyword>(Keyword::staticEntityClass().create());
        upRow->setGroup(upRowGroup);
        rows.prepend(datamodel::entityVariant(upRow));
    }
    datamodel::ListPtr list = datamodel::ObservableList::create(std::move(rows));
    // The same level again keeps its delegates and where it was scrolled to; another level
    // starts at its top.
    if (rowsBelongToOpenLevel())
        m_rows->setListKeepingRows(std::move(list));
    else
        m_rows->setList(std::move(list));
    m_rowsGroupId = m_groupId;
    m_rowsUser = storedCredentials().username;
}

bool KeywordsView::rowsBelongToOpenLevel() const
{
    return m_rowsGroupId == m_groupId && m_rowsUser == storedCredentials().username;
}

// The rows last seen of the open level, while the service cannot be reached.
void KeywordsView::showKeptLevel(const CallFault &fault)
{
    const int group = m_groupId;
    const quint64 call = m_calls;
    findKept(keptKey(group), [this, group, call, fault](const KeptAnswer &kept) {
        // A call started since, or an answer that arrived, has the say.
        if (call != m_calls || group != m_groupId || !m_offline)
            return;
        const auto response = answerAs<valueObjects::GetKeywordsResponse>(
            m_orvaneMobileAPI->decodeKept(QStringLiteral("getKeywords"), kept.body));
        const datamodel::ListPtr data = response ? response->data() : nullptr;
        if (!data) {
            dropKept(keptKey(group));
            return;
        }
        showRows(data->items());
        rowsChanged();
        showMessage(offlineLabel, keptNote(kept.keptAt, fault));
    });
}

const Keyword *KeywordsView::rowAt(qsizetype index) const
{
    const datamodel::ListPtr &rows = m_rows->list();
    return rows && index < rows->size() ? dynamic_cast<const Keyword *>(rows->entityAt(index))
                                        : nullptr;
}

// Runs each time the rows are replaced; below the root the up row is already the first row.
void KeywordsView::rowsChanged()
{
    const qsizetype rowCount = m_rows->count();
    const bool hasContent = atRoot() ? rowCount > 0 : rowCount > 1;
    // A research started with + goes to the root, so only there does + fill the level.
    noResultsLabel->setText(atRoot()
            ? tr("Nothing here yet. Tap + to start a research.")
            : tr("This group is empty. New researches appear at the top level."));
    noResultsLabel->setVisible(!hasContent);
    if (hasContent && listsRunningResearch())
        m_refreshTimer.start();
    keywordsList->setEnabled(true);
    keywordsBusyIndicator->setVisible(false);
}

bool KeywordsView::listsRunningResearch() const
{
    for (qsizetype i = 0; i < m_rows->count(); ++i) {
        const Keyword *row = rowAt(i);
        if (row && !row->keyword().isEmpty() && !row->complete())
            return true;
    }
    return false;
}

void KeywordsView::keywordsList_changeHandler(int index)
{
    const datamodel::EntityPtr entity = m_rows->entityAt(index);
    const auto row = std::dynamic_pointer_cast<Keyword>(entity);
    if (!row)
        return;
    if (!row->group().isEmpty()) {
        if (row->group() == upRowGroup) {
            climbUp();
            return;
        }
        m_groupIdStack.append(m_groupId);
        m_groupId = row->uid();
        syncGroupPath(row->group());
        reload();
    } else if (row->complete()) {
        pushScreen<KeywordView>(datamodel::entityVariant(entity));
    }
}

void KeywordsView::climbUp()
{
    // A group that the service itself calls ".." at the root has no level above.
    if (atRoot())
        return;
    m_groupId = m_groupIdStack.takeLast();
    syncGroupPath();
    reload();
}

void KeywordsView::deviceBack()
{
    // Like a tap on the up row, which is ignored while the level loads.
    if (keywordsList->isEnabled())
        climbUp();
}

void KeywordsView::addKeywordBtn_clickHandler()
{
    // Usable at all times: whether the service takes the research is for its call to say.
    pushScreen<KeywordAddView>();
}

void KeywordsView::refreshTimerHandler()
{
    reload();
}

void KeywordsView::retryBtn_clickHandler()
{
    clearFailure();
    reload();
}

void KeywordsView::callFailed(Failed what, const CallFault &fault)
{
    if (madeForAnotherUser())
        return;
    setOffline(true);
    showMessage(failureLabel,
        what == Failed::SignIn ? tr("Could not sign in. %1").arg(fault.text())
                               : tr("Could not load the list. %1").arg(fault.text()));
    keywordsBusyIndicator->setVisible(false);
    // The rows on display always belong to the open level: a level that could not be opened
    // shows none but its up row, so that every tap is read against that level, until the
    // rows kept of it are found.
    if (!rowsBelongToOpenLevel()) {
        showRows({});
        noResultsLabel->setVisible(false); // not known to be empty
        showMessage(offlineLabel, QString());
    }
    keywordsList->setEnabled(true);
    // The list keeps trying, so that it comes back by itself once the service answers.
    m_refreshTimer.start();
    showKeptLevel(fault);
}

void KeywordsView::clearFailure()
{
    showMessage(failureLabel, QString());
}

void KeywordsView::setOffline(bool offline)
{
    m_offline = offline;
    if (!offline)
        showMessage(offlineLabel, QString());
}

bool KeywordsView::madeForAnotherUser() const
{
    return m_requestedUser != storedCredentials().username;
}

void KeywordsView::userChanged()
{
    // What is on its way for the previous user is not shown when it comes, nor are rows kept
    // of the previous user. The new user's root is loaded as every sign-in is: when the list
    // is next shown.
    ++m_calls;
    m_refreshTimer.stop();
    m_groupId = 0;
    m_groupIdStack.clear();
    syncGroupPath();
    m_rows->setList(datamodel::ObservableList::create());
    m_rowsGroupId.reset();
    m_rowsUser.clear();
    setOffline(false);
    clearFailure();
    m_runningUids.clear();
    m_startedResearch.reset();
    setMarkedRow(-1);
    noResultsLabel->setVisible(false);
    keywordsList->setSelectedIndex(-1);
    keywordsList->setEnabled(true);
    keywordsBusyIndicator->setVisible(false);
}

void KeywordsView::updateLoadingLook()
{
    // A pulled load shows the pull's own indicator instead.
    const bool loading = (keywordsBusyIndicator->isVisible() || !keywordsList->isEnabled())
        && !refreshIndicator->isVisible();
    if (!loading || m_rows->count() == 0) {
        m_slowLoadTimer.stop();
        setLoadingDrawn(loading);
    } else if (!m_loadingDrawn && !m_slowLoadTimer.isActive()) {
        m_slowLoadTimer.start();
    }
}

void KeywordsView::setLoadingDrawn(bool drawn)
{
    if (m_loadingDrawn == drawn)
        return;
    m_loadingDrawn = drawn;
    emit loadingDrawnChanged();
}

// Researches that finish and researches that start.

void KeywordsView::announceFinishedResearches()
{
    QSet<int> running;
    for (qsizetype i = 0; i < m_rows->count(); ++i) {
        const auto row = std::dynamic_pointer_cast<Keyword>(m_rows->entityAt(i));
        if (!row || !row->group().isEmpty() || row->keyword().isEmpty())
            continue;
        if (!row->complete()) {
            running.insert(row->uid());
        } else if (m_runningUids.contains(row->uid())) {
            QPointer<KeywordsView> self(this);
            app()->announcer()->announce(
                tr("“%1” is ready").arg(row->keyword()), tr("Open"), [self, row] {
                    if (self)
                        self->openFinishedResearch(row);
                });
        }
    }
    m_runningUids = std::move(running);
}

void KeywordsView::openFinishedResearch(const datamodel::EntityPtr &research)
{
    navigator()->showFirstScreen(tab());
    pushScreen<KeywordView>(datamodel::entityVariant(research));
}

void KeywordsView::markStartedResearch()
{
    const std::optional<StartedResearch> started = std::exchange(m_startedResearch, std::nullopt);
    if (!started)
        return;
    // By the uid of the service's answer; by its text where that names no row.
    int byUid = -1;
    int byText = -1;
    for (qsizetype i = 0; i < m_rows->count(); ++i) {
        const Keyword *row = rowAt(i);
        if (!row || !row->group().isEmpty())
            continue;
        if (started->uid && row->uid() == *started->uid && byUid < 0)
            byUid = int(i);
        if (row->keyword() == started->keyword && byText < 0)
            byText = int(i);
    }
    const int marked = byUid >= 0 ? byUid : byText;
    if (marked < 0)
        return;
    // Each start is marked anew, also the row marked last.
    setMarkedRow(-1);
    setMarkedRow(marked);
    m_markTimer.start();
}

void KeywordsView::setMarkedRow(int row)
{
    if (row < 0)
        m_markTimer.stop();
    if (m_markedRow == row)
        return;
    m_markedRow = row;
    emit markedRowChanged();
}

void KeywordsView::keywordsList_pullHandler()
{
    // A load whose look is already drawn goes on as it is; one on its way unseen gets the
    // pull's indicator.
    const bool drawnBefore = m_loadingDrawn;
    if (!callOnItsWay())
        reload();
    refreshIndicator->setVisible(callOnItsWay() && !drawnBefore);
}

bool KeywordsView::callOnItsWay() const
{
    return m_loginResult->isPending() || m_getKeywordsResult->isPending();
}

void KeywordsView::endPulledRefresh()
{
    if (!callOnItsWay())
        refreshIndicator->setVisible(false);
}

void KeywordsView::syncGroupPath(const QString &enteredGroup)
{
    const QStringList before = m_groupPath;
    m_groupPath = m_groupPath.mid(0, m_groupIdStack.size());
    if (m_groupPath.size() < m_groupIdStack.size())
        m_groupPath.append(enteredGroup);
    if (m_groupPath == before)
        return;
    groupPathLabel->setText(m_groupPath.isEmpty()
            ? QString()
            : GroupPath::shownText(m_groupPath, QGuiApplication::layoutDirection()));
    groupPathLabel->setVisible(!m_groupPath.isEmpty());
    emit groupPathChanged();
}

QString KeywordsView::groupPathSpokenName() const
{
    return GroupPath::spokenText(m_groupPath);
}
