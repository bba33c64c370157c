/*
 * Maps shown rows to rows of the list model through two vectors of row numbers: m_ordered holds
 * every row in the chosen order, m_picked those the filter lets through. A new order or a change
 * in the list model rebuilds the first and then the second, a new filter text only the second, and
 * data() and entityAt() look rows up in whichever of them shown() returns. Sorting by keyword
 * turns the keywords into integer ranks and counts the rows into place, while the other orders
 * compare doubles. The folded keywords and the ranks are caches, to be dropped before anything is
 * worked out from changed rows.
 */
#include "research/results/ResultsProxyModel.h"

#include "core/datamodel/EntityListModel.h"
#include "core/datamodel/ObservableList.h"
#include "core/text/FoldedText.h"
#include "core/valueObjects/Result.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <limits>
#include <numeric>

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

// A cost that is no number becomes NaN, which orderedRows() puts last in both directions. The
// keyword orders and AsSent end in the default, but orderedRows() deals with those before it reads
// any figure.
double figureOf(const Result &result, ResultsProxyModel::Order order)
{
    using Order = ResultsProxyModel::Order;
    switch (order) {
    case Order::SearchesAscending:
    case Order::SearchesDescending:
        return result.monthlysearches();
    case Order::CpcAscending:
    case Order::CpcDescending:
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
    // The value at index i belongs to row i of the list model, so a row without a result still
    // needs an entry, or the later ones would shift.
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

// Lists shorter than this are sorted by keyword on the UI thread alone; longer ones in parts.
constexpr int rowsPerPart = 20000;
constexpr int maxParts = 4;

// The list model's own order: a count of 3 gives 0, 1, 2. Every sort here starts from it, so a
// stable sort leaves ties in the answer's order.
std::vector<int> everyRow(int count)
{
    std::vector<int> rows(static_cast<size_t>(count));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

} // namespace

ResultsProxyModel::ResultsProxyModel(datamodel::EntityListModel *rows, QObject *parent)
    : QAbstractListModel(parent)
    , m_rows(rows)
    , m_ordered(everyRow(rows->count()))
{
    // Any change of the rows is one reset here: the rows shown are worked out again.
    using Model = QAbstractItemModel;
    // beginResetModel() has to come before the list model alters its rows and endResetModel()
    // after, hence one handler for the signals sent before a change and another for those sent
    // after it.
    const auto aboutToChange = [this] { sourceAboutToChange(); };
    const auto changed = [this] { sourceChanged(); };
    connect(rows, &Model::modelAboutToBeReset, this, aboutToChange);
    connect(rows, &Model::layoutAboutToBeChanged, this, aboutToChange);
    connect(rows, &Model::rowsAboutToBeInserted, this, aboutToChange);
    connect(rows, &Model::rowsAboutToBeRemoved, this, aboutToChange);
    connect(rows, &Model::rowsAboutToBeMoved, this, aboutToChange);
    connect(rows, &Model::modelReset, this, changed);
    connect(rows, &Model::layoutChanged, this, changed);
    connect(rows, &Model::rowsInserted, this, changed);
    connect(rows, &Model::rowsRemoved, this, changed);
    connect(rows, &Model::rowsMoved, this, changed);
    connect(rows, &Model::dataChanged, this, &ResultsProxyModel::sourceValuesChanged);
}

QHash<int, QByteArray> ResultsProxyModel::roleNames() const
{
    return m_rows->roleNames();
}

int ResultsProxyModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(shown().size());
}

int ResultsProxyModel::sourceRow(int row) const
{
    const std::vector<int> &rows = shown();
    return row >= 0 && size_t(row) < rows.size() ? rows[size_t(row)] : -1;
}

QVariant ResultsProxyModel::data(const QModelIndex &index, int role) const
{
    // An index of another model, such as the list model itself, counts rows differently and would
    // fetch the wrong one.
    if (!index.isValid() || index.model() != this)
        return {};
    const int row = sourceRow(index.row());
    return row < 0 ? QVariant() : m_rows->data(m_rows->index(row), role);
}

datamodel::EntityPtr ResultsProxyModel::entityAt(int row) const
{
    const int source = sourceRow(row);
    return source < 0 ? nullptr : m_rows->entityAt(source);
}

void ResultsProxyModel::setFilterText(const QString &text)
{
    if (text == m_filterText)
        return;
    m_filterText = text;
    const QString folded = FoldedText::fold(text);
    // Texts that differ only in what folding removes, such as letter case, show the same rows.
    // m_filterText is already updated by then, so filterText() returns what was typed.
    if (folded == m_foldedFilter)
        return;
    // A text that holds the one before can only leave fewer of the rows it left.
    const bool narrower = isFiltered() && folded.contains(m_foldedFilter);
    // Going from "sho" to "shoe" picks from the rows already shown. Going from "shoe" to "show"
    // may bring rows back, so it starts from m_ordered again.
    const std::vector<int> &from = narrower ? m_picked : m_ordered;
    const std::vector<int> &before = shown();
    std::vector<int> picked = folded.isEmpty() ? std::vector<int>() : pickRows(from, folded);
    const std::vector<int> &after = folded.isEmpty() ? m_ordered : picked;
    // The comparison comes before m_foldedFilter changes, because shown() chooses its vector by
    // that member. When the rows stay the same the views hear nothing, but the new filter is still
    // stored, as the next call tests against it.
    const bool same = after == before;
    if (!same)
        beginResetModel();
    m_foldedFilter = folded;
    m_picked = std::move(picked);
    if (!same)
        endResetModel();
}

void ResultsProxyModel::setOrder(Order order)
{
    if (order == m_order)
        return;
    // The folded keywords and ranks stay valid here, since only the order changes and not the
    // rows. m_picked follows the order of m_ordered, so it has to be picked anew after it.
    beginResetModel();
    m_order = order;
    m_ordered = orderedRows();
    if (isFiltered())
        m_picked = pickRows(m_ordered, m_foldedFilter);
    endResetModel();
}

void ResultsProxyModel::forgetKeys()
{
    m_folded.reset();
    m_keywordRanks.reset();
}

void ResultsProxyModel::sourceAboutToChange()
{
    // One reset is open at a time: a second announcement before the change is finished must not
    // begin another.
    if (m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
}

void ResultsProxyModel::sourceChanged()
{
    // The keys go first, because orderedRows() and pickRows() would otherwise answer from the old
    // keywords.
    forgetKeys();
    m_ordered = orderedRows();
    m_picked = isFiltered() ? pickRows(m_ordered, m_foldedFilter) : std::vector<int>();
    if (m_resetting) {
        m_resetting = false;
        endResetModel();
    }
}

void ResultsProxyModel::sourceValuesChanged(const QModelIndex &first, const QModelIndex &last)
{
    forgetKeys();
    // Here a shown row and its list model row have the same number, so the range can be passed on
    // as it is.
    if (m_order == Order::AsSent && !isFiltered()) {
        emit dataChanged(index(first.row()), index(last.row()));
        return;
    }
    // A changed keyword or figure may move the rows or let others through.
    std::vector<int> ordered = orderedRows();
    std::vector<int> picked = isFiltered() ? pickRows(ordered, m_foldedFilter) : std::vector<int>();
    // The new rows are worked out beside the old ones, so that the reset can begin before the
    // members change, and can be left out when no row moved, appeared or vanished.
    if (ordered != m_ordered || picked != m_picked) {
        beginResetModel();
        m_ordered = std::move(ordered);
        m_picked = std::move(picked);
        endResetModel();
        return;
    }
    const std::vector<int> &rows = shown();
    // Neighbours in the list model may lie far apart here, so each changed row is announced by
    // itself: list model rows 2 and 3 may be shown rows 7 and 0.
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row] >= first.row() && rows[row] <= last.row())
            emit dataChanged(index(int(row)), index(int(row)));
    }
}

