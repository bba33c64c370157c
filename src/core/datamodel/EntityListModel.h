#pragma once

#include "core/datamodel/DataModelTypes.h"
#include "core/datamodel/ListChange.h"
#include "core/datamodel/PropertyChangeEvent.h"
#include "core/datamodel/Subscription.h"

#include <QAbstractListModel>
#include <QHash>
#include <QMultiHash>

#include <functional>

namespace datamodel {

class EntityClass;

// A view of an observable list for QML list views. The rows are the list's items; the roles
// are the property names of the element entity class, so a row delegate reads `keyword`,
// `complete`, ... by name, plus `entity` for the entity itself (as EntityPtr, for C++). A
// model without an element class shows a list of texts under the role `display`.
//
// The model follows the list's content (rows inserted, removed, replaced, reset) and the
// property changes of the entities in it (dataChanged for that row and role). Null text
// reads as undefined in QML. setList() swaps the whole list, as a screen does when an answer
// arrives. The model keeps the list it shows alive.
//
// A screen may add computed roles (a row's label, its icon): worked out from the row's entity
// when a delegate reads them, and announced as changed with every change of that entity.
class EntityListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    static constexpr int EntityRole = Qt::UserRole;
    static constexpr int FirstPropertyRole = Qt::UserRole + 1; // + position of the property

    using Computation = std::function<QVariant(const Entity &row)>;

    explicit EntityListModel(const EntityClass *elementClass, QObject *parent = nullptr);
    // Adds a role worked out from each row's entity; returns the role. Add roles before a view
    // shows the model.
    int addComputedRole(const QByteArray &name, Computation compute);
    ~EntityListModel() override;

    const EntityClass *elementClass() const { return m_class; }
    const ListPtr &list() const { return m_list; }
    // Shows this list (null: no rows) and no longer follows the one shown before.
    void setList(ListPtr list);
    // Shows this list as setList() does, but tells views only what differs from the rows on
    // display, so that they keep their delegates and their scroll position: rows that match
    // the rows at the start and at the end of the list on display stay (announced as changed
    // where a value differs), the others between them are removed and inserted. Rows match
    // when their keys (setRowKey) are equal, or without a key when every value is equal.
    void setListKeepingRows(ListPtr list);
    // What tells one row from another across two lists, e.g. its kind and id.
    void setRowKey(Computation key) { m_rowKey = std::move(key); }

    int count() const;
    // The entity of a row, or null (row out of range, or the item is no entity).
    EntityPtr entityAt(int row) const;
    // The role of a property of the element class, or -1.
    int roleForProperty(const QString &name) const { return m_roleByName.value(name, -1); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return m_roleNames; }

    // Told by an entity that rows of list models show: a property of it changed. Rows are
    // counted on the entity rather than subscribed to one by one, which would cost a few
    // hundred bytes a row in a list of ten thousand.
    static void shownEntityChanged(const Entity *entity, const QString &property);

signals:
    void countChanged();

private:
    void listAboutToChange(const ListChange &change);
    void listChanged(const ListChange &change);
    void watchRows(qsizetype first, qsizetype count);
    void unwatchRows(qsizetype first, qsizetype count);
    void elementChanged(const Entity *entity, const QString &property);
    void unsubscribe();
    void follow(ListPtr list);
    bool sameRow(const QVariant &shown, const QVariant &next) const;

    const EntityClass *m_class;
    QList<Computation> m_computations;
    Computation m_rowKey;
    QList<int> m_computedRoles;
    QHash<int, QByteArray> m_roleNames;
    QHash<QString, int> m_roleByName;
    ListPtr m_list;
    Subscription m_aboutToChange;
    Subscription m_changed;
    // Rows of each entity, rebuilt when first needed after the content changed.
    mutable QMultiHash<const Entity *, int> m_rowsOfEntity;
    mutable bool m_rowsOfEntityStale = true;
    qsizetype m_countBefore = 0;
};

} // namespace datamodel
