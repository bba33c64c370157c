#pragma once

#include "core/datamodel/Entity.h"

namespace datamodel {

// Writes the values of one entity by position, with the effect of its typed setters, for a
// decoder that fills a new entity value after value. The class and the value storage are
// looked up once rather than per value. While nobody observes the entity (no subscriber, no
// metadata object or other annex, no list row that shows it) an integer, Boolean or text is
// simply stored: there is nobody to tell and no validation state to bring up to date.
// Otherwise, and for references and collections (a validated collection follows its list),
// each write is the entity's own setter.
class EntityFiller
{
public:
    explicit EntityFiller(Entity &entity)
        : m_entity(entity)
        , m_class(entity.entityClass())
        , m_storage(entity.storage())
    { }
    EntityFiller(const EntityFiller &) = delete;
    EntityFiller &operator=(const EntityFiller &) = delete;

    void setInt(int index, int value)
    {
        if (quiet())
            m_storage.ints[slot(index)] = value;
        else
            m_entity.setIntAt(index, value);
    }
    void setBool(int index, bool value)
    {
        if (quiet())
            m_storage.bools[slot(index)] = value;
        else
            m_entity.setBoolAt(index, value);
    }
    void setText(int index, QString value)
    {
        if (quiet())
            m_storage.texts[slot(index)] = std::move(value);
        else
            m_entity.setTextAt(index, std::move(value));
    }
    void setEntity(int index, EntityPtr value) { m_entity.setEntityAt(index, std::move(value)); }
    void setList(int index, ListPtr value) { m_entity.setListAt(index, std::move(value)); }

private:
    // Read at every write: a setter of a reference or a list may have given the entity an
    // annex.
    bool quiet() const
    {
        return m_entity.m_listRows == 0 && !m_entity.existingAnnex() && !m_entity.hasSubscribers();
    }
    int slot(int index) const { return m_class.property(index).slot; }

    Entity &m_entity;
    const EntityClass &m_class;
    const Entity::Storage m_storage;
};

} // namespace datamodel
