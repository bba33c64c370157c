#include "research/KeywordView.h"

#include "core/application/Main.h"
#include "core/cache/KeptAnswer.h"
#include "core/datamodel/EntityListModel.h"
#include "core/datamodel/ObservableList.h"
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"
#include "core/network/ApiAnswers.h"
#include "core/network/PendingCall.h"
#include "core/network/PendingCallHolder.h"
#include "core/service/OrvaneMobileAPI.h"
#include "core/valueObjects/GetResultsResponse.h"
#include "core/valueObjects/Keyword.h"
#include "core/valueObjects/Result.h"
#include "research/ResultItemRenderer.h"
#include "research/results/ResultsProxyModel.h"

using valueObjects::Result;

namespace {

// The service's marker row of a research that found nothing; it is listed all the same.
const QString noResultMarker = QStringLiteral("no result");

// What a research's results are kept under.
QString keptKey(int researchId)
{
    return QStringLiteral("results-%1").arg(researchId);
}

const Result *asResult(const datamodel::Entity &row)
{
    return dynamic_cast<const Result *>(&row);
}

} // namespace

KeywordView::KeywordView(Main *app, QObject *parent)
    : View(app, parent)
    , m_rows(new datamodel::EntityListModel(&Result::staticEntityClass(), this))
    , m_shown(new ResultsProxyModel(m_rows, this))
    , m_tools(new ResultsToolset(m_rows, m_shown, app->config().downloadsFolder, this))
    , m_details(new ResultDetails(m_shown, this))
    , m_orvaneMobileAPI(new OrvaneMobileAPI(app->network(), app->config().apiOrigin, this))
    , m_getResultsResult(new PendingCallHolder(this))
    , m_delKeywordResult(new PendingCallHolder(this))
{
    // Worked out when a row is drawn, so a long list costs nothing up front.
    m_rows->addComputedRole(
        "label", rowRole<Result>([](const Result &result) { return result.keyword(); }));
    m_rows->addComputedRole("iconName",
        rowRole<Result>([](const Result &result) { return ResultItemRenderer().getIcon(result); }));
    m_rows->addComputedRole("decoratorSource", rowRole<Result>([](const Result &result) {
        ResultItemRenderer renderer;
        renderer.setDecoratorIcon(result);
        // One picture serves every density.
        return renderer.decoratorIcon().at160;
    }));
    m_rows->addComputedRole("message", rowRole<Result>(&ResultItemRenderer::drawnMessage));
    resultsList->setModel(m_shown);
    keywordBusyIndicator->setVisible(false);
    noResultsLabel->setVisible(false);
    failureLabel->setVisible(false);
    busyWhilePending(deleteBtn, m_delKeywordResult);
    offlineLabel->setVisible(false);
    connect(m_tools, &ResultsToolset::sortIndexChanged, this, &KeywordView::sortIndexChanged);
    m_tools->rememberOrderIn(app->pm());

    // Every change of the listed collection, its first filling included, updates the labels.
    connect(m_rows, &QAbstractItemModel::modelReset, this, &KeywordView::rowsChanged);
    connect(m_rows, &QAbstractItemModel::rowsInserted, this, &KeywordView::rowsChanged);
    connect(m_rows, &QAbstractItemModel::rowsRemoved, this, &KeywordView::rowsChanged);
    connect(m_rows, &QAbstractItemModel::dataChanged, this, &KeywordView::rowsChanged);

    connect(m_getResultsResult, &PendingCallHolder::result, this,
        &KeywordView::getResultsResult_resultHandler);
    connect(m_getResultsResult, &PendingCallHolder::fault, this,
        [this](const CallFault &fault) { callFailed(Failed::Load, fault); });
    connect(m_delKeywordResult, &PendingCallHolder::result, this,
        &KeywordView::delKeywordResult_resultHandler);
    connect(m_delKeywordResult, &PendingCallHolder::fault, this,
        [this](const CallFault &fault) { callFailed(Failed::Delete, fault); });
}

KeywordView::~KeywordView()
{
    handOverPendingDelete();
}

