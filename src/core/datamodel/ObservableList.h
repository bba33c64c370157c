#pragma once

#include "core/datamodel/DataModelTypes.h"
#include "core/datamodel/EventSource.h"
#include "core/datamodel/ListChange.h"

#include <QVariantList>

namespace datamodel {

// An ordered list of values (texts or entity references, see DataModelTypes.h) that tells its
// subscribers about every addition, removal, replacement and reset. Every collection property
// of an entity holds one.
//
// Subscribers of subscribe() hear of a change after it happened. Those of
// subscribeAboutToChange() hear of it just before, while the old content is still in place;
// the list model needs that to keep its views in step.
class ObservableList
{
public:
    using Handler = EventSource<ListChange>::Handler;

    ObservableList() = default;
    explicit ObservableList(QVariantList items);
    ObservableList(const ObservableList &) = delete;
    ObservableList &operator=(const ObservableList &) = delete;

    static ListPtr create(QVariantList items = {});

    qsizetype size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const QVariant &at(qsizetype index) const { return m_items.at(index); }
    const QVariantList &items() const { return m_items; }
    // The entity at index, or null when that item is no entity reference.
    Entity *entityAt(qsizetype index) const { return entityFromVariant(m_items.at(index)); }
    EntityPtr entityPtrAt(qsizetype index) const;
    qsizetype indexOf(const Entity *entity) const;

    void append(const QVariant &item) { insert(m_items.size(), item); }
    void append(const EntityPtr &entity) { append(entityVariant(entity)); }
    void insert(qsizetype index, const QVariant &item);
    void removeAt(qsizetype index);
    void replace(qsizetype index, const QVariant &item);
    // Exchanges the whole content.
    void reset(QVariantList items);
    void clear() { reset({}); }

    Subscription subscribe(Handler handler) { return m_changed.subscribe(std::move(handler)); }
    Subscription subscribeAboutToChange(Handler handler)
    {
        return m_aboutToChange.subscribe(std::move(handler));
    }

private:
    class Notifier : public EventSource<ListChange>
    {
    public:
        using EventSource::emitEvent;
    };

    // Runs change() between the two notifications.
    template<class Change>
    void announce(ListChange::Kind kind, qsizetype first, qsizetype count, Change &&change);

    QVariantList m_items;
    Notifier m_aboutToChange;
    Notifier m_changed;
};

} // namespace datamodel