std::vector<int> ResultsProxyModel::orderedRows()
{
    std::vector<int> rows = everyRow(m_rows->count());
    if (m_order == Order::AsSent)
        return rows;
    const bool ascending = isAscending(m_order);
    if (isKeywordOrder(m_order)) {
        // Rows of each place in the collator's order, each place in the answer's order.
        const std::vector<int> &ranks = keywordRanks();
        // The ranks run from 0 without gaps, so the highest plus one is the number of places. An
        // empty list has no highest element to read.
        const int places = ranks.empty() ? 0 : *std::max_element(ranks.cbegin(), ranks.cend()) + 1;
        std::vector<int> firstOfPlace(size_t(places) + 1, 0);
        for (const int rank : ranks)
            ++firstOfPlace[size_t(ascending ? rank : places - 1 - rank) + 1];
        // A counting sort: after the sum, each entry is the first position of its place. Ranks 1,
        // 0, 1 ascending give 0, 1, 3, and the rows come out as 1, 0, 2. Descending mirrors the
        // places and gives rows 0, 2, 1; rows 0 and 2, which tie, keep their order both ways
        // because the rows are walked forwards.
        std::partial_sum(firstOfPlace.begin(), firstOfPlace.end(), firstOfPlace.begin());
        for (size_t row = 0; row < ranks.size(); ++row) {
            const int place = ascending ? ranks[row] : places - 1 - ranks[row];
            rows[size_t(firstOfPlace[size_t(place)]++)] = int(row);
        }
        return rows;
    }
    const Order order = m_order;
    const std::vector<double> figures = perRow(
        m_rows, [order](const Result &result) { return figureOf(result, order); },
        std::numeric_limits<double>::quiet_NaN());
    // NaN compares false with everything, which would break the ordering stable_sort() requires,
    // so it is handled first. Costs of 0.85, none and 0.40 give rows 2, 0, 1 ascending and 0, 2, 1
    // descending.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const double x = figures[size_t(a)];
        const double y = figures[size_t(b)];
        if (std::isnan(x) || std::isnan(y))
            return !std::isnan(x) && std::isnan(y); // what is no number goes last
        return ascending ? x < y : x > y;
    });
    return rows;
}

