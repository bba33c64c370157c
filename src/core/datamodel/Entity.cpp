/*
 * Carries the behaviour that entities share: reading and writing properties by position, telling
 * subscribers and list models about changes, and checking required values. A generic write
 * converts the value and goes to the setter for its kind. That setter returns on an equal value;
 * otherwise it exchanges the slot, has watched update the validation side of a validated text,
 * reference or collection, and then calls announce. Validation works on demand: validity() asks
 * the metadata about each validated property, and doValidationFor caches its result per property.
 * Metadata, extras and validation state sit in an annex made when first needed, so lookups that
 * create nothing exist beside accessors that do.
 */
#include "core/datamodel/Entity.h"

#include "core/datamodel/AliasHookProbe.h"
#include "core/datamodel/EntityError.h"
#include "core/datamodel/EntityListModel.h"
#include "core/datamodel/EntityMetadata.h"
#include "core/datamodel/ObservableList.h"
#include "core/datamodel/ValueConversion.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace datamodel {

namespace {

std::atomic<quint64> routineRuns {0};

// QString's own comparison treats null and empty texts as equal, so null is tested first: null
// against an empty text is a difference, null against null is not, and two non-null texts compare
// by content.
bool sameText(const QString &a, const QString &b)
{
    return a.isNull() || b.isNull() ? a.isNull() == b.isNull() : a == b;
}

// A QVariant built from a null QString still passes isValid(), so null text has to be turned into
// an invalid variant explicitly.
QVariant textVariant(const QString &text)
{
    return text.isNull() ? QVariant() : QVariant(text);
}

QVariantList textItems(const QStringList &texts)
{
    return QVariantList(texts.cbegin(), texts.cend());
}

// A variant made from nullptr passes isValid(), so its type is tested as well.
bool isNullValue(const QVariant &value)
{
    return !value.isValid() || value.metaType().id() == QMetaType::Nullptr;
}

// A value as the validated property's type: a value of another type counts as null.
QVariant asPropertyType(const PropertySpec &property, const QVariant &value)
{
    // Null texts, null entity pointers and null lists all come out as the same invalid variant,
    // which lets sameValidatedValue recognise null by isValid() alone.
    switch (property.kind) {
    case PropertyKind::Text:
        return value.metaType() == QMetaType::fromType<QString>() ? textVariant(value.toString())
                                                                  : QVariant();
    case PropertyKind::Entity:
        return entityFromVariant(value) ? value : QVariant();
    case PropertyKind::Collection:
        return listFromVariant(value) ? value : QVariant();
    case PropertyKind::Int:
    case PropertyKind::Boolean:
        break;
    }
    return {};
}

// Texts by content, entities and lists by identity; values are as asPropertyType gives them.
bool sameValidatedValue(const PropertySpec &property, const QVariant &a, const QVariant &b)
{
    // Two nulls are equal and null equals nothing else, so null text and empty text differ. Past
    // this point both values are present.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    switch (property.kind) {
    case PropertyKind::Text:
        return a.toString() == b.toString();
    case PropertyKind::Entity:
        return entityFromVariant(a) == entityFromVariant(b);
    case PropertyKind::Collection:
        return listFromVariant(a) == listFromVariant(b);
    case PropertyKind::Int:
    case PropertyKind::Boolean:
        break;
    }
    return false;
}

} // namespace

struct Entity::Extras
{
    ListPtr changedObjects;
    QObject *managingService = nullptr;
    // Per validated collection property: the subscription to the list it holds.
    std::vector<std::pair<int, Subscription>> listWatches;
};

struct Entity::ValidationState
{
    struct RoutineCache
    {
        // A null pointer means that no result is cached; a pointer to an empty list is a cached
        // result without failures.
        ValidationFailures failures; // `_doValidationCacheOf<P>`
        QVariant lastValue; // `_doValidationLastValOf<P>`
    };

    bool cacheInitialized_isValid = false;
    bool isValid = false;
    QStringList invalidConstraints;
    QStringList validationFailureMessages;
    std::vector<RoutineCache> caches; // one per validated property
};

// The three parts are made independently of each other, so an entity can have an annex and still
// lack any of them; the existing... lookups therefore test both the annex and the part.
struct Entity::Annex : EventSourceAnnex
{
    std::unique_ptr<EntityMetadata> model;
    std::unique_ptr<Extras> extras;
    std::unique_ptr<ValidationState> validation;
};

Entity::Entity() = default;

