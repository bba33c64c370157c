/*
 * Runs the tools around a results list: filter, sort order, count, chart, legend, CSV export and
 * copying. The filter and sort handlers change the shared ResultsProxyModel, whose reset signal
 * leads to shownRowsChanged(), where the labels and buttons are set from the row counts. An export
 * is handed to the DownloadSaver, and its saved or failed signal brings the notice and frees the
 * button again. The copied notice and the export notice each have a single-shot timer that hides
 * them. An order the user chooses is stored only once rememberOrderIn() has been given a store.
 */
#include "research/results/ResultsToolset.h"

#include "core/datamodel/EntityListModel.h"
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"
#include "core/settings/SettingsStore.h"
#include "core/valueObjects/Result.h"
#include "research/ResultItemRenderer.h"
#include "research/results/ChartPoints.h"
#include "research/results/CsvText.h"
#include "research/results/ReaderNumbers.h"
#include "research/results/ResultsCsv.h"
#include "research/results/ResultsProxyModel.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

using valueObjects::Result;
using Order = ResultsProxyModel::Order;

namespace {

// Null both for a missing entity and for one that is no Result, so callers need a single check.
const Result *asResult(const datamodel::EntityPtr &row)
{
    return row ? dynamic_cast<const Result *>(row.get()) : nullptr;
}

// The orders offered, in the order of sortChoices().
constexpr Order orders[]
    = {Order::AsSent, Order::KeywordAscending, Order::KeywordDescending, Order::SearchesDescending,
        Order::SearchesAscending, Order::CpcAscending, Order::CpcDescending, Order::NicheDescending,
        Order::NicheAscending, Order::CompetitionAscending, Order::CompetitionDescending};

// The names of the orders in the settings store, in the order of `orders`: they stay when
// the choices are renamed, translated or reordered.
constexpr const char *orderNames[] = {"original", "keyword-ascending", "keyword-descending",
    "searches-descending", "searches-ascending", "cpc-ascending", "cpc-descending",
    "niche-descending", "niche-ascending", "competition-ascending", "competition-descending"};
// This compares only the lengths of the two tables. Their order, and that of sortChoices(), must
// be kept in step by hand, because one index is used for all three.
static_assert(std::size(orderNames) == std::size(orders));

void toClipboard(const QString &text)
{
    // A process without a GUI (a test of the screen alone) has no clipboard.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(text);
}

} // namespace

ResultsToolset::ResultsToolset(datamodel::EntityListModel *rows, ResultsProxyModel *shown,
    const QString &downloadsFolder, QObject *parent)
    : QObject(parent)
    , m_rows(rows)
    , m_shown(shown)
    , m_saver(new DownloadSaver(downloadsFolder, this))
    , m_chartPoints(new ChartPoints(shown, this))
{
    for (Control *hidden : {filterInput, countLabel, noMatchLabel, exportNotice, openFileBtn,
             copiedNotice, legendPanel, chartPanel})
        hidden->setVisible(false);
    // Searching and charting need rows; shownRowsChanged() enables both buttons once there are
    // some.
    searchBtn->setEnabled(false);
    chartBtn->setEnabled(false);
    // The first choice matches Order::AsSent, which a new ResultsProxyModel starts with.
    sortBtn->setText(sortChoices().constFirst());

    connect(filterInput, &Control::textChanged, this, &ResultsToolset::filterInput_changeHandler);
    connect(m_shown, &QAbstractItemModel::modelReset, this, &ResultsToolset::shownRowsChanged);
    connect(m_shown, &QAbstractItemModel::layoutChanged, this, &ResultsToolset::shownRowsChanged);
    connect(m_shown, &QAbstractItemModel::rowsInserted, this, &ResultsToolset::shownRowsChanged);
    connect(m_shown, &QAbstractItemModel::rowsRemoved, this, &ResultsToolset::shownRowsChanged);
    m_copiedTimer.setSingleShot(true);
    m_copiedTimer.setInterval(copiedNoticeMs);
    // With the notice as the context object, the connection ends when the notice is destroyed.
    connect(&m_copiedTimer, &QTimer::timeout, copiedNotice,
        [this] { copiedNotice->setVisible(false); });
    m_exportNoticeTimer.setSingleShot(true);
    m_exportNoticeTimer.setInterval(exportNoticeMs);
    // Running out of time does the same as closing by hand, so the saved path is forgotten as
    // well.
    connect(
        &m_exportNoticeTimer, &QTimer::timeout, this, &ResultsToolset::closeNoticeBtn_clickHandler);
    connect(m_saver, &DownloadSaver::saved, this, &ResultsToolset::exportSaved);
    connect(m_saver, &DownloadSaver::failed, this, &ResultsToolset::exportFailed);
}

