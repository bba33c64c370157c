#pragma once

#include "Entity.h"
#include "EntityMetadata.h"

#include <array>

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
        return m_validators[size_t(validated)];
    }

protected:
    explicit EntityMetadataWith(Entity *instance)
        : EntityMetadata(instance)
    {
        Q_ASSERT(entityClass().validatedCount() == Validated);
        for (int i = 0; i < Validated; ++i)
            m_validators[size_t(i)] = Validator(&entityClass().validationRule(i), instance);
    }

private:
    [[no_unique_address]] std::array<Validator, Validated> m_validators;
};

} // namespace datamodel
