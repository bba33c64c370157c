#pragma once

#include "core/datamodel/DataModelTypes.h"

#include <QHash>
#include <QStringList>

#include <initializer_list>

namespace datamodel {

class EntityClass;

// Entity classes by type name ("valueObjects.Keyword"), so that a decoder can create the
// entity a name stands for and then write its properties by name or position.
class EntityRegistry
{
public:
    using ClassAccessor = const EntityClass &(*)();

    EntityRegistry() = default;
    explicit EntityRegistry(std::initializer_list<ClassAccessor> classes);

    void add(const EntityClass &entityClass);
    // The class of that type name, or null.
    const EntityClass *find(const QString &typeName) const { return m_classes.value(typeName); }
    // A new entity of that type name, or null for a name that is not registered.
    EntityPtr create(const QString &typeName) const;
    QStringList typeNames() const { return m_order; }

private:
    QHash<QString, const EntityClass *> m_classes;
    QStringList m_order;
};

} // namespace datamodel
