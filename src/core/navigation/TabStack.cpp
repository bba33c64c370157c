/*
 * Keeps a tab's entries bottom first, so the last row is the top. push() and takeTop() change the
 * list between the model's begin and end calls, then move the top mark, and announce the depth
 * last. Entries are not deleted here.
 */
#include "core/navigation/TabStack.h"

#include "core/navigation/StackEntry.h"

TabStack::TabStack(QObject *parent)
    : QAbstractListModel(parent)
{ }

void TabStack::push(StackEntry *entry)
{
    if (StackEntry *previous = top())
        previous->setTop(false);
    // The new row's index is the old depth: with two entries, it is row 2.
    beginInsertRows({}, depth(), depth());
    m_entries.append(entry);
    endInsertRows();
    entry->setTop(true);
    emit depthChanged();
}

StackEntry *TabStack::takeTop()
{
    if (m_entries.isEmpty())
        return nullptr;
    beginRemoveRows({}, depth() - 1, depth() - 1);
    StackEntry *entry = m_entries.takeLast();
    endRemoveRows();
    entry->setTop(false);
    if (StackEntry *now = top())
        now->setTop(true);
    emit depthChanged();
    return entry;
}

int TabStack::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : depth();
}

QVariant TabStack::data(const QModelIndex &index, int role) const
{
    if (role != EntryRole || !index.isValid() || index.row() >= depth())
        return {};
    return QVariant::fromValue(static_cast<QObject *>(m_entries.at(index.row())));
}

QHash<int, QByteArray> TabStack::roleNames() const
{
    return {{EntryRole, "entry"}};
}