Entity::~Entity()
{
    // The metadata, the extras and the validation state go with the entity's own members, as
    // they would as members, not later with the base that keeps them.
    dropAnnex();
}

Entity::Annex *Entity::existingAnnex() const
{
    // Only the entity makes its annex, and always of this type.
    return static_cast<Annex *>(annex());
}

// Const reads come here too, hence the const_cast: making the annex changes no property value.
Entity::Annex &Entity::entityAnnex() const
{
    if (Annex *made = existingAnnex())
        return *made;
    return static_cast<Annex &>(const_cast<Entity *>(this)->makeAnnex(std::make_unique<Annex>()));
}

EntityMetadata *Entity::existingModel() const
{
    const Annex *made = existingAnnex();
    return made ? made->model.get() : nullptr;
}

Entity::Extras *Entity::existingExtras() const
{
    const Annex *made = existingAnnex();
    return made ? made->extras.get() : nullptr;
}

Entity::ValidationState *Entity::existingValidation() const
{
    const Annex *made = existingAnnex();
    return made ? made->validation.get() : nullptr;
}

// createMetadata is pure virtual in this class, so this must not be called while the base
// constructor or destructor runs.
EntityMetadata *Entity::metadata() const
{
    Annex &part = entityAnnex();
    if (!part.model)
        part.model = const_cast<Entity *>(this)->createMetadata();
    return part.model.get();
}

void Entity::setModel(std::unique_ptr<EntityMetadata> model)
{
    // Null is ignored rather than stored, so this call cannot take the metadata object away from
    // an entity.
    if (!model || model.get() == existingModel())
        return;
    metadata(); // the object replaced is named in the notification
    // The old object lives until the notification that names it has been delivered.
    std::unique_ptr<EntityMetadata> &stored = entityAnnex().model;
    const std::unique_ptr<EntityMetadata> old = std::exchange(stored, std::move(model));
    if (hasSubscribers()) {
        notifyPropertyChange(QStringLiteral("_model"),
            old ? QVariant::fromValue(old.get()) : QVariant(), QVariant::fromValue(stored.get()));
    }
}

QVariant Entity::value(int index) const
{
    const PropertySpec &property = spec(index);
    const Storage values = storage();
    switch (property.kind) {
    case PropertyKind::Int:
        return values.ints[property.slot];
    case PropertyKind::Boolean:
        return values.bools[property.slot];
    case PropertyKind::Text:
        return textVariant(values.texts[property.slot]);
    case PropertyKind::Entity:
        return entityVariant(values.entities[property.slot]);
    case PropertyKind::Collection:
        return listVariant(values.lists[property.slot]);
    }
    return {};
}

void Entity::setValue(int index, const QVariant &value)
{
    const PropertySpec &property = spec(index);
    switch (property.kind) {
    case PropertyKind::Int:
        setIntAt(index, ValueConversion::toInt(value));
        return;
    case PropertyKind::Boolean:
        setBoolAt(index, ValueConversion::toBool(value));
        return;
    case PropertyKind::Text:
        setTextAt(index, ValueConversion::toText(value));
        return;
    case PropertyKind::Entity:
        // A property without a target class passes null here, and setEntityAt then makes no class
        // check either.
        setEntityAt(index,
            ValueConversion::toEntity(
                value, property.targetClass ? &property.targetClass() : nullptr));
        return;
    case PropertyKind::Collection:
        // A ListPtr keeps its identity, so handing back the stored list changes nothing, while the
        // two array types are wrapped in a new list. A ListPtr that is itself null stores null,
        // just as an invalid variant or nullptr does.
        if (value.metaType() == QMetaType::fromType<ListPtr>())
            setListAt(index, value.value<ListPtr>());
        else if (value.metaType() == QMetaType::fromType<QVariantList>())
            setListAt(index, value.toList());
        else if (value.metaType() == QMetaType::fromType<QStringList>())
            setListAt(index, textItems(value.toStringList()));
        else if (isNullValue(value))
            setListAt(index, ListPtr());
        else
            throw EntityError(QLatin1String("value of ") + property.name
                + QLatin1String(" must be a collection"));
        return;
    }
}

QVariant Entity::value(const QString &name) const
{
    return metadata()->getValue(name);
}

void Entity::setValue(const QString &name, const QVariant &value)
{
    metadata()->setValue(name, value);
}

