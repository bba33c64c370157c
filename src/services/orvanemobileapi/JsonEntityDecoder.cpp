/*
 * Decodes JSON text straight into entities, without building a document tree in between. The
 * constructor makes a plan of fields for each registered class; decodeEntity() then moves one
 * shared scanner through the body while readObject() matches keys to fields, readField() stores or
 * skips a value, and readList() and readObject() recurse into nested data. Each value has to be
 * consumed exactly once, or the next step starts at the wrong place. Null or false from a reading
 * method means broken text and ends the whole decoding, whereas a value of the wrong kind just
 * resets its property.
 */
#include "services/orvanemobileapi/JsonEntityDecoder.h"

#include "platform/datamodel/Entity.h"
#include "platform/datamodel/EntityClass.h"
#include "platform/datamodel/EntityRegistry.h"
#include "platform/datamodel/ObservableList.h"
#include "services/orvanemobileapi/JsonScanner.h"
#include "valueObjects/Entities.h"

#include <QJsonArray>
#include <QJsonDocument>

using datamodel::EntityClass;
using datamodel::EntityPtr;
using datamodel::PropertyKind;
using Kind = JsonScanner::Kind;

namespace {

// The property back at its initial value, as if its key had not come.
void resetProperty(datamodel::Entity &entity, int index, PropertyKind kind)
{
    // Matters when a key comes twice in one object: for a whole-number property, {"a":5,"a":null}
    // first stores 5 and then comes here, so the last occurrence decides and the property ends as
    // 0.
    switch (kind) {
    case PropertyKind::Int:
        entity.setIntAt(index, 0);
        return;
    case PropertyKind::Boolean:
        entity.setBoolAt(index, false);
        return;
    case PropertyKind::Text:
        entity.setTextAt(index, QString());
        return;
    case PropertyKind::Entity:
        entity.setEntityAt(index, nullptr);
        return;
    case PropertyKind::Collection:
        entity.setListAt(index, datamodel::ListPtr());
        return;
    }
}

} // namespace

const JsonEntityDecoder &JsonEntityDecoder::shared()
{
    // Made on the first call, once even if several threads make that call together, and const from
    // then on.
    static const JsonEntityDecoder decoder(valueObjects::entityRegistry());
    return decoder;
}

JsonEntityDecoder::JsonEntityDecoder(const datamodel::EntityRegistry &registry)
{
    // All plans are made here, because decoding is const and can only look them up. Classes that a
    // registered class refers to get their plan through the recursion in planFor().
    for (const QString &typeName : registry.typeNames()) {
        if (const EntityClass *entityClass = registry.find(typeName))
            planFor(*entityClass);
    }
}

const JsonEntityDecoder::ClassPlan &JsonEntityDecoder::planFor(const EntityClass &entityClass)
{
    // The plan enters the map before its fields are known, which ends the recursion: if A refers
    // to B and B to A, the inner call for A returns the unfinished plan, and its address is all
    // that B's field stores.
    const auto [it, added] = m_plans.try_emplace(&entityClass);
    ClassPlan &plan = it->second;
    if (!added)
        return plan; // already made, or being made further up (a class that refers to itself)
    plan.entityClass = &entityClass;
    for (int index = 0; index < entityClass.propertyCount(); ++index) {
        const datamodel::PropertySpec &property = entityClass.property(index);
        // Stays null for a property without a target class; readList() takes that to mean a
        // collection of texts.
        const ClassPlan *target = property.targetClass ? &planFor(property.targetClass()) : nullptr;
        plan.fields.push_back({property.name.toUtf8(), index, property.kind, target});
    }
    return plan;
}

EntityPtr JsonEntityDecoder::decodeEntity(
    const QByteArray &body, const EntityClass &entityClass) const
{
    const auto plan = m_plans.find(&entityClass);
    if (plan == m_plans.end())
        return nullptr;
    JsonScanner json(body);
    if (json.peek() != Kind::Object)
        return nullptr;
    EntityPtr entity = readObject(json, plan->second);
    // A second value after the closing brace makes the whole body no answer, even though the first
    // object was read.
    return entity && json.atEnd() ? entity : nullptr;
}

