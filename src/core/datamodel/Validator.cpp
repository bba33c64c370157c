/*
 * Runs the shared rule's routine for the validator's own context object.
 */
#include "core/datamodel/Validator.h"

namespace datamodel {

ValidationOutcome Validator::validate(const QVariant &value) const
{
    if (!m_rule || !m_rule->routine)
        return {};
    ValidationFailures failures = m_rule->routine(m_context, m_rule->key, value);
    // An empty list must not get through, because hasFailures() only tests the pointer.
    if (!failures || failures->isEmpty())
        return {};
    return {std::move(failures)};
}

} // namespace datamodel