template<class Values>
void Entity::announce(const QString &property, const Values &values)
{
    // A subscriber may drop the last reference to the entity: nothing of it is read after.
    const bool shown = m_listRows > 0;
    if (hasSubscribers()) {
        // The pair is complete before delivery starts and holds its own values, so a subscriber
        // that writes the property again does not alter what this notification reports.
        const auto [oldValue, newValue] = values();
        notifyPropertyChange(property, oldValue, newValue);
    }
    if (shown)
        EntityListModel::shownEntityChanged(this, property);
}

void Entity::setIntAt(int index, int value)
{
    const PropertySpec &property = spec(index);
    Q_ASSERT(property.kind == PropertyKind::Int);
    int &slot = storage().ints[property.slot];
    if (slot == value)
        return;
    const int old = std::exchange(slot, value);
    announce(property.name, [&] { return std::pair<QVariant, QVariant>(old, value); });
}

void Entity::setBoolAt(int index, bool value)
{
    const PropertySpec &property = spec(index);
    Q_ASSERT(property.kind == PropertyKind::Boolean);
    bool &slot = storage().bools[property.slot];
    if (slot == value)
        return;
    const bool old = std::exchange(slot, value);
    announce(property.name, [&] { return std::pair<QVariant, QVariant>(old, value); });
}

void Entity::setTextAt(int index, QString value)
{
    const PropertySpec &property = spec(index);
    Q_ASSERT(property.kind == PropertyKind::Text);
    QString &slot = storage().texts[property.slot];
    if (sameText(slot, value))
        return;
    // The new text must be in the slot before watched runs, because the validation routine judges
    // the stored value through storedIsNull and would otherwise see the old one.
    const QString old = std::exchange(slot, std::move(value));
    if (property.isValidated())
        watched(property, nullptr);
    announce(property.name, [&] { return std::pair(textVariant(old), textVariant(slot)); });
}

void Entity::setEntityAt(int index, EntityPtr value)
{
    const PropertySpec &property = spec(index);
    Q_ASSERT(property.kind == PropertyKind::Entity);
    // The reference is typed: an entity of another class is no value for it.
    if (value && property.targetClass && &value->entityClass() != &property.targetClass())
        value.reset();
    // The class check above comes before this comparison: a mismatched entity is null by now, so
    // it clears a filled slot and notifies, but leaves an empty slot without any notification.
    EntityPtr &slot = storage().entities[property.slot];
    if (slot == value)
        return;
    const EntityPtr old = std::exchange(slot, std::move(value));
    if (property.isValidated())
        watched(property, nullptr);
    announce(property.name, [&] { return std::pair(entityVariant(old), entityVariant(slot)); });
}

void Entity::setListAt(int index, ListPtr value)
{
    const PropertySpec &property = spec(index);
    Q_ASSERT(property.kind == PropertyKind::Collection);
    ListPtr &slot = storage().lists[property.slot];
    if (slot == value)
        return;
    const ListPtr old = std::exchange(slot, std::move(value));
    // The extra reference lets the watcher and the notification use the list written by this call,
    // without reading the slot again.
    const ListPtr stored = slot;
    if (property.isValidated())
        watched(property, &stored);
    announce(property.name, [&] { return std::pair(listVariant(old), listVariant(stored)); });
}

bool Entity::sameValues(const Entity &other) const
{
    const EntityClass &ownClass = entityClass();
    // The slot counts below come from this entity's class but are applied to both storages, so the
    // ranges are only right when both entities have the same class.
    if (&other.entityClass() != &ownClass)
        return false;
    const SlotCounts &counts = ownClass.slotCounts();
    const Storage mine = storage();
    const Storage theirs = other.storage();
    return std::equal(mine.ints, mine.ints + counts.ints, theirs.ints)
        && std::equal(mine.bools, mine.bools + counts.bools, theirs.bools)
        && std::equal(mine.texts, mine.texts + counts.texts, theirs.texts, sameText)
        && std::equal(mine.entities, mine.entities + counts.entities, theirs.entities)
        && std::equal(mine.lists, mine.lists + counts.lists, theirs.lists);
}

void Entity::setListAt(int index, const QVariantList &items)
{
    setListAt(index, ObservableList::create(items));
}

void Entity::watched(const PropertySpec &property, const ListPtr *newList)
{
    // A collection changes its subscription before the invalidation, so the new list is already
    // being followed when the metadata reacts. For other kinds newList is not read, and callers
    // pass null.
    if (property.kind == PropertyKind::Collection)
        watchList(property.validatedIndex, newList ? *newList : ListPtr());
    // existingModel() is used instead of metadata() so that a plain property write does not create
    // the metadata object.
    if (EntityMetadata *model = existingModel())
        model->invalidateDependentOn(property.validatedIndex);
}

