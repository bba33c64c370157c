/*
 * Filters and sorts result rows by values worked out beforehand for the whole list. Folded
 * keywords, collation keys and figures are held by source row, so a row number from the list model
 * indexes them directly. A change in the rows runs forgetKeys, which drops them all; the keyword
 * values come back when a comparison asks for them, while the figures are read before a sort needs
 * them. The direction of an order is handled in lessThan, and the proxy itself is told to sort
 * ascending.
 */
#include "views/results/ResultsProxyModel.h"

#include "platform/datamodel/EntityListModel.h"
#include "valueObjects/Result.h"
#include "viewComponents/FoldedText.h"

#include <QLocale>

#include <cmath>
#include <limits>

using valueObjects::Result;

namespace {

bool isKeywordOrder(ResultsProxyModel::Order order)
{
    return order == ResultsProxyModel::Order::KeywordAscending
        || order == ResultsProxyModel::Order::KeywordDescending;
}

bool isAscending(ResultsProxyModel::Order order)
{
    using Order = ResultsProxyModel::Order;
    switch (order) {
    case Order::KeywordAscending:
    case Order::SearchesAscending:
    case Order::CpcAscending:
    case Order::NicheAscending:
    case Order::CompetitionAscending:
        return true;
    default:
        return false;
    }
}

double figureOf(const Result &result, ResultsProxyModel::Order order)
{
    using Order = ResultsProxyModel::Order;
    switch (order) {
    case Order::SearchesAscending:
    case Order::SearchesDescending:
        return result.monthlysearches();
    case Order::CpcAscending:
    case Order::CpcDescending:
        // NaN marks a cost that is no number, and lessThan looks for it before comparing.
        return ResultsProxyModel::costOf(result.cpc())
            .value_or(std::numeric_limits<double>::quiet_NaN());
    case Order::NicheAscending:
    case Order::NicheDescending:
        return result.niche();
    case Order::CompetitionAscending:
    case Order::CompetitionDescending:
        return result.competition();
    default:
        return 0;
    }
}

// A value for every row of the list model, read from its Result; a row that holds none (the
// list model shows only results, so never in practice) gets `other`.
template<typename Value, typename Read>
std::vector<Value> perRow(const datamodel::EntityListModel *rows, Read read, const Value &other)
{
    // One value is added for each row, even for a row without a Result, so that an index in the
    // vector stays equal to the source row.
    std::vector<Value> values;
    const int count = rows->count();
    values.reserve(size_t(count));
    for (int row = 0; row < count; ++row) {
        const datamodel::EntityPtr entity = rows->entityAt(row);
        const auto *result = dynamic_cast<const Result *>(entity.get());
        values.push_back(result ? read(*result) : other);
    }
    return values;
}

} // namespace

ResultsProxyModel::ResultsProxyModel(datamodel::EntityListModel *rows, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_rows(rows)
{
    // Connected before the proxy's own handlers, so that they never read keys of old rows.
    connect(rows, &QAbstractItemModel::modelReset, this, &ResultsProxyModel::forgetKeys);
    connect(rows, &QAbstractItemModel::rowsInserted, this, &ResultsProxyModel::forgetKeys);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &ResultsProxyModel::forgetKeys);
    connect(rows, &QAbstractItemModel::rowsMoved, this, &ResultsProxyModel::forgetKeys);
    connect(rows, &QAbstractItemModel::layoutChanged, this, &ResultsProxyModel::forgetKeys);
    connect(rows, &QAbstractItemModel::dataChanged, this, &ResultsProxyModel::forgetKeys);
    setSourceModel(rows);
}

void ResultsProxyModel::forgetKeys()
{
    m_foldedKeywords.reset();
    m_collationKeys.reset();
    m_figuresStale = true;
    // The figures are read again at once, because lessThan is const and does not fill them itself,
    // as it does the collation keys through collationKeys.
    if (m_order != Order::AsSent && !isKeywordOrder(m_order))
        readFigures();
}