std::vector<int> ResultsProxyModel::pickRows(
    const std::vector<int> &from, const QString &folded) const
{
    return foldedKeywords().rowsContaining(folded, from);
}

const std::vector<int> &ResultsProxyModel::keywordRanks()
{
    // The ranks do not depend on the direction, so one set serves both keyword orders until
    // forgetKeys() drops it.
    if (m_keywordRanks)
        return *m_keywordRanks;
    // The collator depends on no row, so it outlives forgetKeys() and is set up only once.
    if (!m_collator) {
        m_collator.emplace();
        m_collator->setCaseSensitivity(Qt::CaseInsensitive);
    }
    std::optional<std::vector<int>> ranks = ranksByFoldedText();
    m_keywordRanks = ranks ? std::move(*ranks) : ranksBySortKeys();
    return *m_keywordRanks;
}

std::optional<std::vector<int>> ResultsProxyModel::ranksByFoldedText()
{
    // Plain ASCII keywords, lower-cased, mostly come in the collator's order already when
    // sorted by their bytes; so they are, and the collator only checks each row against the
    // one before it. That costs a few bytes a row where the collation keys of a hundred
    // thousand rows took twenty megabytes. Other texts, and a language whose collator orders
    // some ASCII otherwise (Danish "aa" after "z"), take the keys.
    const FoldedKeywords &folded = foldedKeywords();
    if (!folded.isAscii())
        return std::nullopt;
    const int count = int(folded.size());
    std::vector<int> sorted = everyRow(count);
    sortInParts(sorted, [&folded](int a, int b) { return folded.at(a).compare(folded.at(b)) < 0; });
    const datamodel::ListPtr &list = m_rows->list();
    const auto keywordOf = [&list](int row) {
        const auto *result = dynamic_cast<const Result *>(list->entityAt(row));
        return result ? result->keyword() : QString();
    };
    std::vector<int> ranks(size_t(count), 0);
    int rank = 0;
    for (int i = 1; i < count; ++i) {
        const int order
            = m_collator->compare(keywordOf(sorted[size_t(i - 1)]), keywordOf(sorted[size_t(i)]));
        // Checking neighbours is enough, since the collator's order is transitive: if no row comes
        // before the one ahead of it, the whole list is in order. A single pair the wrong way
        // round gives up this route, and keywordRanks() falls back on the sort keys.
        if (order > 0)
            return std::nullopt;
        if (order < 0)
            ++rank;
        // A rank rises only where the collator sees a difference, so keywords it holds equal share
        // one even if their folded bytes differ. The first sorted row keeps the 0 it was given at
        // the start.
        ranks[size_t(sorted[size_t(i)])] = rank;
    }
    return ranks;
}

