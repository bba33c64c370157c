#pragma once

#include "DataModelTypes.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <unordered_map>
#include <vector>

class QJsonObject;

namespace datamodel {
class EntityClass;
class EntityRegistry;
} // namespace datamodel

// Turns the service's JSON answers into entities, through the entity classes' metadata: a new
// entity per object, each property from the key of the same name, referenced entities and
// collections of entities decoded the same way (collections in array order). Required flags
// are not looked at. The rules for what does not fit:
//  - a key that names no property is ignored; a property without its key keeps its default
//    (0, false, null);
//  - a value of the wrong JSON kind leaves its property at its default: integers take whole
//    numbers in the 32-bit range, Booleans true and false, texts strings, references objects,
//    collections arrays; JSON null is no value of any kind;
//  - an element of a collection of entities that is not an object is left out;
//  - a body that is not JSON, or whose top level is not an object, is no answer at all.
//
// The names of every class are looked up once, when the decoder is made; decoding writes by
// position with the typed setters.
class JsonEntityDecoder
{
public:
    // The decoder every client shares; it knows every entity class of the app.
    static const JsonEntityDecoder &shared();

    explicit JsonEntityDecoder(const datamodel::EntityRegistry &registry);
    JsonEntityDecoder(const JsonEntityDecoder &) = delete;
    JsonEntityDecoder &operator=(const JsonEntityDecoder &) = delete;

    // A new entity of that class from the body, or null when the body is no answer (see above)
    // or the class is not one of the registry's.
    datamodel::EntityPtr decodeEntity(
        const QByteArray &body, const datamodel::EntityClass &entityClass) const;
    // The body's top-level JSON value, whatever its kind; nothing when the body is not JSON.
    static std::optional<QJsonValue> decodeValue(const QByteArray &body);

private:
    struct ClassPlan;
    struct Field
    {
        QString name;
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
    datamodel::EntityPtr decodeObject(const QJsonObject &object, const ClassPlan &plan) const;
    void decodeField(datamodel::Entity &entity, const Field &field, const QJsonValue &value) const;
    datamodel::ListPtr decodeList(const QJsonValue &array, const ClassPlan *elements) const;

    // Node-based, so the plans' pointers to one another stay valid while it grows.
    std::unordered_map<const datamodel::EntityClass *, ClassPlan> m_plans;
};
