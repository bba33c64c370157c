#pragma once

#include <QMetaType>
#include <QVariant>

#include <memory>

// The few types that every part of the data model passes around.
//
// Entities are shared objects: a screen may keep the entity it was handed while the list that
// held it is reloaded. Values travel as QVariant:
//   null or absent          an invalid QVariant
//   text                    QString
//   integer, Boolean        int, bool
//   entity reference        EntityPtr (the shared pointer to the common base, never to a subclass)
//   collection              ListPtr (the shared pointer to the observable list)
namespace datamodel {

class Entity;
class EntityMetadata;
class ObservableList;

using EntityPtr = std::shared_ptr<Entity>;
using ListPtr = std::shared_ptr<ObservableList>;

enum class PropertyKind : quint8 { Int, Boolean, Text, Entity, Collection };
} // namespace datamodel

// A shared pointer is two plain pointers and may be moved by memcpy: a QVariant then keeps it
// in its own storage rather than in a block of its own, so a list of entity references makes
// no allocation per item, and QList moves its items without running their constructors.
Q_DECLARE_TYPEINFO(datamodel::EntityPtr, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(datamodel::ListPtr, Q_RELOCATABLE_TYPE);

Q_DECLARE_METATYPE(datamodel::EntityPtr)
Q_DECLARE_METATYPE(datamodel::ListPtr)
Q_DECLARE_OPAQUE_POINTER(datamodel::EntityMetadata *)
Q_DECLARE_METATYPE(datamodel::EntityMetadata *)

namespace datamodel {

// An entity reference as a value. Takes any entity pointer; the variant always holds the
// common base type, so generic code can read it back with entityFromVariant.
inline QVariant entityVariant(const EntityPtr &entity)
{
    return entity ? QVariant::fromValue(entity) : QVariant();
}

inline QVariant listVariant(const ListPtr &list)
{
    return list ? QVariant::fromValue(list) : QVariant();
}

// The entity a value refers to, or null when the value is no entity reference. No copy of the
// shared pointer is made, so this is cheap enough for every data() call of a list model.
inline Entity *entityFromVariant(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<EntityPtr>())
        return nullptr;
    return static_cast<const EntityPtr *>(value.constData())->get();
}

inline ObservableList *listFromVariant(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<ListPtr>())
        return nullptr;
    return static_cast<const ListPtr *>(value.constData())->get();
}

} // namespace datamodel