void Entity::setterListener(int index, const PropertyChangeEvent &event)
{
    const PropertySpec &property = spec(index);
    if (!property.isValidated())
        return;
    if (property.kind != PropertyKind::Collection) {
        watched(property, nullptr);
        return;
    }
    // An event value that holds no list, or a null one, gives a null pointer here, which makes
    // watchList end the current subscription.
    const ListPtr list
        = listFromVariant(event.newValue) ? event.newValue.value<ListPtr>() : ListPtr();
    watched(property, &list);
}

void Entity::watchList(int validatedIndex, const ListPtr &list)
{
    // Without extras no list was ever followed, so there is nothing to end, and returning here
    // avoids creating the extras just to store null.
    if (!list && !existingExtras())
        return;
    auto &watches = extras().listWatches;
    auto it = std::find_if(watches.begin(), watches.end(),
        [validatedIndex](const auto &watch) { return watch.first == validatedIndex; });
    if (it == watches.end()) {
        if (!list)
            return;
        // The entry is kept when the property later becomes null, holding an empty subscription,
        // and is found again for the next list. There is thus at most one entry per validated
        // property.
        it = watches.insert(watches.end(), {validatedIndex, Subscription()});
    }
    // The list's content changes run the watcher again; the list replaced is no longer heard.
    it->second = list ? list->subscribe([this, validatedIndex](const ListChange &) {
        if (EntityMetadata *model = existingModel())
            model->invalidateDependentOn(validatedIndex);
    })
                      : Subscription();
}

const QVariantList &Entity::getChangedObjects()
{
    Extras &data = extras();
    if (!data.changedObjects)
        data.changedObjects = ObservableList::create();
    // The aliasing constructor with an empty owner yields a pointer whose get() is this entity but
    // which counts no reference. It still tests true, since that test looks at the pointer and not
    // at the owner, so entityVariant makes a valid variant of it. Each call inserts again without
    // looking for an earlier entry.
    data.changedObjects->insert(0, entityVariant(EntityPtr(EntityPtr(), this)));
    return data.changedObjects->items();
}

void Entity::clearChangedObjects()
{
    if (Extras *data = existingExtras(); data && data->changedObjects)
        data->changedObjects->clear();
}

void Entity::setManagingService(QObject *service)
{
    extras().managingService = service;
}

bool Entity::_cacheInitialized_isValid() const
{
    const ValidationState *state = existingValidation();
    return state && state->cacheInitialized_isValid;
}

Entity::Extras &Entity::extras()
{
    std::unique_ptr<Extras> &data = entityAnnex().extras;
    if (!data)
        data = std::make_unique<Extras>();
    return *data;
}

Entity::ValidationState &Entity::validationState()
{
    std::unique_ptr<ValidationState> &state = entityAnnex().validation;
    if (!state) {
        state = std::make_unique<ValidationState>();
        // The caches are indexed by validatedIndex, not by property position. The vector gets its
        // full size here and is not resized afterwards, so the reference doValidationFor holds is
        // not moved by growth while the metadata is called.
        state->caches.resize(size_t(entityClass().validatedCount()));
    }
    return *state;
}

bool Entity::storedIsNull(const PropertySpec &property) const
{
    const Storage values = storage();
    switch (property.kind) {
    case PropertyKind::Text:
        return values.texts[property.slot].isNull();
    case PropertyKind::Entity:
        return !values.entities[property.slot];
    case PropertyKind::Collection:
        return !values.lists[property.slot];
    // Numbers and Booleans are stored as plain values and have no null state.
    case PropertyKind::Int:
    case PropertyKind::Boolean:
        break;
    }
    return false;
}

bool Entity::validity()
{
    if (!validationState().cacheInitialized_isValid) {
        const bool valid = calculateIsValid();
        // The result is stored directly rather than through isValid_der, which would announce it.
        // The state is fetched anew after the calculation, which calls into the metadata.
        validationState().isValid = valid;
    }
    return validationState().isValid;
}

const QStringList &Entity::invalidConstraintsState()
{
    // The list is filled as part of the overall calculation, so that has to have run before the
    // stored list means anything.
    validity();
    return validationState().invalidConstraints;
}

const QStringList &Entity::failureMessagesState()
{
    validity();
    return validationState().validationFailureMessages;
}

