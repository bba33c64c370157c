/*
 * Fills the details sheet from one row of the shown results. open() copies the row's figures into
 * display strings, announces them with one changed() and then shows the sheet; close() hides it
 * and forgets the row number, but the strings stay. Because a row number means nothing after the
 * model resets or reorders, both signals close an open sheet.
 */
#include "research/results/ResultDetails.h"

#include "core/valueObjects/Result.h"
#include "research/ResultItemRenderer.h"
#include "research/results/ReaderNumbers.h"
#include "research/results/ResultsProxyModel.h"
#include "research/results/ResultsToolset.h"

using valueObjects::Result;

ResultDetails::ResultDetails(ResultsProxyModel *shown, QObject *parent)
    : QObject(parent)
    , m_shown(shown)
{
    detailsSheet->setVisible(false);
    // The figures may belong to a row the filter no longer shows, or to an answer replaced.
    const auto rowsGone = [this] {
        if (detailsSheet->isVisible())
            close();
    };
    connect(m_shown, &QAbstractItemModel::modelReset, this, rowsGone);
    connect(m_shown, &QAbstractItemModel::layoutChanged, this, rowsGone);
}

// A row without a Result returns before any member is touched, so a sheet already open keeps its
// earlier figures.
bool ResultDetails::open(int shownRow)
{
    const datamodel::EntityPtr entity = m_shown->entityAt(shownRow);
    const auto *result = dynamic_cast<const Result *>(entity.get());
    if (!result)
        return false;
    m_row = shownRow;
    m_keyword = result->keyword();
    ResultItemRenderer renderer;
    m_iconName = renderer.getIcon(*result);
    m_ratingImage = renderer.decoratorIcon().at160;
    m_searches = ReaderNumbers::integer(result->monthlysearches());
    const QString cpc = result->cpc();
    // An empty cost gets words instead of a bare "$". Under a German translation "3.40" goes in as
    // "3,40"; with English texts it goes in as sent.
    m_cost = cpc.isEmpty()
        ? tr("Not given")
        : ResultItemRenderer::tr("$%1", "a cost in US dollars, as the service gives it")
              .arg(ReaderNumbers::translated() ? ReaderNumbers::decimalText(cpc) : cpc);
    const auto outOf100
        = [](int rating) { return tr("%1 of 100").arg(ReaderNumbers::integer(rating)); };
    m_niche = outOf100(result->niche());
    m_competition = outOf100(result->competition());
    detailsSheet->setText(tr("Details of %1").arg(m_keyword));
    // Sent before the sheet is made visible, so bindings hold the new figures when it appears.
    emit changed();
    detailsSheet->setVisible(true);
    return true;
}

void ResultDetails::close()
{
    detailsSheet->setVisible(false);
    m_row = -1;
}

QString ResultDetails::iconMeaning() const
{
    return ResultsToolset::iconMeaning(m_iconName);
}
