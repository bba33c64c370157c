#pragma once

#include "core/datamodel/ValidationFailure.h"

#include <QVariant>

namespace datamodel {

// Checks one value with a routine and reports what the routine found.
//
// What a validator does is fixed by its Rule (routine, required flag and the message for a
// missing value), which is shared by every validator of the same property of an entity class;
// the validator itself only adds the object the routine runs for. So it is two pointers and
// costs no allocation. The rule must outlive the validator. The required flag adds no check
// of its own: the routine alone decides, so for the entities an empty text counts as present
// and only null is missing.
class Validator
{
public:
    using Routine = ValidationFailures (*)(void *context, int key, const QVariant &value);

    struct Rule
    {
        Routine routine = nullptr;
        int key = 0; // handed to the routine, e.g. the property it checks
        bool required = false;
        QString requiredFieldError; // "<name> is required"
    };

    Validator() = default;
    Validator(const Rule *rule, void *context)
        : m_rule(rule)
        , m_context(context)
    { }

    bool required() const { return m_rule && m_rule->required; }
    QString requiredFieldError() const { return m_rule ? m_rule->requiredFieldError : QString(); }

    // Runs the routine with the value. The outcome holds the routine's list when it found at
    // least one failure, and no list otherwise.
    ValidationOutcome validate(const QVariant &value) const;

private:
    const Rule *m_rule = nullptr;
    void *m_context = nullptr;
};

} // namespace datamodel
