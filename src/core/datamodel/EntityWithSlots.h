#pragma once

#include "core/datamodel/Entity.h"
#include "core/datamodel/SlotArray.h"

namespace datamodel {

// An entity with room for its values: so many integers, Booleans, texts, entity references
// and lists, each array in slot order. Every value starts at its kind's default (0, false,
// null). The generated entity bases derive from this.
template<int Ints, int Bools, int Texts, int Entities, int Lists>
class EntityWithSlots : public Entity
{
protected:
    explicit EntityWithSlots([[maybe_unused]] const EntityClass &entityClass)
    {
        Q_ASSERT((entityClass.slotCounts() == SlotCounts {Ints, Bools, Texts, Entities, Lists}));
    }

    Storage storage() const override
    {
        auto &self = const_cast<EntityWithSlots &>(*this);
        return {self.m_ints.data(), self.m_bools.data(), self.m_texts.data(),
            self.m_entities.data(), self.m_lists.data()};
    }

private:
    [[no_unique_address]] SlotArray<int, Ints> m_ints;
    [[no_unique_address]] SlotArray<bool, Bools> m_bools;
    [[no_unique_address]] SlotArray<QString, Texts> m_texts;
    [[no_unique_address]] SlotArray<EntityPtr, Entities> m_entities;
    [[no_unique_address]] SlotArray<ListPtr, Lists> m_lists;
};

} // namespace datamodel
