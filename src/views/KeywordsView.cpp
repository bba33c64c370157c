/*
 * Signs the user in with stored credentials and shows one level of their keyword researches at a
 * time. Control starts in creationComplete(), which waits for the settings, then goes through
 * login() and its answer to showKeywords(); the answer to that call fills the row model, and
 * rowsChanged() brings the controls in line with it. The open level is held in m_groupId and the
 * levels above it in m_groupIdStack, so code that changes one must keep the other in step and then
 * call showKeywords(). Faults of both calls meet in callFailed(), which remembers the failed call
 * for a retry.
 */
#include "views/KeywordsView.h"

#include "Main.h"
#include "platform/datamodel/EntityListModel.h"
#include "platform/datamodel/ObservableList.h"
#include "platform/network/PendingCallHolder.h"
#include "services/orvanemobileapi/ApiAnswers.h"
#include "services/orvanemobileapi/OrvaneMobileAPI.h"
#include "valueObjects/GetAccountResponse.h"
#include "valueObjects/GetKeywordsResponse.h"
#include "valueObjects/Keyword.h"

using valueObjects::Keyword;

namespace {
// Marks the row that leads up a level; a row with another non-empty group text is a group to
// descend into.
const QString upRowGroup = QStringLiteral("..");
}

KeywordsView::KeywordsView(Main *app, QObject *parent)
    : View(app, parent)
    , m_orvaneMobileAPI(new OrvaneMobileAPI(app->network(), app->config().apiOrigin, this))
    , m_loginResult(new PendingCallHolder(this))
    , m_getKeywordsResult(new PendingCallHolder(this))
    , m_keywordsList(new ListControl(this))
    , m_keywordsBusyIndicator(new Control(this))
    , m_noResultsLabel(new Control(this, tr("Nothing here yet. Tap + to start a research.")))
    , m_failureLabel(new Control(this))
    , m_renderer(new KeywordItemRenderer(this))
    , m_rows(new datamodel::EntityListModel(&Keyword::staticEntityClass(), this))
{
    m_keywordsBusyIndicator->setVisible(false);
    m_noResultsLabel->setVisible(false);
    m_failureLabel->setVisible(false);
    m_keywordsList->setModel(m_rows);
    connect(m_keywordsList, &ListControl::selectionChangedByUser, this,
        &KeywordsView::keywordsList_changeHandler);
    // Both holders are wired here, before the first call is made; each fault lambda passes on
    // which call it belongs to, because callFailed() serves both.
    connect(
        m_loginResult, &PendingCallHolder::result, this, &KeywordsView::loginResult_resultHandler);
    connect(m_loginResult, &PendingCallHolder::fault, this,
        [this](const CallFault &fault) { callFailed(Failed::SignIn, fault); });
    connect(m_getKeywordsResult, &PendingCallHolder::result, this,
        &KeywordsView::getKeywordsResult_resultHandler);
    connect(m_getKeywordsResult, &PendingCallHolder::fault, this,
        [this](const CallFault &fault) { callFailed(Failed::Reload, fault); });
    connect(&m_refreshTimer, &QTimer::timeout, this, &KeywordsView::refreshTimerHandler);
}

KeywordsView::~KeywordsView() = default;

void KeywordsView::creationComplete()
{
    SettingsStore *pm = app()->pm();
    pm->load();
    m_groupId = 0;
    m_groupIdStack.clear();
    // Set before login(), since the answers that follow may start the timer.
    m_refreshTimer.setInterval(app()->config().keywordsRefreshMs);
    m_refreshTimer.setSingleShot(false);
    // Busy until the stored credentials are known and through the sign-in with them.
    m_keywordsBusyIndicator->setVisible(true);
    // login() reads the user name and password from the store, so it has to wait until loading is
    // done.
    pm->whenLoaded(this, [this] { login(); });
}

void KeywordsView::login()
{
    SettingsStore *pm = app()->pm();
    const QString user = pm->value(QStringLiteral("username")).toString();
    const QString pass = pm->value(QStringLiteral("password")).toString();
    if (user.isEmpty() || pass.isEmpty()) {
        m_keywordsBusyIndicator->setVisible(false);
        showLogin();
        return;
    }
    clearFailure();
    m_keywordsBusyIndicator->setVisible(true);
    m_loginResult->hold(m_orvaneMobileAPI->getAccount(user, pass));
}

void KeywordsView::showLogin()
{
    pushScreen(QStringLiteral("Login"));
}

void KeywordsView::loginResult_resultHandler(const QVariant &answer)
{
    m_keywordsBusyIndicator->setVisible(false);
    const auto response = answerAs<valueObjects::GetAccountResponse>(answer);
    // An answer that cannot be read as the expected type is treated like a refused sign-in. A call
    // without an answer goes to callFailed() instead.
    if (response && response->success()) {
        app()->setLoginOK(true);
        showKeywords();
    } else {
        showLogin();
    }
}

// Reloads only after a successful sign-in and when a refresh was asked for. The root-level flag is
// read only along with that request; alone it stays set until the next one. Both flags are cleared
// before the reload, so one request causes one reload.
void KeywordsView::activate()
{
    m_keywordsList->setSelectedIndex(-1);
    Main *main = app();
    if (main->loginOK() && main->refreshKeywords()) {
        main->setRefreshKeywords(false);
        if (main->showRootLevelKeywords()) {
            main->setShowRootLevelKeywords(false);
            m_groupId = 0;
            m_groupIdStack.clear();
        }
        showKeywords();
    }
}

