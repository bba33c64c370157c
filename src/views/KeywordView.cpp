/*
 * Shows one research's results and lets the user filter, sort, copy, export and delete them.
 * creationComplete() starts the load; the answer goes into m_rows, whose signals update the
 * labels, and m_shown presents those rows filtered and sorted to the list, the CSV text and the
 * counts. Loading and deleting each have their own call holder and failure text, joined in one
 * label. A failed load falls back to the results kept from an earlier answer. A deletion still
 * under way when the screen is destroyed is handed to the navigator.
 */
#include "views/KeywordView.h"

#include "app/Main.h"
#include "platform/cache/KeptAnswer.h"
#include "platform/datamodel/EntityListModel.h"
#include "platform/datamodel/ObservableList.h"
#include "platform/navigation/BrowserOpener.h"
#include "platform/navigation/Navigator.h"
#include "platform/network/PendingCall.h"
#include "platform/network/PendingCallHolder.h"
#include "services/orvanemobileapi/ApiAnswers.h"
#include "services/orvanemobileapi/OrvaneMobileAPI.h"
#include "valueObjects/GetResultsResponse.h"
#include "valueObjects/Keyword.h"
#include "valueObjects/Result.h"
#include "views/ResultItemRenderer.h"
#include "views/results/CsvText.h"
#include "views/results/ReaderNumbers.h"
#include "views/results/ResultsProxyModel.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

using valueObjects::Result;
using Order = ResultsProxyModel::Order;

namespace {

// The service's marker row of a research that found nothing; it is listed all the same.
const QString noResultMarker = QStringLiteral("no result");

// What a research's results are kept under.
QString keptKey(int researchId)
{
    // Research 7 gives "results-7". Storing, finding and dropping a kept answer all have to use
    // this key, or an answer would be kept where it is not looked for.
    return QStringLiteral("results-%1").arg(researchId);
}

const Result *asResult(const datamodel::Entity &row)
{
    // Null for an entity of any other class, so callers test before use.
    return dynamic_cast<const Result *>(&row);
}

// The orders offered, in the order of sortChoices().
constexpr Order orders[]
    = {Order::AsSent, Order::KeywordAscending, Order::KeywordDescending, Order::SearchesDescending,
        Order::SearchesAscending, Order::CpcAscending, Order::CpcDescending, Order::NicheDescending,
        Order::NicheAscending, Order::CompetitionAscending, Order::CompetitionDescending};

void toClipboard(const QString &text)
{
    // A process without a GUI (a test of the screen alone) has no clipboard.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(text);
}

} // namespace

