#pragma once

#include "core/datamodel/EntityClass.h"
#include "core/datamodel/PropertyChangeSource.h"
#include "core/datamodel/PropertyIterator.h"
#include "core/datamodel/Style.h"
#include "core/datamodel/Validator.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace datamodel {

class Entity;

// The common base of every metadata class (`_<X>EntityMetadata`): one object per entity,
// reached as the entity's `_model`. It answers from the class-wide tables of EntityClass,
// keeps the per-property part of the validation state, and announces every change of that
// state to its subscribers, with itself as the source.
//
// Misuse (a name that is not a property, or not of the sort asked for) raises EntityError
// with the name, a fixed text and the entity's name, and changes nothing.
//
// Validation state is computed on first read and kept current from then on:
//  - `<p>IsValid` and `<p>ValidationFailureMessages` (here by position among the validated
//    properties; the generated classes name them) compute p's validity when first read;
//  - isValid, invalidConstraints and validationFailureMessages compute the overall validity
//    when first read; reading them sends the changes of per-property state that the
//    computation made, never `isValid` itself;
//  - once p was computed, every change of p (and every content change of the list p holds)
//    recomputes p, and the overall validity is recomputed when p's messages change.
class EntityMetadata : public PropertyChangeSource
{
public:
    virtual ~EntityMetadata();
    EntityMetadata(const EntityMetadata &) = delete;
    EntityMetadata &operator=(const EntityMetadata &) = delete;

    const EntityClass &entityClass() const { return *m_class; }
    // The entity this object describes.
    Entity *_instance() const { return m_instance; }

    const QString &getEntityName() const { return m_class->entityName(); }
    const QStringList &getProperties() const { return m_class->allProperties(); }
    const QStringList &getAssociationProperties() const
    {
        return m_class->allAssociationProperties();
    }
    const QStringList &getRequiredProperties() const { return m_class->allRequiredProperties(); }
    const QStringList &getDataProperties() const { return m_class->dataProperties(); }
    const QStringList &getSourceProperties() const { return m_class->sourceProperties(); }
    const QStringList &getNonDerivedProperties() const { return m_class->nonDerivedProperties(); }
    const QStringList &getGuardedProperties() const { return m_class->guardedProperties(); }
    const QStringList &getUnguardedProperties() const
    {
        return m_class->allAlwaysAvailableProperties();
    }
    const QStringList &getDependants(const QString &name) const;
    const QStringList &getDependedOnServices() const { return m_class->dependedOnServices(); }
    const QStringList &getCollectionProperties() const { return m_class->collectionProperties(); }
    const QString &getCollectionBase(const QString &name) const;
    const QString &getPropertyType(const QString &name) const;
    // A new iterator over the properties that are available: all of them, in declaration order.
    PropertyIterator getAvailableProperties() const
    {
        return PropertyIterator(m_class->allAlwaysAvailableProperties());
    }
    QVariant getValue(const QString &name) const;
    void setValue(const QString &name, const QVariant &value);
    QString getMappedByProperty(const QString &) const { return {}; }
    int getPropertyLength(const QString &) const { return 0; }
    bool isAvailable(const QString &name) const;
    QVariantMap getIdentityMap() const { return {}; }
    const Style *getStyle(const QString &) const { return nullptr; }
    // The style object that every `<p>Style` returns: a style that sets nothing.
    static const Style *_nullStyle() { return Style::empty(); }

    bool isValid();
    const QStringList &invalidConstraints();
    const QStringList &validationFailureMessages();
    QStringList getDependantInvalidConstraints(const QString &name);
    // For a validated property as `<p>ValidationFailureMessages`; for any other name, known
    // or not, the shared empty list.
    const QStringList &getPropertyValidationFailureMessages(const QString &name);
    // Sends a notification with this object as the source.
    void fireChangeEvent(const QString &name, const QVariant &oldValue, const QVariant &newValue);

    // The members of one validated property, by its position among the validated properties;
    // the generated `<p>Validator`, `<p>IsValid`, ... forward here.
    virtual const Validator &validatorAt(int validated) const = 0;
    bool propertyIsValid(int validated);
    const QStringList &propertyValidationFailureMessages(int validated);
    void invalidateDependentOn(int validated);
    // Internal to the data model.
    void calculatePropertyIsValid(int validated);
    void propertyIsValid_der(int validated, bool value);
    void propertyValidationFailureMessages_der(int validated, const QStringList &messages);

protected:
    explicit EntityMetadata(Entity *instance);

private:
    friend class Entity;
    struct PropertyState;

    PropertyState &propertyState(int validated);
    // The routine of a property ran: its validity counts as computed from now on.
    void routineRan(int validated);
    QStringList storedFailureMessages(int validated) const;
    int indexOrRaise(const QString &name, const char *complaint) const;
    [[noreturn]] void raise(const QString &name, const char *complaint) const;

    Entity *m_instance;
    const EntityClass *m_class;
    std::unique_ptr<PropertyState[]> m_states; // made when validation first runs
};

} // namespace datamodel
