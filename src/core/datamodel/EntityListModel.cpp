/*
 * Shows an observable list to Qt views as flat rows and turns what happens to the list and its
 * entities into model signals. A content change arrives in two halves: listAboutToChange() opens
 * the row operation and listChanged() closes it. A property change arrives through
 * shownEntityChanged(), which passes it to the live models that have rows, and elementChanged()
 * finds the rows to announce. Models and entities share the counter m_listRows, raised for a row
 * that enters and lowered for one that leaves, so watchRows() and unwatchRows() have to cover the
 * same rows.
 */
#include "core/datamodel/EntityListModel.h"

#include "core/datamodel/Entity.h"
#include "core/datamodel/ObservableList.h"

namespace datamodel {

namespace {

// Every list model of the UI thread, which is the only one that shows entities.
QList<EntityListModel *> &liveModels()
{
    static QList<EntityListModel *> models;
    return models;
}

} // namespace

EntityListModel::EntityListModel(const EntityClass *elementClass, QObject *parent)
    : QAbstractListModel(parent)
    , m_class(elementClass)
{
    liveModels().append(this);
    if (!m_class) {
        m_roleNames.insert(Qt::DisplayRole, QByteArrayLiteral("display"));
        return;
    }
    m_roleNames.insert(EntityRole, QByteArrayLiteral("entity"));
    for (int i = 0; i < m_class->propertyCount(); ++i) {
        const QString &name = m_class->property(i).name;
        m_roleNames.insert(FirstPropertyRole + i, name.toUtf8());
        m_roleByName.insert(name, FirstPropertyRole + i);
    }
}

int EntityListModel::addComputedRole(const QByteArray &name, Computation compute)
{
    // Computed roles follow the property roles without a gap: with 5 properties the first is
    // FirstPropertyRole + 5 and the second FirstPropertyRole + 6. The number is taken before the
    // append, because the old size is the position of the new computation, and data() relies on
    // that.
    const int role
        = FirstPropertyRole + (m_class ? m_class->propertyCount() : 0) + int(m_computations.size());
    m_computations.append(std::move(compute));
    m_computedRoles.append(role);
    m_roleNames.insert(role, name);
    return role;
}

EntityListModel::~EntityListModel()
{
    // Gives back the row counts while the list is still held; entities that outlive the model
    // would otherwise go on counting rows that nobody shows.
    unsubscribe();
    liveModels().removeOne(this);
}

void EntityListModel::shownEntityChanged(const Entity *entity, const QString &property)
{
    // A model may go while another one's views hear of the change.
    const QList<EntityListModel *> models = liveModels();
    // The loop runs over the copy, but each pointer is looked up in the current list before it is
    // used, so a model destroyed meanwhile is skipped. A count above 0 also guarantees the
    // non-null list that elementChanged() reads.
    for (EntityListModel *model : models) {
        if (liveModels().contains(model) && model->count() > 0)
            model->elementChanged(entity, property);
    }
}

// Leaves m_list in place, so it has to run before m_list is replaced: the counts to lower belong
// to the entities of the old list.
void EntityListModel::unsubscribe()
{
    m_aboutToChange.cancel();
    m_changed.cancel();
    if (m_list)
        unwatchRows(0, m_list->size());
    m_rowsOfEntityStale = true;
}

void EntityListModel::setList(ListPtr list)
{
    if (list == m_list)
        return;
    const int before = count();
    beginResetModel();
    unsubscribe();
    follow(std::move(list));
    endResetModel();
    if (count() != before)
        emit countChanged();
}

// Expects the previous list to have been left through unsubscribe(), since it neither cancels
// subscriptions nor lowers counts itself. A null list leaves the model without rows.
void EntityListModel::follow(ListPtr list)
{
    m_list = std::move(list);
    if (!m_list)
        return;
    m_aboutToChange = m_list->subscribeAboutToChange(
        [this](const ListChange &change) { listAboutToChange(change); });
    m_changed = m_list->subscribe([this](const ListChange &change) { listChanged(change); });
    watchRows(0, m_list->size());
}

void EntityListModel::setListKeepingRows(ListPtr list)
{
    if (list == m_list)
        return;
    if (!m_list || !list || !m_class)
        return setList(std::move(list));
    const int before = count();
    const QVariantList &shown = m_list->items();
    const QVariantList &next = list->items();
    const qsizetype shownCount = shown.size();
    const qsizetype nextCount = next.size();
    qsizetype head = 0;
    while (head < shownCount && head < nextCount && sameRow(shown.at(head), next.at(head)))
        ++head;
    qsizetype tail = 0;
    // The tail stops where the head ended, so no row is counted twice: for A A on display and A as
    // the next list, head is 1, tail 0, and one row is removed.
    while (tail < shownCount - head && tail < nextCount - head
        && sameRow(shown.at(shownCount - 1 - tail), next.at(nextCount - 1 - tail)))
        ++tail;
    // The rows that stay but whose values differ, by their place in the new list.
    QList<int> changed;
    const auto compare = [&](qsizetype shownRow, qsizetype nextRow) {
        const Entity *was = entityFromVariant(shown.at(shownRow));
        const Entity *is = entityFromVariant(next.at(nextRow));
        // Only matching rows are compared, so this finds differences only when a row key is set;
        // without a key, matching already means equal values. Rows are appended in ascending
        // order, which the grouping into ranges below needs.
        if (was != is && (!was || !is || !was->sameValues(*is)))
            changed.append(int(nextRow));
    };
    for (qsizetype row = 0; row < head; ++row)
        compare(row, row);
    for (qsizetype row = 0; row < tail; ++row)
        compare(shownCount - tail + row, nextCount - tail + row);

    unsubscribe();
    // For A B C D on display and A X D next, head and tail are 1: rows 1 to 2 are removed, then
    // row 1 is inserted.
    const qsizetype removed = shownCount - head - tail;
    const qsizetype inserted = nextCount - head - tail;
    if (removed > 0) {
        beginRemoveRows({}, int(head), int(head + removed - 1));
        // Between the two steps the model shows the rows that stay, as the new list has them.
        m_list = ObservableList::create(next.mid(0, head) + next.mid(nextCount - tail));
        // Qt expects the row count to have dropped by the removed rows at this point; the interim
        // list has head + tail rows, which is exactly that.
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, int(head), int(head + inserted - 1));
        // Copied rather than moved, because follow() still needs the list. It also sets m_list
        // when nothing was inserted, and only there are the new rows watched.
        m_list = list;
        endInsertRows();
    }
    follow(std::move(list));
    // Joins neighbouring rows into one signal: changed rows 0, 1 and 4 are announced as 0 to 1 and
    // 4 to 4. No roles are named, which tells views that any of them may differ.
    for (qsizetype first = 0; first < changed.size();) {
        qsizetype last = first;
        while (last + 1 < changed.size() && changed.at(last + 1) == changed.at(last) + 1)
            ++last;
        emit dataChanged(index(changed.at(first)), index(changed.at(last)));
        first = last + 1;
    }
    if (count() != before)
        emit countChanged();
}