const valueObjects::Keyword *KeywordView::research() const
{
    return dynamic_cast<const valueObjects::Keyword *>(datamodel::entityFromVariant(data()));
}

QString KeywordView::title() const
{
    const valueObjects::Keyword *keyword = research();
    return keyword ? keyword->keyword() : QString();
}

int KeywordView::researchId() const
{
    const valueObjects::Keyword *keyword = research();
    return keyword ? keyword->uid() : 0;
}

void KeywordView::creationComplete()
{
    emit titleChanged();
    getResults();
}

bool KeywordView::onItsStack() const
{
    // Nothing is ever pushed above this screen, so on its stack means on top of it.
    return navigator() && navigator()->topScreen(tab()) == this;
}

void KeywordView::getResults()
{
    showFailure(Failed::Load, QString());
    keywordBusyIndicator->setVisible(true);
    const StoredCredentials stored = storedCredentials();
    PendingCall *call = m_orvaneMobileAPI->getResults(
        QString::number(researchId()), stored.username, stored.password);
    keepAnswer(call, keptKey(researchId()));
    m_getResultsResult->hold(call);
}

// The results last seen, while the service cannot be reached.
void KeywordView::showKeptResults(const CallFault &fault)
{
    findKept(keptKey(researchId()), [this, fault](const KeptAnswer &kept) {
        // Live rows, or a retry under way, have the say.
        if (m_loadFailure.isEmpty() || !onItsStack())
            return;
        const auto response = answerAs<valueObjects::GetResultsResponse>(
            m_orvaneMobileAPI->decodeKept(QStringLiteral("getResults"), kept.body));
        datamodel::ListPtr data = response ? response->data() : nullptr;
        if (!data)
            return dropKept(keptKey(researchId()));
        m_rows->setList(std::move(data));
        showMessage(offlineLabel, keptNote(kept.keptAt, fault));
    });
}

void KeywordView::getResultsResult_resultHandler(const QVariant &answer)
{
    if (!onItsStack())
        return; // the user has left; nothing is shown any more
    const auto response = answerAs<valueObjects::GetResultsResponse>(answer);
    const datamodel::ListPtr data = response ? response->data() : nullptr;
    if (!data) {
        callFailed(Failed::Load, CallFault {CallFault::Kind::UnreadableAnswer});
        return;
    }
    showMessage(offlineLabel, QString());
    m_rows->setList(data);
}

void KeywordView::rowsChanged()
{
    keywordBusyIndicator->setVisible(false);
    const datamodel::EntityPtr first = m_rows->entityAt(0);
    const auto *firstResult = first ? asResult(*first) : nullptr;
    noResultsLabel->setVisible(
        m_rows->count() == 0 || (firstResult && firstResult->keyword() == noResultMarker));
}

void KeywordView::deleteBtn_clickHandler()
{
    if (!deleteBtn->isEnabled())
        return;
    // Sent in every state, also over kept results: the service may well answer.
    delKeyword(researchId());
}

void KeywordView::delKeyword(int uid)
{
    showFailure(Failed::Delete, QString());
    deleteBtn->setEnabled(false);
    const StoredCredentials stored = storedCredentials();
    m_delKeywordResult->hold(m_orvaneMobileAPI->delKeyword(
        QString::number(uid), stored.username, stored.password, QStringLiteral("DELETE")));
}

void KeywordView::delKeywordResult_resultHandler(const QVariant &)
{
    // Whatever the service said: the reloaded list shows whether the research is gone. Once
    // the screen has left, popping does nothing.
    app()->setRefreshKeywords(true);
    popScreen();
}

// The user left while a deletion was on its way: its answer still tells the keyword list to
// reload the next time it is shown. So does a failure, as the deletion may have happened.
void KeywordView::handOverPendingDelete()
{
    Navigator *keeper = navigator();
    if (!keeper || !m_delKeywordResult->isPending())
        return;
    PendingCallHolder *holder = m_delKeywordResult;
    disconnect(holder, nullptr, this, nullptr);
    holder->setParent(keeper);
    Main *main = app();
    const auto settle = [main, holder] {
        main->setRefreshKeywords(true);
        holder->deleteLater();
    };
    connect(holder, &PendingCallHolder::result, holder, settle);
    connect(holder, &PendingCallHolder::fault, holder, settle);
}