// Members are initialised in the order of their declaration, so m_rows has to be declared before
// m_shown, which takes it as its source.
KeywordView::KeywordView(Main *app, QObject *parent)
    : View(app, parent)
    , m_orvaneMobileAPI(new OrvaneMobileAPI(app->network(), app->config().apiOrigin, this))
    , m_getResultsResult(new PendingCallHolder(this))
    , m_delKeywordResult(new PendingCallHolder(this))
    , m_rows(new datamodel::EntityListModel(&Result::staticEntityClass(), this))
    , m_shown(new ResultsProxyModel(m_rows, this))
    , m_saver(new DownloadSaver(app->config().downloadsFolder, this))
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
    // The list shows the filtered and sorted model, so a row number that comes from the list
    // counts in m_shown and not in m_rows.
    resultsList->setModel(m_shown);
    keywordBusyIndicator->setVisible(false);
    noResultsLabel->setVisible(false);
    failureLabel->setVisible(false);
    busyWhilePending(deleteBtn, m_delKeywordResult);
    offlineLabel->setVisible(false);
    for (Control *hidden : {filterInput, countLabel, noMatchLabel, exportNotice, openFileBtn,
             copiedNotice, legendPanel})
        hidden->setVisible(false);
    // shownRowsChanged() enables it as soon as there are rows to search.
    searchBtn->setEnabled(false);
    sortBtn->setText(sortChoices().constFirst());

    connect(filterInput, &Control::textChanged, this, &KeywordView::filterInput_changeHandler);
    connect(m_shown, &QAbstractItemModel::modelReset, this, &KeywordView::shownRowsChanged);
    connect(m_shown, &QAbstractItemModel::layoutChanged, this, &KeywordView::shownRowsChanged);
    connect(m_shown, &QAbstractItemModel::rowsInserted, this, &KeywordView::shownRowsChanged);
    connect(m_shown, &QAbstractItemModel::rowsRemoved, this, &KeywordView::shownRowsChanged);
    m_copiedTimer.setSingleShot(true);
    m_copiedTimer.setInterval(copiedNoticeMs);
    connect(&m_copiedTimer, &QTimer::timeout, copiedNotice,
        [this] { copiedNotice->setVisible(false); });
    m_exportNoticeTimer.setSingleShot(true);
    m_exportNoticeTimer.setInterval(exportNoticeMs);
    // Running out of time does the same as the close button, so the saved path is forgotten
    // together with the notice.
    connect(
        &m_exportNoticeTimer, &QTimer::timeout, this, &KeywordView::closeNoticeBtn_clickHandler);
    connect(m_saver, &DownloadSaver::saved, this, &KeywordView::exportSaved);
    connect(m_saver, &DownloadSaver::failed, this, &KeywordView::exportFailed);

    // Every change of the listed collection, its first filling included, updates the labels.
    connect(m_rows, &QAbstractItemModel::modelReset, this, &KeywordView::rowsChanged);
    connect(m_rows, &QAbstractItemModel::rowsInserted, this, &KeywordView::rowsChanged);
    connect(m_rows, &QAbstractItemModel::rowsRemoved, this, &KeywordView::rowsChanged);
    connect(m_rows, &QAbstractItemModel::dataChanged, this, &KeywordView::rowsChanged);

    connect(m_getResultsResult, &PendingCallHolder::result, this,
        &KeywordView::getResultsResult_resultHandler);
    // Both calls end in callFailed(); the lambda adds which of them it was, as the fault alone
    // does not say.
    connect(m_getResultsResult, &PendingCallHolder::fault, this,
        [this](const CallFault &fault) { callFailed(Failed::Load, fault); });
    connect(m_delKeywordResult, &PendingCallHolder::result, this,
        &KeywordView::delKeywordResult_resultHandler);
    connect(m_delKeywordResult, &PendingCallHolder::fault, this,
        [this](const CallFault &fault) { callFailed(Failed::Delete, fault); });
}

KeywordView::~KeywordView()
{
    // Has to happen in this destructor: the holder is a child of the screen, and the QObject
    // destructor that runs later would delete it along with the pending call.
    handOverPendingDelete();
}

