/*
 * Every change to the content after construction goes through announce(), which tells one group of
 * subscribers, applies the change and then tells the other. Both notifications carry the same
 * event.
 */
#include "core/datamodel/ObservableList.h"

namespace datamodel {

ObservableList::ObservableList(QVariantList items)
    : m_items(std::move(items))
{ }

ListPtr ObservableList::create(QVariantList items)
{
    return std::make_shared<ObservableList>(std::move(items));
}

EntityPtr ObservableList::entityPtrAt(qsizetype index) const
{
    const QVariant &item = m_items.at(index);
    return entityFromVariant(item) ? item.value<EntityPtr>() : nullptr;
}

// Compares by identity. An item that is no entity reference counts as null here, so a null
// argument finds the first such item.
qsizetype ObservableList::indexOf(const Entity *entity) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (entityFromVariant(m_items.at(i)) == entity)
            return i;
    }
    return -1;
}

template<class Change>
void ObservableList::announce(
    ListChange::Kind kind, qsizetype first, qsizetype count, Change &&change)
{
    const ListChange event {this, kind, first, count};
    m_aboutToChange.emitEvent(event);
    change();
    m_changed.emitEvent(event);
}

void ObservableList::insert(qsizetype index, const QVariant &item)
{
    Q_ASSERT(index >= 0 && index <= m_items.size());
    announce(ListChange::Kind::Added, index, 1, [&] { m_items.insert(index, item); });
}

void ObservableList::removeAt(qsizetype index)
{
    Q_ASSERT(index >= 0 && index < m_items.size());
    // The removed item lives until every subscriber has heard of its removal.
    const QVariant removed = m_items.at(index);
    announce(ListChange::Kind::Removed, index, 1, [&] { m_items.removeAt(index); });
}

void ObservableList::replace(qsizetype index, const QVariant &item)
{
    Q_ASSERT(index >= 0 && index < m_items.size());
    // Keeps the old item alive until the second notification is over, since the assignment drops
    // the list's own copy.
    const QVariant replaced = m_items.at(index);
    announce(ListChange::Kind::Replaced, index, 1, [&] { m_items[index] = item; });
}

void ObservableList::reset(QVariantList items)
{
    const QVariantList previous = m_items;
    // The count is that of the new content, read before the list is moved in: going from 5 items
    // to 2 announces 2 both times.
    announce(ListChange::Kind::Reset, 0, items.size(), [&] { m_items = std::move(items); });
}

} // namespace datamodel