void ResultsProxyModel::setFilterText(const QString &text)
{
    if (text == m_filterText)
        return;
    m_filterText = text;
    m_foldedFilter = FoldedText::fold(text);
    // The order and the keys do not depend on the text, so the filter alone is run again.
    invalidateRowsFilter();
}

void ResultsProxyModel::setOrder(Order order)
{
    if (order == m_order)
        return;
    m_order = order;
    if (order == Order::AsSent) {
        // Column -1 takes the proxy back to the list model's own order.
        sort(-1);
        return;
    }
    // This has to come before the sort: m_figures does not record which order it was read for, so
    // lessThan would compare the figures of the previous one.
    if (!isKeywordOrder(order))
        readFigures();
    // The proxy sorts ascending by lessThan, which knows the direction: a cost that is no
    // number goes last both ways. Already sorting, it only needs to sort again.
    if (sortColumn() == 0)
        invalidate();
    else
        sort(0, Qt::AscendingOrder);
}

void ResultsProxyModel::readFigures()
{
    const Order order = m_order;
    m_figures = perRow(
        m_rows, [order](const Result &result) { return figureOf(result, order); },
        std::numeric_limits<double>::quiet_NaN());
    m_figuresStale = false;
}

const QList<QString> &ResultsProxyModel::foldedKeywords() const
{
    if (!m_foldedKeywords) {
        const std::vector<QString> folded = perRow(
            m_rows, [](const Result &result) { return FoldedText::fold(result.keyword()); },
            QString());
        m_foldedKeywords = QList<QString>(folded.cbegin(), folded.cend());
    }
    return *m_foldedKeywords;
}

const std::vector<QCollatorSortKey> &ResultsProxyModel::collationKeys() const
{
    if (!m_collationKeys) {
        if (!m_collator) {
            // The collator outlives forgetKeys, which drops just the keys made with it.
            m_collator.emplace();
            m_collator->setCaseSensitivity(Qt::CaseInsensitive);
        }
        const QCollator &collator = *m_collator;
        m_collationKeys = perRow(
            m_rows,
            [&collator](const Result &result) { return collator.sortKey(result.keyword()); },
            collator.sortKey(QString()));
    }
    return *m_collationKeys;
}

datamodel::EntityPtr ResultsProxyModel::entityAt(int row) const
{
    const QModelIndex shown = index(row, 0);
    // A row out of range gives an invalid index and so null. The shown row is mapped back first,
    // because the list model counts its rows unfiltered and unsorted.
    return shown.isValid() ? m_rows->entityAt(mapToSource(shown).row()) : nullptr;
}

std::optional<double> ResultsProxyModel::costOf(const QString &cpc)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(cpc, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool ResultsProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (m_foldedFilter.isEmpty())
        return true;
    const QList<QString> &keywords = foldedKeywords();
    return sourceRow < keywords.size() && keywords[sourceRow].contains(m_foldedFilter);
}

bool ResultsProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const size_t a = size_t(left.row());
    const size_t b = size_t(right.row());
    const bool ascending = isAscending(m_order);
    if (isKeywordOrder(m_order)) {
        const std::vector<QCollatorSortKey> &keys = collationKeys();
        if (a >= keys.size() || b >= keys.size())
            return false;
        const int order = keys[a].compare(keys[b]);
        // Equal keys give false in both directions, which the sort takes as a tie; "<=" here would
        // break the strict ordering it relies on.
        return ascending ? order < 0 : order > 0;
    }
    if (m_figuresStale || a >= m_figures.size() || b >= m_figures.size())
        return false;
    const double x = m_figures[a];
    const double y = m_figures[b];
    // With NaN on the right, 0.85 comes first; NaN against 0.85 and NaN against NaN both give
    // false, whatever the direction.
    if (std::isnan(x) || std::isnan(y))
        return !std::isnan(x) && std::isnan(y); // what is no number goes last
    return ascending ? x < y : x > y;
}
