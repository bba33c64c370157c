#pragma once

#include "core/datamodel/DataModelTypes.h"
#include "core/network/DecodedAnswer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <optional>
#include <unordered_map>
#include <vector>

class EntityBudget;
class JsonScanner;

namespace datamodel {
class EntityClass;
class EntityFiller;
class EntityRegistry;
} // namespace datamodel

// Turns the service's JSON answers into entities, through the entity classes' metadata: a new
// entity per object, each property from the key of the same name, referenced entities and
// collections of entities decoded the same way (collections in array order). Required flags
// are not looked at. The rules for what does not fit:
//  - a key that names no property is ignored; a property without its key keeps its default
//    (0, false, null); a key that comes twice counts by its last occurrence;
//  - a value of the wrong JSON kind leaves its property at its default: integers take whole
//    numbers in the 32-bit range, Booleans true and false, texts strings, references objects,
//    collections arrays; JSON null is no value of any kind;
//  - an element of a collection of entities that is not an object is left out;
//  - a body that is not JSON (RFC 8259, UTF-8, a byte order mark in front allowed), or whose
//    top level is not an object, is no answer at all;
//  - an answer that would make more than maxEntities entities and collection items (values,
//    for decodeValue) is too large: decoding stops there, before the memory is spent. The
//    largest real answer, a research of 10,000 results, makes 10,001.
//
// Entities are filled straight from the bytes (see JsonScanner), without a JSON document in
// between. The names of every class are looked up once, when the decoder is made; values are
// written by position with the typed setters.
class JsonEntityDecoder
{
public:
    static constexpr int maxEntities = 100000;

    // The decoder every client shares; it knows every entity class of the app.
    static const JsonEntityDecoder &shared();

    explicit JsonEntityDecoder(const datamodel::EntityRegistry &registry);
    JsonEntityDecoder(const JsonEntityDecoder &) = delete;
    JsonEntityDecoder &operator=(const JsonEntityDecoder &) = delete;

    // A new entity of that class from the body, or null when the body is no answer (see above)
    // or the class is not one of the registry's; tooLarge tells whether it passed maxEntities.
    datamodel::EntityPtr decodeEntity(const QByteArray &body,
        const datamodel::EntityClass &entityClass, bool *tooLarge = nullptr) const;
    // The body's top-level JSON value, whatever its kind, read by the same strict reader;
    // nothing when the body is not JSON or passes maxEntities values.
    static std::optional<QJsonValue> decodeValue(const QByteArray &body, bool *tooLarge = nullptr);
    // As the answer of a call: a new entity of answerClass (the JSON value when it is null),
    // or the fault that refuses the body (unreadable, or too large).
    DecodedAnswer decodeAnswer(
        const QByteArray &body, const datamodel::EntityClass *answerClass) const;

private:
    struct ClassPlan;
    struct Field
    {
        QByteArray name; // UTF-8, as keys are compared
        int index;
        datamodel::PropertyKind kind;
        const ClassPlan *target; // the entity a reference or a collection holds, if any
    };
    struct ClassPlan
    {
        const datamodel::EntityClass *entityClass = nullptr;
        std::vector<Field> fields;
    };

    const ClassPlan &planFor(const datamodel::EntityClass &entityClass);
    datamodel::EntityPtr entityWithin(const QByteArray &body,
        const datamodel::EntityClass &entityClass, EntityBudget &budget) const;
    // keyOrder, when given, holds the fields in the order the keys came in the list's last
    // object: the objects of one list tend to write their keys alike, so that order is tried
    // first, and brought up to date.
    datamodel::EntityPtr readObject(JsonScanner &json, const ClassPlan &plan, EntityBudget &budget,
        std::vector<int> *keyOrder = nullptr) const;
    bool readField(JsonScanner &json, datamodel::EntityFiller &entity, const Field &field,
        EntityBudget &budget) const;
    datamodel::ListPtr readList(
        JsonScanner &json, const ClassPlan *elements, EntityBudget &budget) const;

    // Node-based, so the plans' pointers to one another stay valid while it grows.
    std::unordered_map<const datamodel::EntityClass *, ClassPlan> m_plans;
};
