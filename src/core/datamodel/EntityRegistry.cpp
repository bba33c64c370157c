/*
 * Keeps entity classes by type name, together with the order in which the names were first added,
 * and creates entities from a name.
 */
#include "core/datamodel/EntityRegistry.h"

#include "core/datamodel/EntityClass.h"

namespace datamodel {

EntityRegistry::EntityRegistry(std::initializer_list<ClassAccessor> classes)
{
    for (ClassAccessor entityClass : classes)
        add(entityClass());
}

void EntityRegistry::add(const EntityClass &entityClass)
{
    // Adding a known name again swaps the class but keeps the name's place in the order.
    if (!m_classes.contains(entityClass.typeName()))
        m_order.append(entityClass.typeName());
    m_classes.insert(entityClass.typeName(), &entityClass);
}

EntityPtr EntityRegistry::create(const QString &typeName) const
{
    const EntityClass *entityClass = find(typeName);
    return entityClass ? entityClass->create() : nullptr;
}

} // namespace datamodel
