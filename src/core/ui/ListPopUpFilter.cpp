#include "core/ui/ListPopUpFilter.h"

#include "core/text/FoldedText.h"
#include "core/ui/ListPopUpRows.h"

ListPopUpFilter::ListPopUpFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{ }

void ListPopUpFilter::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    const QString key = searchKey(text.trimmed());
    if (key == m_searchKey)
        return;
    m_searchKey = key;
    invalidateFilter();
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
    if (m_searchKey.isEmpty())
        return true;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    const QString label = row.data(ListPopUpRows::LabelRole).toString();
    return searchKey(label).contains(m_searchKey);
}
