/*
 * Turns a shared observable list into a flat Qt model whose only data is a label read from the
 * item on demand. setItems() subscribes to the list twice: one callback runs ahead of a change and
 * opens the matching model operation, the other runs after it and closes that operation.
 * m_countBefore carries the size from the first callback to the second, so that countChanged goes
 * out only when the size differs.
 */
#include "core/ui/ListPopUpRows.h"

#include "core/datamodel/ObservableList.h"
#include "core/ui/ListItems.h"

ListPopUpRows::ListPopUpRows(QObject *parent)
    : QAbstractListModel(parent)
{ }

void ListPopUpRows::setItems(datamodel::ListPtr items)
{
    if (items == m_items)
        return;
    // count() reads m_items, so the old size has to be taken before the swap.
    const int before = count();
    beginResetModel();
    // The subscriptions to the former list end before m_items changes, since the callbacks would
    // otherwise apply that list's changes to the rows of the new one.
    m_aboutToChange.cancel();
    m_changed.cancel();
    m_items = std::move(items);
    if (m_items) {
        m_aboutToChange = m_items->subscribeAboutToChange(
            [this](const datamodel::ListChange &change) { itemsAboutToChange(change); });
        m_changed = m_items->subscribe(
            [this](const datamodel::ListChange &change) { itemsChanged(change); });
    }
    endResetModel();
    if (count() != before)
        emit countChanged();
}

void ListPopUpRows::setLabelField(const QString &field)
{
    if (field == m_labelField)
        return;
    m_labelField = field;
    // With no rows there is no first or last index to report.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {LabelRole});
}

QVariant ListPopUpRows::itemAt(int row) const
{
    return m_items && row >= 0 && row < m_items->size() ? m_items->at(row) : QVariant();
}

QString ListPopUpRows::labelAt(int row) const
{
    return ListItems::field(itemAt(row), m_labelField).toString();
}

int ListPopUpRows::count() const
{
    return m_items ? int(m_items->size()) : 0;
}

int ListPopUpRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ListPopUpRows::data(const QModelIndex &index, int role) const
{
    if (role != LabelRole || !index.isValid())
        return {};
    return labelAt(index.row());
}

QHash<int, QByteArray> ListPopUpRows::roleNames() const
{
    return {{LabelRole, QByteArrayLiteral("label")}};
}

void ListPopUpRows::itemsAboutToChange(const datamodel::ListChange &change)
{
    m_countBefore = m_items->size();
    // Qt wants the last row inclusive: 3 items from row 2 give 2 + 3 - 1 = 4.
    const int last = int(change.first + change.count - 1);
    switch (change.kind) {
    case datamodel::ListChange::Kind::Added:
        beginInsertRows({}, int(change.first), last);
        break;
    case datamodel::ListChange::Kind::Removed:
        beginRemoveRows({}, int(change.first), last);
        break;
    case datamodel::ListChange::Kind::Replaced:
        // Nothing to open: dataChanged is a single signal, sent from itemsChanged().
        break;
    case datamodel::ListChange::Kind::Reset:
        beginResetModel();
        break;
    }
}

void ListPopUpRows::itemsChanged(const datamodel::ListChange &change)
{
    switch (change.kind) {
    case datamodel::ListChange::Kind::Added:
        endInsertRows();
        break;
    case datamodel::ListChange::Kind::Removed:
        endRemoveRows();
        break;
    case datamodel::ListChange::Kind::Replaced:
        emit dataChanged(index(int(change.first)), index(int(change.first + change.count - 1)));
        break;
    case datamodel::ListChange::Kind::Reset:
        endResetModel();
        break;
    }
    if (m_items->size() != m_countBefore)
        emit countChanged();
}