void KeywordsView::showKeywords()
{
    // The timer repeats, so it is stopped for the length of the call; rowsChanged() or
    // callFailed() starts it again if a research is still running. A slow answer is thus not
    // overtaken by the next tick.
    m_refreshTimer.stop();
    clearFailure();
    m_noResultsLabel->setVisible(false);
    m_keywordsBusyIndicator->setVisible(true);
    m_keywordsList->setSelectedIndex(-1);
    // Keeps the user from changing the level while its rows are on their way; both the answer and
    // a fault enable the list again.
    m_keywordsList->setEnabled(false);
    SettingsStore *pm = app()->pm();
    m_requestedGroupId = m_groupId;
    m_getKeywordsResult->hold(
        m_orvaneMobileAPI->getKeywords(pm->value(QStringLiteral("username")).toString(),
            pm->value(QStringLiteral("password")).toString(), m_groupId));
}

void KeywordsView::getKeywordsResult_resultHandler(const QVariant &answer)
{
    // Only the latest call is announced, and it was made for the open group; the check keeps
    // the rows of the open group even if that ever changed.
    if (m_requestedGroupId != m_groupId)
        return;
    const auto response = answerAs<valueObjects::GetKeywordsResponse>(answer);
    datamodel::ListPtr rows = response ? response->data() : nullptr;
    if (!rows) {
        // An answer without a list shows as an empty level.
        rows = datamodel::ObservableList::create();
        if (response)
            response->setData(rows);
    }
    m_rows->setList(rows);
    rowsChanged();
}

// Runs each time the rows are replaced or a row is inserted into them.
void KeywordsView::rowsChanged()
{
    const datamodel::ListPtr &rows = m_rows->list();
    const qsizetype n = rows->size();
    const qsizetype depth = m_groupIdStack.size();
    // Inside a group the up row alone does not count as content. A group answered with one
    // research first counts as empty (n = 1), then the up row is inserted and the second pass sees
    // n = 2 and hides the label.
    const bool hasContent = (depth > 0 && n > 1) || (depth == 0 && n > 0);
    if (hasContent) {
        m_noResultsLabel->setVisible(false);
        if (listsRunningResearch())
            m_refreshTimer.start();
    } else {
        m_noResultsLabel->setVisible(true);
    }
    const auto *first = n > 0 ? static_cast<const Keyword *>(rows->entityAt(0)) : nullptr;
    // The recursion ends after one step, because the next pass finds the up row in first place.
    if (m_groupId != 0 && (!first || first->group() != upRowGroup)) {
        auto upRow = std::static_pointer_cast<Keyword>(Keyword::staticEntityClass().create());
        upRow->setGroup(upRowGroup);
        rows->insert(0, datamodel::entityVariant(upRow));
        rowsChanged();
    }
    m_keywordsList->setEnabled(true);
    m_keywordsBusyIndicator->setVisible(false);
}

bool KeywordsView::listsRunningResearch() const
{
    const datamodel::ListPtr &rows = m_rows->list();
    for (qsizetype i = 0; rows && i < rows->size(); ++i) {
        const auto *row = static_cast<const Keyword *>(rows->entityAt(i));
        // Rows without a keyword text are skipped, so they never keep the refresh going.
        if (row && !row->keyword().isEmpty() && !row->complete())
            return true;
    }
    return false;
}

void KeywordsView::keywordsList_changeHandler(int index)
{
    datamodel::EntityPtr entity = m_rows->entityAt(index);
    auto row = std::dynamic_pointer_cast<Keyword>(entity);
    if (!row)
        return;
    if (!row->group().isEmpty()) {
        if (row->group() == upRowGroup) {
            // A group that the service itself calls ".." at the root has no level above.
            if (m_groupIdStack.isEmpty())
                return;
            m_groupId = m_groupIdStack.takeLast();
        } else {
            // From the root (0), opening group 7 and then group 12 leaves the stack at 0, 7 with
            // 12 open; the up row then takes 7 back off the stack.
            m_groupIdStack.append(m_groupId);
            m_groupId = row->uid();
        }
        showKeywords();
    } else if (row->complete()) {
        // A research that is not complete falls through, so choosing it opens nothing.
        pushScreen(QStringLiteral("KeywordView"), datamodel::entityVariant(entity));
    }
}

void KeywordsView::addKeywordBtn_clickHandler()
{
    pushScreen(QStringLiteral("KeywordAddView"));
}

void KeywordsView::refreshTimerHandler()
{
    showKeywords();
}

void KeywordsView::retryBtn_clickHandler()
{
    // Copied first, because clearFailure() resets m_failed and neither call would be repeated.
    const Failed what = m_failed;
    clearFailure();
    if (what == Failed::SignIn)
        login();
    else if (what == Failed::Reload)
        showKeywords();
}

void KeywordsView::callFailed(Failed what, const CallFault &fault)
{
    m_failed = what;
    m_failureLabel->setText(what == Failed::SignIn
            ? tr("Could not sign in. %1").arg(fault.text())
            : tr("Could not load the list. %1").arg(fault.text()));
    m_failureLabel->setVisible(true);
    m_keywordsBusyIndicator->setVisible(false);
    if (what == Failed::Reload) {
        // The rows on display stay usable, and a running research is still looked after.
        m_keywordsList->setEnabled(true);
        if (m_rows->list() && listsRunningResearch())
            m_refreshTimer.start();
    }
}

void KeywordsView::clearFailure()
{
    m_failed = Failed::Nothing;
    m_failureLabel->setVisible(false);
    m_failureLabel->setText(QString());
}
