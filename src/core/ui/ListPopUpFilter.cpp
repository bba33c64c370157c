/*
 * Hides and orders the rows of a source model by a folded search text. Each new key or term
 * function goes through refilter(), which checks whether some row is found by a term alone, then
 * either sorts such rows to the top or returns to source order. The base class calls back
 * filterAcceptsRow() and lessThan(); both rest on labelMatches() and termMatches(), so what shows
 * and what comes first follow the same tests.
 */
#include "core/ui/ListPopUpFilter.h"

#include "core/text/FoldedText.h"
#include "core/ui/ListPopUpRows.h"

#include <algorithm>

ListPopUpFilter::ListPopUpFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{ }

void ListPopUpFilter::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    const QString key = searchKey(text.trimmed());
    // Texts can differ while their keys agree: a space typed after "cote" changes the stored text
    // but not the key, so the rows are left alone.
    if (key == m_searchKey)
        return;
    m_searchKey = key;
    refilter();
}

void ListPopUpFilter::setSearchTerms(SearchTerms terms)
{
    m_terms = std::move(terms);
    refilter();
}

void ListPopUpFilter::refilter()
{
    // Sorted only while other words can find rows, so that a search by label alone costs what
    // it always did and keeps the collection's order as it is.
    bool anyFoundByTerm = false;
    if (m_terms && sourceModel() && m_searchKey.size() >= 2) {
        for (int row = 0, rows = sourceModel()->rowCount(); row < rows && !anyFoundByTerm; ++row)
            anyFoundByTerm = foundByTermOnly(row);
    }
    if (anyFoundByTerm) {
        // sort(0) does nothing when column 0 is already sorted the same way, so invalidate() has
        // to drop the old order first.
        invalidate();
        sort(0);
    } else {
        // Column -1 puts the rows back in the order of the source model.
        if (sortColumn() >= 0)
            sort(-1);
        invalidateFilter();
    }
}

int ListPopUpFilter::collectionRow(int shownRow) const
{
    const QModelIndex shown = index(shownRow, 0);
    return shown.isValid() ? mapToSource(shown).row() : -1;
}

int ListPopUpFilter::shownRow(int collectionRow) const
{
    if (!sourceModel())
        return -1;
    const QModelIndex shown = mapFromSource(sourceModel()->index(collectionRow, 0));
    return shown.isValid() ? shown.row() : -1;
}

QString ListPopUpFilter::searchKey(const QString &text)
{
    return FoldedText::fold(text);
}

bool ListPopUpFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_searchKey.isEmpty() || sourceParent.isValid())
        return true;
    return labelMatches(sourceRow) || termMatches(sourceRow);
}

bool ListPopUpFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const bool leftFirst = foundByTermOnly(left.row());
    if (leftFirst != foundByTermOnly(right.row()))
        return leftFirst;
    return left.row() < right.row();
}

bool ListPopUpFilter::labelMatches(int sourceRow) const
{
    const QModelIndex row = sourceModel()->index(sourceRow, 0);
    const QString label = row.data(ListPopUpRows::LabelRole).toString();
    return searchKey(label).contains(m_searchKey);
}

bool ListPopUpFilter::termMatches(int sourceRow) const
{
    // One letter would find every code that starts with it, mostly rows the label search
    // does not: noise rather than help.
    const auto *rows = qobject_cast<const ListPopUpRows *>(sourceModel());
    // The limit counts the folded key, so a lone "ß", folded to "ss", passes it.
    if (!m_terms || !rows || m_searchKey.size() < 2)
        return false;
    const QStringList terms = m_terms(rows->itemAt(sourceRow));
    return std::any_of(terms.cbegin(), terms.cend(),
        [this](const QString &term) { return searchKey(term).startsWith(m_searchKey); });
}

bool ListPopUpFilter::foundByTermOnly(int sourceRow) const
{
    return termMatches(sourceRow) && !labelMatches(sourceRow);
}
