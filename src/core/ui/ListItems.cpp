/*
 * Reads fields from and compares items of differing kinds, each held in a QVariant. Both functions
 * try the kinds in a fixed order, entities first, and the first that fits decides the result.
 */
#include "core/ui/ListItems.h"

#include "core/datamodel/DataModelTypes.h"
#include "core/datamodel/Entity.h"
#include "core/datamodel/EntityClass.h"

#include <QMetaProperty>

namespace ListItems {

namespace {

bool isRecord(QMetaType type)
{
    return type.flags().testFlag(QMetaType::IsGadget) && type.metaObject();
}

} // namespace

QVariant field(const QVariant &item, const QString &name)
{
    if (const datamodel::Entity *entity = datamodel::entityFromVariant(item)) {
        const int index = entity->entityClass().indexOf(name);
        return index < 0 ? QVariant() : entity->value(index);
    }
    if (isRecord(item.metaType())) {
        const QMetaObject *record = item.metaType().metaObject();
        const int index = record->indexOfProperty(name.toUtf8().constData());
        return index < 0 ? QVariant() : record->property(index).readOnGadget(item.constData());
    }
    if (item.metaType() == QMetaType::fromType<QVariantMap>())
        return item.toMap().value(name);
    // Reached only by plain values: an empty name on an entity, record or map was already looked
    // up as a field name.
    return name.isEmpty() ? item : QVariant();
}

bool same(const QVariant &a, const QVariant &b)
{
    // Keeps int 1 and double 1.0 apart, which QVariant's own == would convert and call equal.
    if (a.metaType() != b.metaType())
        return false;
    if (!a.isValid())
        return true;
    if (const datamodel::Entity *entity = datamodel::entityFromVariant(a))
        return entity == datamodel::entityFromVariant(b);
    if (const datamodel::ObservableList *list = datamodel::listFromVariant(a))
        return list == datamodel::listFromVariant(b);
    // Must come before the record check, which would otherwise reject a record compared with
    // itself.
    if (a.constData() == b.constData())
        return true;
    if (isRecord(a.metaType()))
        return false;
    return a == b;
}

} // namespace ListItems