std::vector<int> ResultsProxyModel::ranksBySortKeys()
{
    const QCollator &collator = *m_collator;
    // The keys are made here: made on other threads, they would stay in those threads' heaps.
    const std::vector<QCollatorSortKey> keys = perRow(
        m_rows, [&collator](const Result &result) { return collator.sortKey(result.keyword()); },
        collator.sortKey(QString()));
    const int count = int(keys.size());
    const auto before
        = [&keys](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; };
    std::vector<int> sorted = everyRow(count);
    sortInParts(sorted, before);
    std::vector<int> ranks(size_t(count), 0);
    int rank = 0;
    for (int i = 1; i < count; ++i) {
        // The list is sorted, so the earlier key is either before the next or equal to it, and one
        // comparison tells whether a new rank begins.
        if (before(sorted[size_t(i - 1)], sorted[size_t(i)]))
            ++rank;
        ranks[size_t(sorted[size_t(i)])] = rank;
    }
    return ranks;
}

// The comparison is called from several threads at once for a long list, so it may only read what
// it shares, and whatever it needs must be made before the call.
void ResultsProxyModel::sortInParts(
    std::vector<int> &rows, const std::function<bool(int, int)> &before)
{
    const int count = int(rows.size());
    // A long list is sorted in parts on threads of their own, and the parts merged in pairs,
    // each pair on a thread; a merge keeps equal keywords in the answer's order.
    const int parts = count < rowsPerPart ? 1 : maxParts;
    std::vector<int> bounds;
    // The product is taken in 64 bits, as a large count times the part could overflow an int. For
    // 20000 rows the bounds are 0, 5000, 10000, 15000 and 20000.
    for (int part = 0; part <= parts; ++part)
        bounds.push_back(int(qint64(count) * part / parts));
    const auto inParallel = [](int jobs, const std::function<void(int)> &job) {
        std::vector<std::future<void>> others;
        for (int i = 1; i < jobs; ++i)
            others.push_back(std::async(std::launch::async, job, i));
        // The calling thread does the first job itself, then waits for the rest. get() also passes
        // on an exception from a job, and no merge starts before every part it reads is sorted.
        job(0);
        for (std::future<void> &other : others)
            other.get();
    };
    inParallel(parts, [&](int part) {
        std::stable_sort(
            rows.begin() + bounds[size_t(part)], rows.begin() + bounds[size_t(part + 1)], before);
    });
    // The width counts the parts already merged into one run. With four parts, the first round
    // merges 0 with 1 and 2 with 3 on two threads, and the second merges the two halves; with one
    // part the loop does not run.
    for (int width = 1; width < parts; width *= 2) {
        const int merges = (parts + 2 * width - 1) / (2 * width);
        inParallel(merges, [&](int merge) {
            const int first = merge * 2 * width;
            const int middle = std::min(parts, first + width);
            const int end = std::min(parts, first + 2 * width);
            std::inplace_merge(rows.begin() + bounds[size_t(first)],
                rows.begin() + bounds[size_t(middle)], rows.begin() + bounds[size_t(end)], before);
        });
    }
}

const FoldedKeywords &ResultsProxyModel::foldedKeywords() const
{
    // Filled on first use even from const methods. ranksByFoldedText() calls it before the sort
    // starts its threads, so they find it complete.
    if (!m_folded) {
        m_folded.emplace();
        const int count = m_rows->count();
        m_folded->reserve(count, qsizetype(count) * 48);
        const datamodel::ListPtr &list = m_rows->list();
        for (int row = 0; row < count; ++row) {
            const auto *result = dynamic_cast<const Result *>(list->entityAt(row));
            // The position in m_folded is the list model's row, so a row without a result adds an
            // empty keyword to keep the two in step.
            m_folded->append(result ? result->keyword() : QString());
        }
        m_folded->squeeze();
    }
    return *m_folded;
}

std::optional<double> ResultsProxyModel::costOf(const QString &cpc)
{
    bool ok = false;
    // The C locale reads a point as the decimal sign whatever the reader's language is.
    const double value = QLocale::c().toDouble(cpc, &ok);
    // Text such as "inf" or "nan" can parse as a double. Keeping it out leaves NaN in figureOf()
    // with one meaning: no number.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