void Entity::clearRoutineCache(int validatedIndex)
{
    // Only the failures are dropped. lastValue may stay, because doValidationFor looks at it only
    // when failures is set. Without validation state there is no cached result to clear.
    if (ValidationState *state = existingValidation())
        state->caches[size_t(validatedIndex)].failures.reset();
}

// The untyped pointer must have been made from an Entity pointer, since the cast back from void
// applies no adjustment for a derived class.
ValidationFailures Entity::validationRoutine(void *entity, int index, const QVariant &value)
{
    return static_cast<Entity *>(entity)->doValidationFor(index, value);
}

quint64 Entity::validationRoutineRuns()
{
    return routineRuns.load(std::memory_order_relaxed);
}

ValidationFailures Entity::doValidationFor(int index, const QVariant &value)
{
    // This comes before the cache test, so calls answered from the cache are counted too. Relaxed
    // order is enough for a plain count that guards no other data.
    routineRuns.fetch_add(1, std::memory_order_relaxed);
    const PropertySpec &property = spec(index);
    Q_ASSERT(property.isValidated());
    const QVariant typed = asPropertyType(property, value);
    ValidationState::RoutineCache &cache
        = validationState().caches[size_t(property.validatedIndex)];
    // The cache answers only for the value it was last asked about. Say the stored text is null: a
    // call with null records one failure, and a second call with null returns that same list. A
    // call with "a" then differs from lastValue and runs the rule again, but still finds one
    // failure, as the stored text is null.
    if (cache.failures && sameValidatedValue(property, typed, cache.lastValue))
        return cache.failures;
    // The metadata is told only when the rule is really evaluated, not when a cached result is
    // returned.
    metadata()->routineRan(property.validatedIndex);
    auto failures = std::make_shared<QList<ValidationFailure>>();
    // The stored value decides, not the one handed in.
    if (storedIsNull(property))
        failures->append(ValidationFailure::error(property.requiredMessage));
    cache.failures = std::move(failures);
    cache.lastValue = typed;
    return cache.failures;
}

bool Entity::calculateIsValid()
{
    // This list stays empty throughout, so the results of the single properties alone decide the
    // validity.
    const QStringList constraints;
    QStringList messages;
    bool valid = true;
    for (int i = 0; i < entityClass().validatedCount(); ++i) {
        // Here i counts validated properties, the same numbering as validatedIndex, and is not a
        // position in the declaration order. The loop does not stop at the first invalid property,
        // because the messages of all of them are collected.
        if (!metadata()->propertyIsValid(i)) {
            valid = false;
            messages += metadata()->storedFailureMessages(i);
        }
    }
    // The flag is set before the two lists are announced, so a listener that reads the validity
    // during those events does not start the calculation again.
    validationState().cacheInitialized_isValid = true;
    invalidConstraints_der(constraints);
    validationFailureMessages_der(messages);
    return constraints.isEmpty() && valid;
}

void Entity::isValid_der(bool value)
{
    ValidationState &state = validationState();
    // The stored value starts as false, so a first result of false is not announced while a first
    // result of true is.
    if (state.isValid == value)
        return;
    const bool old = std::exchange(state.isValid, value);
    metadata()->fireChangeEvent(QStringLiteral("isValid"), old, value);
}

namespace {

// Stores and reports when the list is another object and not both lists are empty; contents
// are not compared.
bool replaceList(QStringList &stored, const QStringList &list, QStringList &old)
{
    // isSharedWith asks whether both lists use the same data block, not whether their texts match:
    // two separately built lists with the same single message count as a change. Replacing an
    // empty list by another empty one never does.
    if (list.isSharedWith(stored) || (list.isEmpty() && stored.isEmpty()))
        return false;
    old = std::exchange(stored, list);
    return true;
}

} // namespace

void Entity::invalidConstraints_der(const QStringList &constraints)
{
    QStringList old;
    // The new list is stored before the event goes out, so a listener that reads the state finds
    // the list the event names.
    if (replaceList(validationState().invalidConstraints, constraints, old))
        metadata()->fireChangeEvent(QStringLiteral("invalidConstraints"), old, constraints);
}

void Entity::validationFailureMessages_der(const QStringList &messages)
{
    QStringList old;
    if (replaceList(validationState().validationFailureMessages, messages, old))
        metadata()->fireChangeEvent(QStringLiteral("validationFailureMessages"), old, messages);
}

void Entity::initRemoteClassAliasSingle(const EntityClass &entityClass)
{
    AliasHookProbe::reached(entityClass);
}

} // namespace datamodel