QStringList ResultsToolset::sortChoices() const
{
    // In the order of `orders`.
    return {tr("Original order"), tr("Keyword A–Z"), tr("Keyword Z–A"), tr("Most searches"),
        tr("Fewest searches"), tr("Lowest CPC"), tr("Highest CPC"), tr("Highest niche"),
        tr("Lowest niche"), tr("Lowest competition"), tr("Highest competition")};
}

// Looks the order up in the table rather than using the enum's value, so the index fits
// sortChoices() however the enum is arranged.
int ResultsToolset::sortIndex() const
{
    const auto found = std::find(std::cbegin(orders), std::cend(orders), m_shown->order());
    return int(found - std::cbegin(orders));
}

QQmlListProperty<LegendEntry> ResultsToolset::legendEntries()
{
    // The entries are made on the first read and belong to this object; later reads return the
    // same ones.
    if (m_legend.isEmpty()) {
        const auto icon = [this](const QString &name, const QString &text) {
            m_legend.append(new LegendEntry(name, {}, text, this));
        };
        // Each bar entry sets one figure to 100 and the other to 0, so that its picture differs
        // from the other's in both.
        const auto rating = [this](int niche, int competition, const QString &text) {
            const QString image = ResultItemRenderer::getMultiDPIIcon(
                ResultItemRenderer::ratingImageName(niche, competition), false)
                                      .at160;
            m_legend.append(new LegendEntry({}, image, text, this));
        };
        for (const char *name : {"ruby", "key", "blank"})
            icon(QLatin1String(name), iconMeaning(QLatin1String(name)));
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

// Any name other than the two tested, "blank" among them, gets the last text.
QString ResultsToolset::iconMeaning(const QString &iconName)
{
    if (iconName == QLatin1String("ruby"))
        return tr("A ruby: a keyword the service marks as a gem.");
    if (iconName == QLatin1String("key"))
        return tr("A key: a keyword the service marks with a key.");
    return tr("No icon: a keyword with no mark.");
}

void ResultsToolset::shownRowsChanged()
{
    const int all = m_rows->count();
    const int shown = m_shown->count();
    // With 3 rows shown out of 120 the label reads "3 of 120", the numbers written by
    // ReaderNumbers.
    countLabel->setText(
        tr("%1 of %2").arg(ReaderNumbers::integer(shown), ReaderNumbers::integer(all)));
    countLabel->setVisible(all > 0);
    searchBtn->setEnabled(all > 0);
    chartBtn->setEnabled(all > 0);
    // The filter is blamed only when there are rows to search and a text is set; an empty answer
    // shows no such message.
    const bool nothingMatches = all > 0 && shown == 0 && !m_shown->filterText().isEmpty();
    noMatchLabel->setText(
        nothingMatches ? tr("No keyword contains \"%1\".").arg(m_shown->filterText()) : QString());
    noMatchLabel->setVisible(nothingMatches);
}

void ResultsToolset::searchBtn_clickHandler()
{
    // An open filter is closed before the button's state is looked at, so it can be closed even
    // after the rows have gone.
    if (filterInput->isVisible()) {
        closeFilterBtn_clickHandler();
        return;
    }
    if (searchBtn->isEnabled())
        filterInput->setVisible(true);
}

void ResultsToolset::closeFilterBtn_clickHandler()
{
    // The emptied text reaches filterInput_changeHandler() through textChanged and lifts the
    // filter, so a hidden field does not go on hiding rows.
    filterInput->setText(QString());
    filterInput->setVisible(false);
}

void ResultsToolset::filterInput_changeHandler()
{
    m_shown->setFilterText(filterInput->text());
    // Called directly too, because setFilterText() sends no reset when the shown rows stay the
    // same. Going from "xq" to "xqz" with no match for either, the message must still quote the
    // new text.
    shownRowsChanged();
}

void ResultsToolset::sortBtn_changeHandler(int index)
{
    // The range is tested before the index is used on the table. Choosing the current order again
    // changes nothing and writes nothing.
    if (index < 0 || index >= int(std::size(orders)) || orders[index] == m_shown->order())
        return;
    showOrder(index);
    // Saving belongs here and not in showOrder(), which rememberOrderIn() also uses: an order just
    // read from the store need not be written back.
    if (m_orderStore) {
        m_orderStore->setValue(sortKey, orderName(index));
        m_orderStore->save();
    }
}

// The index must be valid, as both callers make sure. The model gets its order before the signal
// is sent, because sortIndex() reads it from there.
void ResultsToolset::showOrder(int index)
{
    m_shown->setOrder(orders[index]);
    sortBtn->setText(sortChoices().at(index));
    emit sortIndexChanged();
}

void ResultsToolset::rememberOrderIn(SettingsStore *store)
{
    m_orderStore = store;
    if (!store)
        return;
    const QVariant stored = store->value(sortKey);
    // A missing value, or one of another type, counts as an unknown name. "cpc-ascending" gives 5,
    // which is Order::CpcAscending.
    const int index = stored.typeId() == QMetaType::QString ? orderIndex(stored.toString()) : -1;
    // Neither -1 for an unknown name nor 0 for "original" touches the order the model already has.
    if (index > 0 && orders[index] != m_shown->order())
        showOrder(index);
}

QString ResultsToolset::orderName(int index)
{
    if (index < 0 || index >= int(std::size(orderNames)))
        return {};
    return QString::fromLatin1(orderNames[index]);
}

int ResultsToolset::orderIndex(const QString &name)
{
    const auto found = std::find_if(std::cbegin(orderNames), std::cend(orderNames),
        [&name](const char *known) { return name == QLatin1String(known); });
    return found == std::cend(orderNames) ? -1 : int(found - std::cbegin(orderNames));
}

QString ResultsToolset::csvOfShownRows() const
{
    return shownRowsCsv().text();
}

// The titles must stand in the order in which ResultsCsv::appendRow() writes the fields.
ResultsCsv ResultsToolset::shownRowsCsv() const
{
    return ResultsCsv({tr("keyword"), tr("monthly searches"), tr("cost per click"), tr("niche"),
                          tr("competition")},
        m_shown);
}

void ResultsToolset::exportBtn_clickHandler(const QString &name)
{
    // A disabled button means an export is still under way, and another would overwrite
    // m_exportedRows. The test is on all rows, so a filter that matches nothing still exports the
    // header.
    if (!exportBtn->isEnabled() || m_rows->count() == 0)
        return;
    // Noted now, since the filter or the rows may have changed by the time the saver reports back.
    m_exportedRows = m_shown->count();
    const ResultsCsv csv = shownRowsCsv();
    // The function holds `csv` by reference, so it may be run only while this method has not
    // returned. If the byte order mark is refused, no record is written.
    const bool saving = m_saver->save(name, QStringLiteral(".csv"), [&csv](const auto &put) {
        // With a byte order mark, spreadsheets read the file as UTF-8 rather than guess.
        if (put(QByteArrayLiteral("\xEF\xBB\xBF")))
            csv.writeUtf8(put, ResultsCsv::filePieceChars);
    });
    if (saving)
        exportBtn->setEnabled(false);
}

void ResultsToolset::exportSaved(const QString &path)
{
    exportBtn->setEnabled(true);
    const QFileInfo file(path);
    // QT_TR_N_NOOP only marks the text for the translators; the lookup happens in counted(), under
    // this class's name. Both names go in with one arg() call, so a file name that contains "%2"
    // is not filled in itself. For 12 rows the notice ends like "as results.csv in Downloads",
    // with the last folder only.
    showExportNotice(ReaderNumbers::counted(staticMetaObject.className(),
                         QT_TR_N_NOOP("Saved %Ln keyword(s) as %1 in %2"), m_exportedRows)
                         .arg(file.fileName(), file.absoluteDir().dirName()),
        path);
}

void ResultsToolset::exportFailed(DownloadSaver::Failure failure)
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
    // Without a path, showExportNotice() hides the button that opens the file.
    showExportNotice(text, QString());
}

void ResultsToolset::showExportNotice(const QString &text, const QString &savedPath)
{
    m_savedPath = savedPath;
    exportNotice->setText(text);
    exportNotice->setVisible(true);
    openFileBtn->setVisible(!savedPath.isEmpty());
    // start() begins again if the timer is running, so a notice that replaces another gets its
    // full time.
    m_exportNoticeTimer.start();
}

void ResultsToolset::openFileBtn_clickHandler(Navigator *navigator)
{
    if (m_savedPath.isEmpty())
        return;
    // The name and the URL are taken before the notice closes, because closing clears m_savedPath.
    const QString name = QFileInfo(m_savedPath).fileName();
    const QUrl file = QUrl::fromLocalFile(m_savedPath);
    closeNoticeBtn_clickHandler();
    // As a page is opened; the navigator's notice then says that no app took it.
    if (navigator && !navigator->browser()->open(file))
        navigator->showNotice(tr("No app could open %1.").arg(name));
}

void ResultsToolset::closeNoticeBtn_clickHandler()
{
    // Stopped, so that an old timeout does not fire after the notice has been closed.
    m_exportNoticeTimer.stop();
    m_savedPath.clear();
    exportNotice->setVisible(false);
    openFileBtn->setVisible(false);
}

void ResultsToolset::copyBtn_clickHandler()
{
    if (m_rows->count() == 0)
        return;
    toClipboard(csvOfShownRows());
    // The number counts the shown rows and not the header, which is copied with them.
    showCopied(ReaderNumbers::counted(staticMetaObject.className(),
        QT_TR_N_NOOP("Copied %Ln keyword(s) as CSV"), m_shown->count()));
}

void ResultsToolset::resultsList_pressAndHoldHandler(int row)
{
    const Result *result = asResult(m_shown->entityAt(row));
    // A row outside the list has no entity, so a press there ends here.
    if (!result)
        return;
    toClipboard(result->keyword());
    showCopied(tr("Copied"));
}

void ResultsToolset::copyRowAsCsv(int row)
{
    const Result *result = asResult(m_shown->entityAt(row));
    if (!result)
        return;
    CsvText csv;
    // The fields stand in the order of ResultsCsv::appendRow(), so a pasted row lines up with an
    // exported one; the two have to change together.
    csv.addRecord({CsvText::textField(result->keyword()),
        QString::number(result->monthlysearches()), CsvText::textField(result->cpc()),
        QString::number(result->niche()), QString::number(result->competition())});
    // One line to paste, without the record's line break.
    toClipboard(csv.text().chopped(2));
    showCopied(tr("Copied"));
}

void ResultsToolset::chartBtn_clickHandler()
{
    // As with the filter, an open chart can be closed even when the button has since been
    // disabled.
    if (chartPanel->isVisible()) {
        closeChartBtn_clickHandler();
        return;
    }
    if (!chartBtn->isEnabled())
        return;
    // The points are active before the panel appears, and closeChartBtn_clickHandler() hides the
    // panel before it stops them, so these two handlers never show a panel with inactive points.
    m_chartPoints->setActive(true);
    chartPanel->setVisible(true);
}

void ResultsToolset::closeChartBtn_clickHandler()
{
    chartPanel->setVisible(false);
    m_chartPoints->setActive(false);
}

void ResultsToolset::showCopied(const QString &text)
{
    copiedNotice->setText(text);
    copiedNotice->setVisible(true);
    // Copying again while the notice is up restarts its time.
    m_copiedTimer.start();
}

void ResultsToolset::legendBtn_clickHandler()
{
    legendPanel->setVisible(true);
}

void ResultsToolset::closeLegendBtn_clickHandler()
{
    legendPanel->setVisible(false);
}

bool ResultsToolset::closeOpenPanel()
{
    // One call closes one panel: the legend first, then the chart, then the filter. With the
    // legend and the chart open and no filter, two calls return true and the third returns false,
    // which tells the caller that nothing was left to close.
    if (legendPanel->isVisible())
        closeLegendBtn_clickHandler();
    else if (chartPanel->isVisible())
        closeChartBtn_clickHandler();
    else if (filterInput->isVisible())
        closeFilterBtn_clickHandler();
    else
        return false;
    return true;
}