std::optional<QJsonValue> JsonEntityDecoder::decodeValue(const QByteArray &body)
{
    // QJsonDocument reads only an object or an array at the top; wrapped in an array, any
    // value is one. A body that is several values, or none, stays unreadable.
    QJsonParseError error;
    // The byte order mark has to go before wrapping; behind the added bracket it would stand
    // inside the JSON text and make it unreadable.
    const QByteArray wrapped = '[' + JsonScanner::withoutByteOrderMark(body).toByteArray() + ']';
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    // An empty body becomes [] with size 0 and "1,2" becomes [1,2] with size 2, so both are turned
    // away, while "7" becomes [7] and gives 7.
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

EntityPtr JsonEntityDecoder::readObject(JsonScanner &json, const ClassPlan &plan) const
{
    if (!json.enter('{'))
        return nullptr;
    // Created before the test for an empty object, so {} gives an entity full of defaults and not
    // null, which callers read as failure.
    EntityPtr entity = plan.entityClass->create();
    if (json.closesNow('}'))
        return entity;
    const size_t fieldCount = plan.fields.size();
    size_t expected = 0; // keys tend to come in the same order: look there first
    do {
        QByteArrayView key;
        if (!json.readKey(&key))
            return nullptr;
        const Field *field = nullptr;
        // The search starts after the last match and wraps round. With fields a, b, c and keys a,
        // c: a matches at 0, so expected is 1; c is tried at 1, matches at 2 and sets expected to
        // 3, and 3 % 3 starts the next search at 0. An unknown key tries every field and leaves
        // expected alone. Without fields the loop body, and so the modulo by zero, is not reached.
        for (size_t tried = 0; tried < fieldCount && !field; ++tried) {
            const size_t candidate = (expected + tried) % fieldCount;
            if (plan.fields[candidate].name == key) {
                field = &plan.fields[candidate];
                expected = candidate + 1;
            }
        }
        // The value of an unknown key still has to be stepped over, or the scanner would stand on
        // it when more() looks for what follows.
        if (!(field ? readField(json, *entity, *field) : json.skipValue()))
            return nullptr;
    } while (json.more('}'));
    // The loop ends on broken text as well as at the closing brace; failed() tells the two apart.
    return json.failed() ? nullptr : entity;
}

bool JsonEntityDecoder::readField(
    JsonScanner &json, datamodel::Entity &entity, const Field &field) const
{
    const Kind next = json.peek();
    switch (field.kind) {
    case PropertyKind::Int:
        if (next == Kind::Number) {
            int value;
            bool fits;
            if (!json.readInt(&value, &fits))
                return false;
            // A number outside the range has been consumed already, so it is stored as 0 and
            // decoding goes on: 3000000000 gives 0.
            entity.setIntAt(field.index, fits ? value : 0);
            return true;
        }
        break;
    case PropertyKind::Boolean:
        if (next == Kind::True || next == Kind::False) {
            Kind literal;
            if (!json.readLiteral(&literal))
                return false;
            entity.setBoolAt(field.index, literal == Kind::True);
            return true;
        }
        break;
    case PropertyKind::Text:
        if (next == Kind::String) {
            QString text;
            if (!json.readString(&text))
                return false;
            entity.setTextAt(field.index, text);
            return true;
        }
        break;
    case PropertyKind::Entity:
        if (next == Kind::Object && field.target) {
            EntityPtr child = readObject(json, *field.target);
            if (!child)
                return false;
            entity.setEntityAt(field.index, std::move(child));
            return true;
        }
        break;
    case PropertyKind::Collection:
        if (next == Kind::Array) {
            datamodel::ListPtr list = readList(json, field.target);
            if (!list)
                return false;
            entity.setListAt(field.index, std::move(list));
            return true;
        }
        break;
    }
    // Reached when the value's kind does not suit the property. Nothing of it has been consumed
    // yet, so skipValue() steps over it whole and reports false only if its text is broken.
    resetProperty(entity, field.index, field.kind);
    return json.skipValue();
}

datamodel::ListPtr JsonEntityDecoder::readList(JsonScanner &json, const ClassPlan *elements) const
{
    if (!json.enter('['))
        return nullptr;
    QVariantList items;
    if (!json.closesNow(']')) {
        do {
            const Kind next = json.peek();
            // The plan decides which elements count: objects with one, strings without. Others are
            // skipped, so positions in the list can differ from those in the array: for entities,
            // [{}, null, {}] gives two items.
            if (elements && next == Kind::Object) {
                EntityPtr item = readObject(json, *elements);
                if (!item)
                    return nullptr;
                items.append(datamodel::entityVariant(item));
            } else if (!elements && next == Kind::String) { // a collection of texts
                QString text;
                if (!json.readString(&text))
                    return nullptr;
                items.append(text);
            } else if (!json.skipValue()) {
                return nullptr;
            }
        } while (json.more(']'));
        if (json.failed())
            return nullptr;
    }
    return datamodel::ObservableList::create(std::move(items));
}
