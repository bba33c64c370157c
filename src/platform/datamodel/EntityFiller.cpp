/*
 * Takes the entity's class and storage once, when the filler is made.
 */
#include "platform/datamodel/EntityFiller.h"

namespace datamodel {

EntityFiller::EntityFiller(Entity &entity)
    : m_entity(entity)
    , m_class(entity.entityClass())
    , m_storage(entity.storage())
{ }

} // namespace datamodel