const valueObjects::Keyword *KeywordView::research() const
{
    // Null when the screen's data is not a Keyword; title() is then empty and researchId() is 0.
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
    // The title is worked out from data() and not stored, so bindings have to be told to read it
    // again.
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
    // Clears the message, and also marks a load as under way: showKeptResults() reads an empty
    // m_loadFailure as a sign to leave the rows alone.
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
    // The fault is captured by value, so the callback does not depend on callFailed() still
    // running.
    findKept(keptKey(researchId()), [this, fault](const KeptAnswer &kept) {
        // Live rows, or a retry under way, have the say.
        if (m_loadFailure.isEmpty() || !onItsStack())
            return;
        // The operation's name selects the decoding, so a kept body is read as an answer to
        // getResults.
        const auto response = answerAs<valueObjects::GetResultsResponse>(
            m_orvaneMobileAPI->decodeKept(QStringLiteral("getResults"), kept.body));
        datamodel::ListPtr data = response ? response->data() : nullptr;
        // A kept body that gives no list is dropped, so the next failed load does not find it
        // again.
        if (!data)
            return dropKept(keptKey(researchId()));
        // The failure text is left standing: the user sees the old rows together with the reason
        // why they are not fresh.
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
    // An answer without a list is treated like a failed call, which also brings in the kept
    // results.
    if (!data) {
        callFailed(Failed::Load, CallFault {CallFault::Kind::UnreadableAnswer});
        return;
    }
    showMessage(offlineLabel, QString());
    // The model's signals do the rest: they call rowsChanged(), which hides the busy indicator and
    // sets the label for an empty result.
    m_rows->setList(data);
}

void KeywordView::rowsChanged()
{
    keywordBusyIndicator->setVisible(false);
    const datamodel::EntityPtr first = m_rows->entityAt(0);
    const auto *firstResult = first ? asResult(*first) : nullptr;
    // A research without results can come as an empty list or as the marker row, which is looked
    // for in the first row only.
    noResultsLabel->setVisible(
        m_rows->count() == 0 || (firstResult && firstResult->keyword() == noResultMarker));
}

void KeywordView::deleteBtn_clickHandler()
{
    // Stops a second request while one is under way, since delKeyword() disables the button.
    if (!deleteBtn->isEnabled())
        return;
    // Sent in every state, also over kept results: the service may well answer.
    delKeyword(researchId());
}

void KeywordView::delKeyword(int uid)
{
    showFailure(Failed::Delete, QString());
    // Stays off until the call fails; after an answer the screen is popped instead.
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
    // Comes after the flag, so the flag is already set when the keyword list is on top again.
    popScreen();
}

// The user left while a deletion was on its way: its answer still tells the keyword list to
// reload the next time it is shown. So does a failure, as the deletion may have happened.
void KeywordView::handOverPendingDelete()
{
    Navigator *keeper = navigator();
    // Without a navigator nobody could take the holder over, and without a pending call there is
    // no answer to wait for; the holder then goes with the screen.
    if (!keeper || !m_delKeywordResult->isPending())
        return;
    PendingCallHolder *holder = m_delKeywordResult;
    // Cuts the links to this screen's handlers, which must not run on an object that is being
    // destroyed.
    disconnect(holder, nullptr, this, nullptr);
    // As the navigator's child, the holder is no longer deleted with this screen and can wait for
    // the answer.
    holder->setParent(keeper);
    Main *main = app();
    // Captures the app and the holder but not this, as the screen is gone when it runs.
    // deleteLater() is needed because it runs inside a signal of the holder itself.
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
    // Clears m_deleteFailure, which is why deleteFailed is read before this line.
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
        // Must follow showFailure(): with m_loadFailure still empty, the kept results would be
        // passed over.
        showKeptResults(fault);
    } else {
        // Undoes what delKeyword() did, so that the user can try again.
        deleteBtn->setEnabled(true);
        showFailure(what, tr("The research was not deleted. %1").arg(fault.text()));
    }
}

// Sets or (with an empty text) clears what one call's failure says.
void KeywordView::showFailure(Failed what, const QString &text)
{
    (what == Failed::Load ? m_loadFailure : m_deleteFailure) = text;
    QStringList texts;
    // If both calls failed, the label gets two lines, the deletion first; clearing one text leaves
    // the other in place.
    for (const QString &failure : {m_deleteFailure, m_loadFailure}) {
        if (!failure.isEmpty())
            texts << failure;
    }
    showMessage(failureLabel, texts.join(u'\n'));
}

QStringList KeywordView::sortChoices() const
{
    // In the order of `orders`.
    return {tr("Original order"), tr("Keyword A–Z"), tr("Keyword Z–A"), tr("Most searches"),
        tr("Fewest searches"), tr("Lowest CPC"), tr("Highest CPC"), tr("Highest niche"),
        tr("Lowest niche"), tr("Lowest competition"), tr("Highest competition")};
}

int KeywordView::sortIndex() const
{
    // The position is also the index into sortChoices(): SearchesDescending is at 3, and so is
    // "Most searches". The two lists have to be changed together. An order missing from the table
    // would give the table's size, one past the last index.
    const auto found = std::find(std::cbegin(orders), std::cend(orders), m_shown->order());
    return int(found - std::cbegin(orders));
}

QQmlListProperty<LegendEntry> KeywordView::legendEntries()
{
    // Filled on the first read and reused afterwards; the entries are children of this view. The
    // returned property points at m_legend itself and not at a copy.
    if (m_legend.isEmpty()) {
        const auto icon = [this](const QString &name, const QString &text) {
            m_legend.append(new LegendEntry(name, {}, text, this));
        };
        // Draws the rating picture for a pair of values; the calls below set one side to 100 and
        // the other to 0, so each picture brings out the side its text explains.
        const auto rating = [this](int niche, int competition, const QString &text) {
            const QString image = ResultItemRenderer::getMultiDPIIcon(
                ResultItemRenderer::ratingImageName(niche, competition), false)
                                      .at160;
            m_legend.append(new LegendEntry({}, image, text, this));
        };
        icon(QStringLiteral("ruby"), tr("A ruby: a keyword the service marks as a gem."));
        icon(QStringLiteral("key"), tr("A key: a keyword the service marks with a key."));
        icon(QStringLiteral("blank"), tr("No icon: a keyword with no mark."));
        rating(
            100, 0, tr("Left bars: the niche rating. More bars, a better niche for the keyword."));
        rating(0, 100,
            tr("Right bars: the competition. More bars, more others compete for the keyword."));
        m_legend.append(new LegendEntry({}, {},
            tr("Searches: how often the keyword is searched for in a month. CPC: what an "
               "advertiser pays for a click, as the service reports it."),
            this));
    }
    return QQmlListProperty<LegendEntry>(this, &m_legend);
}

void KeywordView::shownRowsChanged()
{
    const int all = m_rows->count();
    const int shown = m_shown->count();
    countLabel->setText(
        tr("%1 of %2").arg(ReaderNumbers::integer(shown), ReaderNumbers::integer(all)));
    countLabel->setVisible(all > 0);
    searchBtn->setEnabled(all > 0);
    // All three conditions are needed: with no rows at all, noResultsLabel speaks instead, and
    // without a filter there is no text to quote. With 40 rows and a filter that none contains,
    // the screen says "0 of 40" and quotes the filter.
    const bool nothingMatches = all > 0 && shown == 0 && !m_shown->filterText().isEmpty();
    noMatchLabel->setText(
        nothingMatches ? tr("No keyword contains \"%1\".").arg(m_shown->filterText()) : QString());
    noMatchLabel->setVisible(nothingMatches);
}

void KeywordView::searchBtn_clickHandler()
{
    // A second tap closes the filter. This comes before the test for an enabled button, so an open
    // filter can be closed even when there are no rows left to search.
    if (filterInput->isVisible()) {
        closeFilterBtn_clickHandler();
        return;
    }
    if (searchBtn->isEnabled())
        filterInput->setVisible(true);
}

void KeywordView::closeFilterBtn_clickHandler()
{
    // Emptying the text fires textChanged, and filterInput_changeHandler() then lifts the filter;
    // hiding the input alone would leave rows hidden without a visible reason.
    filterInput->setText(QString());
    filterInput->setVisible(false);
}

void KeywordView::filterInput_changeHandler()
{
    m_shown->setFilterText(filterInput->text());
    // Called directly because a new filter need not change the rows: going from "xy" to "xyz" with
    // no match for either moves nothing in the model, but the message has to quote the new text.
    shownRowsChanged();
}

void KeywordView::sortBtn_changeHandler(int index)
{
    // An index outside the table, such as -1, and the order already in use both change nothing and
    // emit nothing.
    if (index < 0 || index >= int(std::size(orders)) || orders[index] == m_shown->order())
        return;
    m_shown->setOrder(orders[index]);
    sortBtn->setText(sortChoices().at(index));
    // Has to come after setOrder(), because sortIndex() is worked out from the model's current
    // order.
    emit sortIndexChanged();
}

QString KeywordView::csvOfShownRows() const
{
    CsvText csv;
    csv.addRecord({CsvText::textField(tr("keyword")), CsvText::textField(tr("monthly searches")),
        CsvText::textField(tr("cost per click")), CsvText::textField(tr("niche")),
        CsvText::textField(tr("competition"))});
    // Goes through m_shown, so the text holds just the rows that pass the filter, in the order on
    // screen.
    const int count = m_shown->count();
    for (int row = 0; row < count; ++row) {
        const datamodel::EntityPtr entity = m_shown->entityAt(row);
        const Result *result = entity ? asResult(*entity) : nullptr;
        if (!result)
            continue;
        // QString::number() writes no group separators: 12000 stays 12000, where 12,000 would
        // bring a comma into the record. The cost per click goes through textField() like the
        // keyword.
        csv.addRecord({CsvText::textField(result->keyword()),
            QString::number(result->monthlysearches()), CsvText::textField(result->cpc()),
            QString::number(result->niche()), QString::number(result->competition())});
    }
    return csv.text();
}

void KeywordView::exportBtn_clickHandler()
{
    if (!exportBtn->isEnabled() || m_rows->count() == 0)
        return;
    // With a byte order mark, spreadsheets read the file as UTF-8 rather than guess.
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + csvOfShownRows().toUtf8();
    // Noted now, since the user may change the filter before exportSaved() reports the number.
    m_exportedRows = m_shown->count();
    // The button goes off only when the save was accepted; exportSaved() or exportFailed() turns
    // it on again.
    if (m_saver->save(title(), QStringLiteral(".csv"), bytes))
        exportBtn->setEnabled(false);
}

void KeywordView::exportSaved(const QString &path)
{
    exportBtn->setEnabled(true);
    const QFileInfo file(path);
    // The class name is the translation context in which the marked text is listed. Giving arg()
    // both strings at once fills both places in one pass, so a "%2" inside a file name stays as it
    // is.
    showExportNotice(ReaderNumbers::counted(staticMetaObject.className(),
                         QT_TR_N_NOOP("Saved %Ln keyword(s) as %1 in %2"), m_exportedRows)
                         .arg(file.fileName(), file.absoluteDir().dirName()),
        path);
}

void KeywordView::exportFailed(DownloadSaver::Failure failure)
{
    exportBtn->setEnabled(true);
    const QString folder = QDir::toNativeSeparators(m_saver->folder());
    QString text;
    switch (failure) {
    case DownloadSaver::Failure::NoFolder:
        text = tr("The keywords were not saved: this device has no Downloads folder.");
        break;
    case DownloadSaver::Failure::FolderNotWritable:
        text = tr("The keywords were not saved: the folder %1 cannot be written to.").arg(folder);
        break;
    case DownloadSaver::Failure::WriteFailed:
        text = tr("The keywords were not saved: the file could not be written in %1.").arg(folder);
        break;
    }
    showExportNotice(text, QString());
}

void KeywordView::showExportNotice(const QString &text, const QString &savedPath)
{
    // Also replaces the path of an earlier save with an empty one after a failure, so the open
    // button cannot lead to the older file.
    m_savedPath = savedPath;
    exportNotice->setText(text);
    exportNotice->setVisible(true);
    openFileBtn->setVisible(!savedPath.isEmpty());
    // Starting a running timer begins its time anew, so a notice that replaces another gets its
    // full time.
    m_exportNoticeTimer.start();
}

void KeywordView::openFileBtn_clickHandler()
{
    if (m_savedPath.isEmpty())
        return;
    // Name and address are taken before the notice is closed, because closing clears m_savedPath.
    const QString name = QFileInfo(m_savedPath).fileName();
    const QUrl file = QUrl::fromLocalFile(m_savedPath);
    closeNoticeBtn_clickHandler();
    // As a page is opened; the navigator's notice then says that no app took it.
    if (navigator() && !navigator()->browser()->open(file))
        navigator()->showNotice(tr("No app could open %1.").arg(name));
}

void KeywordView::closeNoticeBtn_clickHandler()
{
    // Needed when the notice is closed by hand or by opening the file; when the timer itself led
    // here, it has stopped already.
    m_exportNoticeTimer.stop();
    m_savedPath.clear();
    exportNotice->setVisible(false);
    openFileBtn->setVisible(false);
}

void KeywordView::copyBtn_clickHandler()
{
    if (m_rows->count() == 0)
        return;
    toClipboard(csvOfShownRows());
    showCopied(ReaderNumbers::counted(staticMetaObject.className(),
        QT_TR_N_NOOP("Copied %Ln keyword(s) as CSV"), m_shown->count()));
}

void KeywordView::resultsList_pressAndHoldHandler(int row)
{
    // The row counts in the filtered and sorted list; looked up in m_rows, the same number could
    // give another keyword.
    const datamodel::EntityPtr entity = m_shown->entityAt(row);
    const Result *result = entity ? asResult(*entity) : nullptr;
    if (!result)
        return;
    toClipboard(result->keyword());
    showCopied(tr("Copied"));
}

void KeywordView::showCopied(const QString &text)
{
    copiedNotice->setText(text);
    copiedNotice->setVisible(true);
    // Another copy while the notice is up restarts the time, so the newer text is shown for the
    // full interval.
    m_copiedTimer.start();
}

void KeywordView::legendBtn_clickHandler()
{
    legendPanel->setVisible(true);
}

void KeywordView::closeLegendBtn_clickHandler()
{
    legendPanel->setVisible(false);
}

void KeywordView::deviceBack()
{
    // Each press undoes one thing, the legend before the filter: with both open, the third press
    // is the one that reaches the base view's handling.
    if (legendPanel->isVisible())
        closeLegendBtn_clickHandler();
    else if (filterInput->isVisible())
        closeFilterBtn_clickHandler();
    else
        View::deviceBack();
}
