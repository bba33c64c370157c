#pragma once

#include "core/datamodel/DataModelTypes.h"
#include "core/datamodel/EntityClass.h"
#include "core/datamodel/PropertyChangeSource.h"
#include "core/datamodel/ValidationFailure.h"

#include <QStringList>
#include <QVariantList>

#include <memory>

class QObject;

namespace datamodel {

class EntityMetadata;

// The common base of every entity base class (`_Super_<X>`): property storage behind typed
// and generic access, change notification, the metadata object (`_model`) and the entity's
// side of validation. Generic code (decoders, the list model) needs nothing per entity class.
//
// Writing a property (by position, by name or through a typed setter):
//  - integers and Booleans compare by value, texts by content (null equals only null), entity
//    references by identity; an equal value changes nothing and sends nothing;
//  - a collection takes an observable list (unchanged when it is the stored one), a plain
//    array (QVariantList or QStringList: always a new list over it, so always a change), or
//    null; anything else raises EntityError "value of <name> must be a collection";
//  - a change sends (entity, name, old value, new value) to the subscribers.
//
// Validation watchers: an entity watches its own validated properties from its construction
// on. They are the first in line, ahead of every subscription, so a subscriber that reads the
// validation state on a change sees it already brought up to date. They are built into the
// change delivery (no allocation per entity): on a change of a validated property p the entity
// calls the metadata's invalidateDependentOn for p, and for a collection it first follows the
// new list's content changes (and stops following the list it replaced). Until validation
// state is first read, all this costs a single test.
class Entity : public PropertyChangeSource
{
public:
    virtual ~Entity();
    Entity(const Entity &) = delete;
    Entity &operator=(const Entity &) = delete;

    // The class of the entity; the generated base classes name their own. Not a member: every
    // entity of a class would keep the same pointer.
    virtual const EntityClass &entityClass() const = 0;
    // `_model`: the metadata object, owned by the entity. It is made on first use: nothing can
    // have heard of it before, and a list of ten thousand rows that nobody validates saves a
    // hundred bytes a row.
    EntityMetadata *metadata() const;

    // Generic access by position in declaration order (see EntityClass::indexOf); no string
    // is compared. setValue converts as ValueConversion.h says.
    QVariant value(int index) const;
    void setValue(int index, const QVariant &value);
    // By name, through the metadata: raise EntityError for a name that is not a property.
    QVariant value(const QString &name) const;
    void setValue(const QString &name, const QVariant &value);

    // Typed access by position; the property must be of that kind. A null QString is null text.
    int intAt(int index) const { return storage().ints[spec(index).slot]; }
    bool boolAt(int index) const { return storage().bools[spec(index).slot]; }
    QString textAt(int index) const { return storage().texts[spec(index).slot]; }
    EntityPtr entityAt(int index) const { return storage().entities[spec(index).slot]; }
    ListPtr listAt(int index) const { return storage().lists[spec(index).slot]; }
    void setIntAt(int index, int value);
    void setBoolAt(int index, bool value);
    void setTextAt(int index, QString value);
    void setEntityAt(int index, EntityPtr value);
    void setListAt(int index, ListPtr value);
    // A plain array: always stored as a new observable list over the items.
    void setListAt(int index, const QVariantList &items);
    // Whether the other entity is of the same class and holds what a write of its values here
    // would leave unchanged (the comparison of the setters above).
    bool sameValues(const Entity &other) const;

    // Puts the entity itself in front of its list of changed objects and returns that list's
    // items (the list's own storage). The list refers to the entity without owning it, so an
    // entity never keeps itself alive.
    const QVariantList &getChangedObjects();
    void clearChangedObjects();
    // No entity of this app has association properties.
    void clearAssociations() { }
    // `managingService`, write only: kept and never read.
    void setManagingService(QObject *service);

    // The validated properties the entity watches (one watcher each, made with the entity).
    const QStringList &_changeWatcherArray() const { return entityClass().validatedProperties(); }
    // True once the overall validity has been computed.
    bool _cacheInitialized_isValid() const;

    // The entity's side of validation; internal to the data model (entity and metadata
    // classes). calculateIsValid computes the overall validity, the _der members store a
    // result and announce it through the metadata when it changed.
    bool calculateIsValid();
    void isValid_der(bool value);
    void invalidConstraints_der(const QStringList &constraints);
    void validationFailureMessages_der(const QStringList &messages);

    // The validation routine of every validated property (the rule of its validator).
    static ValidationFailures validationRoutine(void *entity, int index, const QVariant &value);
    // How often any validation routine ran in this process.
    static quint64 validationRoutineRuns();

    // Alias hook: registers nothing, for every entity.
    static void initRemoteClassAliasSingle(const EntityClass &entityClass);

protected:
    Entity();

    // Writes `_model`: stores the object and sends `_model` (old, new) when it is another one.
    void setModel(std::unique_ptr<EntityMetadata> model);

    // `_doValidationFor<P>`: the routine for the property at index, run with value.
    ValidationFailures doValidationFor(int index, const QVariant &value);
    // `setterListener<P>`: the watcher's reaction to a change of the property at index.
    void setterListener(int index, const PropertyChangeEvent &event);

    // Where the derived class keeps the values, per kind, in slot order.
    struct Storage
    {
        int *ints;
        bool *bools;
        QString *texts;
        EntityPtr *entities;
        ListPtr *lists;
    };
    virtual Storage storage() const = 0;
    // The metadata object of the derived class, for this entity.
    virtual std::unique_ptr<EntityMetadata> createMetadata() = 0;

private:
    friend class EntityMetadata;
    friend class EntityListModel;
    friend class EntityFiller;
    struct Extras;
    struct ValidationState;
    struct Annex;

    const PropertySpec &spec(int index) const { return entityClass().property(index); }
    // The rarely used part (metadata, extras, validation state): null until first needed.
    Annex *existingAnnex() const;
    Annex &entityAnnex() const;
    EntityMetadata *existingModel() const;
    Extras *existingExtras() const;
    ValidationState *existingValidation() const;
    void watched(const PropertySpec &property, const ListPtr *newList);
    void watchList(int validatedIndex, const ListPtr &list);
    Extras &extras();
    ValidationState &validationState();
    bool storedIsNull(const PropertySpec &property) const;
    // For the metadata's reads: the overall validity, computed (without a notification) when
    // read for the first time, and the lists computed with it.
    bool validity();
    const QStringList &invalidConstraintsState();
    const QStringList &failureMessagesState();
    void clearRoutineCache(int validatedIndex);
    // Sends the change of a property to the subscribers, then to the list models that show
    // the entity; values() makes the pair of old and new value, only when somebody listens.
    template<class Values>
    void announce(const QString &property, const Values &values);

    // The metadata object (made by metadata()), the extras (made on first use) and the
    // validation state (made when validation first runs) live in the annex, beside the
    // subscribers: a row of a long list has none of them and pays one pointer for all.
    quint32 m_listRows = 0; // how many rows of list models show the entity
};

} // namespace datamodel
