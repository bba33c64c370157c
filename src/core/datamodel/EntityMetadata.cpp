/*
 * Answers questions about an entity's properties by name and keeps the validity of each validated
 * property. Names are turned into positions through the entity class, and values are read and
 * written through the entity itself. For validity, calculatePropertyIsValid() runs the validator
 * and hands the result to the two _der methods, which store it and notify subscribers of a change.
 * New messages then make the entity recompute its overall validity, provided that was computed
 * before.
 */
#include "core/datamodel/EntityMetadata.h"

#include "core/datamodel/Entity.h"
#include "core/datamodel/EntityError.h"

namespace datamodel {

// All flags start as false. A first run that fails therefore sends no change of isValid, while a
// first run that passes sends one from false to true.
struct EntityMetadata::PropertyState
{
    bool isValid = false; // `_<p>IsValid`
    bool cacheInitialized = false; // `_<p>IsValidCacheInitialized`
    bool hasMessages = false; // `_<p>ValidationFailureMessages` is not null
    QStringList messages;
};

EntityMetadata::EntityMetadata(Entity *instance)
    : m_instance(instance)
    , m_class(&instance->entityClass())
{ }

// Defined here because destroying the array in m_states needs the complete PropertyState, which
// the header only declares.
EntityMetadata::~EntityMetadata() = default;

void EntityMetadata::raise(const QString &name, const char *complaint) const
{
    // The parts are joined as they are, so a complaint has to bring its own spaces at both ends.
    throw EntityError(name + QLatin1String(complaint) + m_class->entityName());
}

int EntityMetadata::indexOrRaise(const QString &name, const char *complaint) const
{
    const int index = m_class->indexOf(name);
    if (index < 0)
        raise(name, complaint);
    return index;
}

const QStringList &EntityMetadata::getDependants(const QString &name) const
{
    // Called only for the exception on an unknown name. The lookup after it is not checked and
    // relies on the map having an entry for every property of the class.
    indexOrRaise(name, " is not a data property of entity ");
    return *m_class->dependentsOnMap().find(name);
}

const QString &EntityMetadata::getCollectionBase(const QString &name) const
{
    const auto base = m_class->collectionBaseMap().find(name);
    if (base == m_class->collectionBaseMap().end())
        raise(name, " is not a collection property of entity ");
    return *base;
}

const QString &EntityMetadata::getPropertyType(const QString &name) const
{
    return m_class->property(indexOrRaise(name, " is not a property of ")).typeName;
}

QVariant EntityMetadata::getValue(const QString &name) const
{
    return m_instance->value(indexOrRaise(name, " does not exist for entity "));
}

void EntityMetadata::setValue(const QString &name, const QVariant &value)
{
    m_instance->setValue(indexOrRaise(name, " is not a modifiable property of entity "), value);
}

bool EntityMetadata::isAvailable(const QString &name) const
{
    indexOrRaise(name, " does not exist for entity ");
    return true;
}

void EntityMetadata::fireChangeEvent(
    const QString &name, const QVariant &oldValue, const QVariant &newValue)
{
    if (hasSubscribers())
        notifyPropertyChange(name, oldValue, newValue);
}

bool EntityMetadata::isValid()
{
    return m_instance->validity();
}

const QStringList &EntityMetadata::invalidConstraints()
{
    return m_instance->invalidConstraintsState();
}

const QStringList &EntityMetadata::validationFailureMessages()
{
    return m_instance->failureMessagesState();
}

QStringList EntityMetadata::getDependantInvalidConstraints(const QString &name)
{
    // An unknown name raises before any validity is computed, and a property without dependants
    // returns without computing it either. The names found keep the order of the invalid
    // constraints.
    const QStringList &dependants = getDependants(name);
    if (dependants.isEmpty())
        return EntityClass::emptyArray();
    const QStringList &constraints = invalidConstraints();
    if (constraints.isEmpty())
        return EntityClass::emptyArray();
    QStringList found;
    for (const QString &constraint : constraints) {
        if (dependants.contains(constraint))
            found.append(constraint);
    }
    return found;
}

const QStringList &EntityMetadata::getPropertyValidationFailureMessages(const QString &name)
{
    const int index = m_class->indexOf(name);
    if (index < 0 || !m_class->property(index).isValidated())
        return EntityClass::emptyArray();
    return propertyValidationFailureMessages(m_class->property(index).validatedIndex);
}

EntityMetadata::PropertyState &EntityMetadata::propertyState(int validated)
{
    // The array is made on first use, with one value-initialised state per validated property. The
    // index is not checked: it must be a position among the validated properties, not among all of
    // them.
    if (!m_states)
        m_states = std::make_unique<PropertyState[]>(size_t(m_class->validatedCount()));
    return m_states[size_t(validated)];
}

void EntityMetadata::routineRan(int validated)
{
    // Sets only the flag. Messages that were never stored are still computed when first read,
    // because that read tests hasMessages instead.
    propertyState(validated).cacheInitialized = true;
}

QStringList EntityMetadata::storedFailureMessages(int validated) const
{
    // Returns what is stored without starting a computation or creating the states; before either,
    // the result is empty.
    return m_states ? m_states[size_t(validated)].messages : QStringList();
}

bool EntityMetadata::propertyIsValid(int validated)
{
    if (!propertyState(validated).cacheInitialized)
        calculatePropertyIsValid(validated);
    return propertyState(validated).isValid;
}

const QStringList &EntityMetadata::propertyValidationFailureMessages(int validated)
{
    if (!propertyState(validated).hasMessages)
        calculatePropertyIsValid(validated);
    return propertyState(validated).messages;
}

void EntityMetadata::invalidateDependentOn(int validated)
{
    // Nothing to bring up to date before the property's validity was first computed.
    if (!m_states || !m_states[size_t(validated)].cacheInitialized)
        return;
    m_instance->clearRoutineCache(validated);
    calculatePropertyIsValid(validated);
}

void EntityMetadata::calculatePropertyIsValid(int validated)
{
    const PropertySpec &property = m_class->validatedProperty(validated);
    const ValidationOutcome outcome
        = validatorAt(validated).validate(m_instance->value(property.index));
    propertyIsValid_der(validated, !outcome.hasFailures());
    // Set before the messages are stored, because storing them can trigger the overall
    // recomputation, which should find this property already computed.
    propertyState(validated).cacheInitialized = true;
    if (!outcome.hasFailures()) {
        propertyValidationFailureMessages_der(validated, EntityClass::emptyArray());
        return;
    }
    QStringList messages;
    // The results are read only after the check for failures; each failure gives one message, in
    // the validator's order.
    messages.reserve(outcome.results->size());
    for (const ValidationFailure &failure : *outcome.results)
        messages.append(failure.errorMessage);
    propertyValidationFailureMessages_der(validated, messages);
}

void EntityMetadata::propertyIsValid_der(int validated, bool value)
{
    PropertyState &state = propertyState(validated);
    if (state.isValid == value)
        return;
    // The new value is in place before the event goes out, so a subscriber that reads it back gets
    // the new one.
    const bool old = std::exchange(state.isValid, value);
    fireChangeEvent(m_class->validatedProperty(validated).isValidProperty, old, value);
}

void EntityMetadata::propertyValidationFailureMessages_der(
    int validated, const QStringList &messages)
{
    PropertyState &state = propertyState(validated);
    // Changed when nothing was stored yet, or when another list with other messages arrives;
    // an empty list never replaces an empty one.
    const bool changed = !state.hasMessages
        || (!messages.isSharedWith(state.messages)
            && (!messages.isEmpty() || !state.messages.isEmpty()) && messages != state.messages);
    if (!changed)
        return;
    // The first store reports a null variant as the old value, even when the new list is empty, so
    // subscribers can tell "never computed" from "no messages".
    const QVariant old = state.hasMessages ? QVariant(state.messages) : QVariant();
    state.messages = messages;
    state.hasMessages = true;
    fireChangeEvent(
        m_class->validatedProperty(validated).validationFailureMessagesProperty, old, messages);
    // Comes after the property's own events, and is skipped when the messages stayed the same. An
    // overall validity that nobody has read yet is left to be computed on its first read.
    if (m_instance->_cacheInitialized_isValid())
        m_instance->isValid_der(m_instance->calculateIsValid());
}

} // namespace datamodel
