#pragma once

#include "core/datamodel/Entity.h"
#include "core/datamodel/EntityMetadata.h"
#include "core/datamodel/SlotArray.h"

namespace datamodel {

// A metadata object with the validators of its entity's validated properties, made with the
// object, one per validated property in declaration order. The generated metadata classes
// derive from this.
template<int Validated>
class EntityMetadataWith : public EntityMetadata
{
public:
    const Validator &validatorAt(int validated) const override
    {
        if constexpr (Validated == 0) {
            Q_UNUSED(validated)
            static const Validator none;
            return none;
        } else {
            return m_validators[validated];
        }
    }

protected:
    explicit EntityMetadataWith(Entity *instance)
        : EntityMetadata(instance)
    {
        Q_ASSERT(entityClass().validatedCount() == Validated);
        if constexpr (Validated > 0) {
            for (int i = 0; i < Validated; ++i)
                m_validators[i] = Validator(&entityClass().validationRule(i), instance);
        }
    }

private:
    [[no_unique_address]] SlotArray<Validator, Validated> m_validators;
};

} // namespace datamodel
