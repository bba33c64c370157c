/*
 * Writes entities and values as text by recursion: dumpEntity() hands each set property to
 * dumpValue(), which returns to dumpEntity() for a nested entity and calls itself for list items.
 */
#include "EntityDump.h"

#include "core/datamodel/Entity.h"
#include "core/datamodel/EntityClass.h"
#include "core/datamodel/ObservableList.h"

#include <QStringList>

QString dumpEntity(const datamodel::Entity &entity)
{
    const datamodel::EntityClass &entityClass = entity.entityClass();
    QStringList properties;
    for (int i = 0; i < entityClass.propertyCount(); ++i) {
        const QVariant value = entity.value(i);
        if (value.isValid())
            properties.append(entityClass.property(i).name + u'=' + dumpValue(value));
    }
    return entityClass.entityName() + u'{' + properties.join(QStringLiteral(", ")) + u'}';
}

QString dumpValue(const QVariant &value)
{
    if (const datamodel::Entity *entity = datamodel::entityFromVariant(value))
        return dumpEntity(*entity);
    if (const datamodel::ObservableList *list = datamodel::listFromVariant(value)) {
        QStringList items;
        for (const QVariant &item : list->items())
            items.append(dumpValue(item));
        return u'[' + items.join(QStringLiteral(", ")) + u']';
    }
    // The quotes tell a text from a number: "12" against 12.
    if (value.metaType() == QMetaType::fromType<QString>())
        return u'"' + value.toString() + u'"';
    // "null" can show up for a list item or a value passed in directly; dumpEntity() leaves out
    // invalid properties before calling this.
    return value.isValid() ? value.toString() : QStringLiteral("null");
}