bool EntityListModel::sameRow(const QVariant &shown, const QVariant &next) const
{
    const Entity *was = entityFromVariant(shown);
    const Entity *is = entityFromVariant(next);
    // Two items that are no entities match when their variants are equal; an entity never matches
    // an item that is none.
    if (!was || !is)
        return was == is && shown == next;
    if (m_rowKey)
        return m_rowKey(*was) == m_rowKey(*is);
    return was == is || was->sameValues(*is);
}

int EntityListModel::count() const
{
    return m_list ? int(m_list->size()) : 0;
}

EntityPtr EntityListModel::entityAt(int row) const
{
    if (!m_list || row < 0 || row >= m_list->size())
        return nullptr;
    return m_list->entityPtrAt(row);
}

int EntityListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : count();
}

QVariant EntityListModel::data(const QModelIndex &index, int role) const
{
    if (!m_list || !index.isValid() || index.row() >= m_list->size())
        return {};
    const QVariant &item = m_list->at(index.row());
    if (!m_class)
        return role == Qt::DisplayRole ? item : QVariant();
    if (role == EntityRole)
        return item;
    const Entity *entity = entityFromVariant(item);
    const int property = role - FirstPropertyRole;
    if (!entity || property < 0)
        return {};
    // Reverses the numbering of addComputedRole(): with 5 properties, FirstPropertyRole + 6 gives
    // property 6 and so computation 1.
    if (const int computed = property - m_class->propertyCount(); computed >= 0)
        return computed < m_computations.size() ? m_computations.at(computed)(*entity) : QVariant();
    if (&entity->entityClass() == m_class)
        return entity->value(property);
    // An element of another class than the model's: the same name, if it has it.
    const int same = entity->entityClass().indexOf(m_class->property(property).name);
    return same < 0 ? QVariant() : entity->value(same);
}