void KeywordView::retryBtn_clickHandler()
{
    // Both calls may have failed; each is repeated.
    const bool deleteFailed = !m_deleteFailure.isEmpty();
    showFailure(Failed::Delete, QString());
    if (!m_loadFailure.isEmpty())
        getResults();
    if (deleteFailed)
        delKeyword(researchId());
}

void KeywordView::callFailed(Failed what, const CallFault &fault)
{
    if (!onItsStack())
        return;
    if (what == Failed::Load) {
        keywordBusyIndicator->setVisible(false);
        showFailure(what, tr("Could not load the results. %1").arg(fault.text()));
        showKeptResults(fault);
    } else {
        deleteBtn->setEnabled(true);
        showFailure(what, tr("The research was not deleted. %1").arg(fault.text()));
    }
}

// Sets or (with an empty text) clears what one call's failure says.
void KeywordView::showFailure(Failed what, const QString &text)
{
    (what == Failed::Load ? m_loadFailure : m_deleteFailure) = text;
    QStringList texts;
    for (const QString &failure : {m_deleteFailure, m_loadFailure}) {
        if (!failure.isEmpty())
            texts << failure;
    }
    showMessage(failureLabel, texts.join(u'\n'));
}

// The results' tools do the work; the handlers keep the screen's names for its page and tests.
void KeywordView::searchBtn_clickHandler()
{
    m_tools->searchBtn_clickHandler();
}

void KeywordView::closeFilterBtn_clickHandler()
{
    m_tools->closeFilterBtn_clickHandler();
}

void KeywordView::filterInput_changeHandler()
{
    m_tools->filterInput_changeHandler();
}

void KeywordView::sortBtn_changeHandler(int index)
{
    m_tools->sortBtn_changeHandler(index);
}

void KeywordView::exportBtn_clickHandler()
{
    // The file is named after the research.
    m_tools->exportBtn_clickHandler(title());
}

void KeywordView::copyBtn_clickHandler()
{
    m_tools->copyBtn_clickHandler();
}

void KeywordView::openFileBtn_clickHandler()
{
    m_tools->openFileBtn_clickHandler(navigator());
}

void KeywordView::closeNoticeBtn_clickHandler()
{
    m_tools->closeNoticeBtn_clickHandler();
}

void KeywordView::legendBtn_clickHandler()
{
    m_tools->legendBtn_clickHandler();
}

void KeywordView::closeLegendBtn_clickHandler()
{
    m_tools->closeLegendBtn_clickHandler();
}

void KeywordView::resultsList_pressAndHoldHandler(int row)
{
    m_tools->resultsList_pressAndHoldHandler(row);
}

void KeywordView::chartBtn_clickHandler()
{
    m_tools->chartBtn_clickHandler();
}

void KeywordView::closeChartBtn_clickHandler()
{
    m_tools->closeChartBtn_clickHandler();
}

void KeywordView::resultsList_clickHandler(int row)
{
    openDetails(row);
}

void KeywordView::resultsChart_clickHandler(int row)
{
    // The sheet opens over the chart, which is still there when it closes.
    openDetails(row);
}

void KeywordView::openDetails(int row)
{
    // The sheet tells of its own copy only, not of one made of the whole list just before.
    copiedNotice->setVisible(false);
    m_details->open(row);
}

void KeywordView::closeDetailsBtn_clickHandler()
{
    m_details->close();
}

void KeywordView::copyDetailsBtn_clickHandler()
{
    if (m_details->row() >= 0)
        m_tools->copyRowAsCsv(m_details->row());
}

void KeywordView::deviceBack()
{
    // A result's details, the legend, the chart, then the filter close before the screen is
    // left.
    if (detailsSheet->isVisible())
        closeDetailsBtn_clickHandler();
    else if (!m_tools->closeOpenPanel())
        View::deviceBack();
}