void EntityListModel::listAboutToChange(const ListChange &change)
{
    // The list still has its old content here, so this is the size that listChanged() compares
    // with.
    m_countBefore = m_list->size();
    const int last = int(change.first + change.count - 1);
    switch (change.kind) {
    case ListChange::Kind::Added:
        beginInsertRows({}, int(change.first), last);
        break;
    case ListChange::Kind::Removed:
        // Has to happen now, since the leaving entities can no longer be reached through the list
        // once it has changed.
        unwatchRows(change.first, change.count);
        beginRemoveRows({}, int(change.first), last);
        break;
    case ListChange::Kind::Replaced:
        unwatchRows(change.first, change.count);
        break;
    case ListChange::Kind::Reset:
        beginResetModel();
        unwatchRows(0, m_list->size());
        break;
    }
}

void EntityListModel::listChanged(const ListChange &change)
{
    // Set for every kind of change, as an insertion or removal also shifts the rows behind it, and
    // before the views are told, because they may cause property changes in response.
    m_rowsOfEntityStale = true;
    switch (change.kind) {
    case ListChange::Kind::Added:
        watchRows(change.first, change.count);
        endInsertRows();
        break;
    case ListChange::Kind::Removed:
        endRemoveRows();
        break;
    case ListChange::Kind::Replaced:
        watchRows(change.first, change.count);
        emit dataChanged(index(int(change.first)), index(int(change.first + change.count - 1)));
        break;
    case ListChange::Kind::Reset:
        watchRows(0, m_list->size());
        endResetModel();
        break;
    }
    if (m_list->size() != m_countBefore)
        emit countChanged();
}

void EntityListModel::watchRows(qsizetype first, qsizetype count)
{
    for (qsizetype row = first; row < first + count; ++row) {
        // Counts rows, not entities: an entity that stands in the list twice is raised by 2. Items
        // that are no entities are passed over.
        if (Entity *entity = m_list->entityAt(row))
            ++entity->m_listRows;
    }
}

void EntityListModel::unwatchRows(qsizetype first, qsizetype count)
{
    for (qsizetype row = first; row < first + count; ++row) {
        if (Entity *entity = m_list->entityAt(row)) {
            Q_ASSERT(entity->m_listRows > 0);
            --entity->m_listRows;
        }
    }
}

void EntityListModel::elementChanged(const Entity *entity, const QString &property)
{
    const int role = roleForProperty(property);
    if (role < 0)
        return;
    // Rebuilt at most once per content change, so a run of property changes costs one pass over
    // the list rather than one each.
    if (m_rowsOfEntityStale) {
        m_rowsOfEntity.clear();
        for (qsizetype row = 0; row < m_list->size(); ++row) {
            if (const Entity *element = m_list->entityAt(row))
                m_rowsOfEntity.insert(element, int(row));
        }
        m_rowsOfEntityStale = false;
    }
    // Entries with equal keys are adjacent in a QMultiHash, so the loop ends at the first other
    // key. An entity in rows 2 and 5 gets one signal for each. The computed roles go along because
    // a computation may read any property.
    for (auto it = m_rowsOfEntity.constFind(entity);
         it != m_rowsOfEntity.cend() && it.key() == entity; ++it) {
        const QModelIndex changed = index(it.value());
        emit dataChanged(changed, changed, QList<int> {role} + m_computedRoles);
    }
}

} // namespace datamodel
