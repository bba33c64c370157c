/*
 * Turns a JSON body into typed entities or, where no class is given, into a plain JSON value. The
 * constructor makes a plan of the properties of each class it finds in the registry, linked to the
 * plans of the classes they refer to; decoding only reads these plans. readObject(), readField()
 * and readList() call each other down the body, and a failure at one depth ends the whole decode.
 * One EntityBudget per decode is passed along by reference, so nested parts draw on the same
 * allowance.
 */
#include "core/service/JsonEntityDecoder.h"

#include "core/datamodel/Entity.h"
#include "core/datamodel/EntityClass.h"
#include "core/datamodel/EntityFiller.h"
#include "core/datamodel/EntityRegistry.h"
#include "core/datamodel/ObservableList.h"
#include "core/network/EntityBudget.h"
#include "core/service/JsonScanner.h"
#include "core/valueObjects/Entities.h"

#include <QJsonArray>
#include <QJsonObject>

using datamodel::EntityClass;
using datamodel::EntityPtr;
using datamodel::PropertyKind;
using Kind = JsonScanner::Kind;

namespace {

// The property back at its initial value, as if its key had not come.
void resetProperty(datamodel::EntityFiller &entity, int index, PropertyKind kind)
{
    switch (kind) {
    case PropertyKind::Int:
        entity.setInt(index, 0);
        return;
    case PropertyKind::Boolean:
        entity.setBool(index, false);
        return;
    case PropertyKind::Text:
        entity.setText(index, QString());
        return;
    case PropertyKind::Entity:
        entity.setEntity(index, nullptr);
        return;
    case PropertyKind::Collection:
        entity.setList(index, datamodel::ListPtr());
        return;
    }
}

// Reads one value and, by calling itself, all that it contains. Each value spends from the budget
// before it is built, containers included: [1, 2] spends three times. An empty optional means
// failure, whereas a JSON null is a value like the others.
std::optional<QJsonValue> readValue(JsonScanner &json, EntityBudget &budget)
{
    if (!budget.spend())
        return std::nullopt;
    switch (json.peek()) {
    case Kind::Object: {
        QJsonObject object;
        if (!json.enter('{'))
            return std::nullopt;
        if (json.closesNow('}'))
            return object;
        do {
            QByteArrayView key;
            if (!json.readKey(&key))
                return std::nullopt;
            // The view does not own its bytes, so the name is copied before the scanner moves on
            // to the value.
            const QString name = QString::fromUtf8(key);
            std::optional<QJsonValue> value = readValue(json, budget);
            if (!value)
                return std::nullopt;
            object.insert(name, *value); // a key that comes twice counts by its last value
        } while (json.more('}'));
        // more() ends the loop both at the closing bracket and on a syntax error; failed() tells
        // the two apart.
        return json.failed() ? std::nullopt : std::optional<QJsonValue>(object);
    }
    case Kind::Array: {
        QJsonArray array;
        if (!json.enter('['))
            return std::nullopt;
        if (json.closesNow(']'))
            return array;
        do {
            std::optional<QJsonValue> value = readValue(json, budget);
            if (!value)
                return std::nullopt;
            array.append(*value);
        } while (json.more(']'));
        return json.failed() ? std::nullopt : std::optional<QJsonValue>(array);
    }
    case Kind::String: {
        QString text;
        return json.readString(&text) ? std::optional<QJsonValue>(text) : std::nullopt;
    }
    case Kind::Number: {
        // Numbers in a plain value are held as doubles, so whole numbers are sure to be exact only
        // up to 2^53.
        double number;
        return json.readDouble(&number) ? std::optional<QJsonValue>(number) : std::nullopt;
    }
    case Kind::True:
    case Kind::False:
    case Kind::Null: {
        Kind literal;
        if (!json.readLiteral(&literal))
            return std::nullopt;
        if (literal == Kind::Null)
            return QJsonValue(QJsonValue::Null);
        return QJsonValue(literal == Kind::True);
    }
    case Kind::Invalid:
        break;
    }
    return std::nullopt;
}

// The body's one JSON value, with nothing but white space after it.
std::optional<QJsonValue> valueWithin(const QByteArray &body, EntityBudget &budget)
{
    JsonScanner json(body);
    std::optional<QJsonValue> value = readValue(json, budget);
    return value && json.atEnd() ? value : std::nullopt;
}

} // namespace

const JsonEntityDecoder &JsonEntityDecoder::shared()
{
    static const JsonEntityDecoder decoder(valueObjects::entityRegistry());
    return decoder;
}

JsonEntityDecoder::JsonEntityDecoder(const datamodel::EntityRegistry &registry)
{
    for (const QString &typeName : registry.typeNames()) {
        if (const EntityClass *entityClass = registry.find(typeName))
            planFor(*entityClass);
    }
}

const JsonEntityDecoder::ClassPlan &JsonEntityDecoder::planFor(const EntityClass &entityClass)
{
    // The entry goes into the map before its fields are worked out, which is what ends the
    // recursion: a class with a property of its own type finds the entry here and takes its
    // address, though its fields are still being filled in. Other plans keep that address as their
    // target, so m_plans must not move its elements as it grows.
    const auto [it, added] = m_plans.try_emplace(&entityClass);
    ClassPlan &plan = it->second;
    if (!added)
        return plan; // already made, or being made further up (a class that refers to itself)
    plan.entityClass = &entityClass;
    for (int index = 0; index < entityClass.propertyCount(); ++index) {
        const datamodel::PropertySpec &property = entityClass.property(index);
        // A property without a target class gets a null target; for a collection, readList() takes
        // that to mean a list of texts.
        const ClassPlan *target = property.targetClass ? &planFor(property.targetClass()) : nullptr;
        plan.fields.push_back({property.name.toUtf8(), index, property.kind, target});
    }
    return plan;
}

EntityPtr JsonEntityDecoder::entityWithin(
    const QByteArray &body, const EntityClass &entityClass, EntityBudget &budget) const
{
    // Plans are made only in the constructor, so a class that was not in the registry is refused
    // here, before the body is looked at.
    const auto plan = m_plans.find(&entityClass);
    if (plan == m_plans.end())
        return nullptr;
    JsonScanner json(body);
    if (json.peek() != Kind::Object)
        return nullptr;
    EntityPtr entity = readObject(json, plan->second, budget);
    return entity && json.atEnd() ? entity : nullptr;
}

EntityPtr JsonEntityDecoder::decodeEntity(
    const QByteArray &body, const EntityClass &entityClass, bool *tooLarge) const
{
    EntityBudget budget(maxEntities);
    EntityPtr entity = entityWithin(body, entityClass, budget);
    // Set on success as well as on failure, so the caller can tell a body over the budget from a
    // malformed one.
    if (tooLarge)
        *tooLarge = budget.exceeded();
    return entity;
}

std::optional<QJsonValue> JsonEntityDecoder::decodeValue(const QByteArray &body, bool *tooLarge)
{
    EntityBudget budget(maxEntities);
    std::optional<QJsonValue> value = valueWithin(body, budget);
    if (tooLarge)
        *tooLarge = budget.exceeded();
    return value;
}

DecodedAnswer JsonEntityDecoder::decodeAnswer(
    const QByteArray &body, const EntityClass *answerClass) const
{
    EntityBudget budget(maxEntities);
    if (!answerClass) {
        if (const std::optional<QJsonValue> value = valueWithin(body, budget))
            return QVariant::fromValue(*value);
    } else if (EntityPtr entity = entityWithin(body, *answerClass, budget)) {
        return datamodel::entityVariant(entity);
    }
    // Reached only when decoding gave nothing. The budget has to outlive the decoding, as it
    // supplies the fault to report.
    return budget.refusal();
}

EntityPtr JsonEntityDecoder::readObject(JsonScanner &json, const ClassPlan &plan,
    EntityBudget &budget, std::vector<int> *keyOrder) const
{
    if (!json.enter('{') || !budget.spend())
        return nullptr;
    EntityPtr entity = plan.entityClass->create();
    if (json.closesNow('}'))
        return entity;
    datamodel::EntityFiller filler(*entity);
    const size_t fieldCount = plan.fields.size();
    // An index into plan.fields. With fields a, b, c and the keys "b", "c", the first key misses
    // at 0 and is found at 1, so 2 is expected next and "c" matches at once.
    size_t expected = 0; // keys tend to come in the same order: look there first
    size_t position = 0; // of the key in this object
    do {
        // Inside a list, the order seen in earlier elements is the better guess. If the first
        // element has its keys as c, a, it records 2, 0, and the next element goes straight to
        // those fields. A wrong guess costs only a search.
        if (keyOrder && position < keyOrder->size())
            expected = size_t((*keyOrder)[position]);
        const Field *field = nullptr;
        // The usual case: the key is the one expected, and written plainly.
        if (expected < fieldCount && json.takeKey(plan.fields[expected].name)) {
            field = &plan.fields[expected];
        } else {
            QByteArrayView key;
            if (!json.readKey(&key))
                return nullptr;
            for (size_t tried = 0; tried < fieldCount && !field; ++tried) {
                // The search starts at the expected field and wraps round: after the last of three
                // fields, expected is 3 and the first candidate is 3 % 3 = 0. A class without
                // fields never gets here, so there is no division by zero.
                const size_t candidate = (expected + tried) % fieldCount;
                if (plan.fields[candidate].name == key)
                    field = &plan.fields[candidate];
            }
        }
        if (field) {
            const size_t found = size_t(field - plan.fields.data());
            expected = found + 1;
            if (keyOrder && position < keyOrder->size())
                (*keyOrder)[position] = int(found);
            else if (keyOrder && position == keyOrder->size())
                keyOrder->push_back(int(found));
        }
        ++position;
        // The value of an unknown key is passed over without spending from the budget, but it must
        // still be readable, or the whole object is refused.
        if (!(field ? readField(json, filler, *field, budget) : json.skipValue()))
            return nullptr;
    } while (json.more('}'));
    if (json.failed())
        return nullptr;
    return entity; // moved, not copied: a copy of a shared pointer costs two atomic operations
}

bool JsonEntityDecoder::readField(JsonScanner &json, datamodel::EntityFiller &entity,
    const Field &field, EntityBudget &budget) const
{
    const Kind next = json.peek();
    // Each case takes only the JSON kind that suits its property. Another kind is no error: it
    // leaves the switch, and the property is reset and the value skipped. False is kept for a
    // value that cannot be read or that goes over the budget.
    switch (field.kind) {
    case PropertyKind::Int:
        if (next == Kind::Number) {
            int value;
            bool fits;
            if (!json.readInt(&value, &fits))
                return false;
            // A number outside the range of int counts as 0 rather than failing the decode.
            entity.setInt(field.index, fits ? value : 0);
            return true;
        }
        break;
    case PropertyKind::Boolean:
        if (next == Kind::True || next == Kind::False) {
            Kind literal;
            if (!json.readLiteral(&literal))
                return false;
            entity.setBool(field.index, literal == Kind::True);
            return true;
        }
        break;
    case PropertyKind::Text:
        if (next == Kind::String) {
            QString text;
            if (!json.readString(&text))
                return false;
            entity.setText(field.index, std::move(text));
            return true;
        }
        break;
    case PropertyKind::Entity:
        if (next == Kind::Object && field.target) {
            EntityPtr child = readObject(json, *field.target, budget);
            if (!child)
                return false;
            entity.setEntity(field.index, std::move(child));
            return true;
        }
        break;
    case PropertyKind::Collection:
        if (next == Kind::Array) {
            datamodel::ListPtr list = readList(json, field.target, budget);
            if (!list)
                return false;
            entity.setList(field.index, std::move(list));
            return true;
        }
        break;
    }
    // The reset matters when a key comes twice: for an Int property, 5 followed by "x" ends as 0,
    // not as the earlier 5.
    resetProperty(entity, field.index, field.kind);
    return json.skipValue();
}

datamodel::ListPtr JsonEntityDecoder::readList(
    JsonScanner &json, const ClassPlan *elements, EntityBudget &budget) const
{
    if (!json.enter('['))
        return nullptr;
    QVariantList items;
    // Shared by all the elements of this list, so that each object gains from the key order of
    // those before it.
    std::vector<int> keyOrder;
    if (!json.closesNow(']')) {
        do {
            const Kind next = json.peek();
            if (elements && next == Kind::Object) {
                EntityPtr item = readObject(json, *elements, budget, &keyOrder);
                if (!item)
                    return nullptr;
                items.append(datamodel::entityVariant(item));
            } else if (!elements && next == Kind::String) { // a collection of texts
                QString text;
                // Texts spend here, one each; objects spend inside readObject().
                if (!budget.spend() || !json.readString(&text))
                    return nullptr;
                // Elements of another kind are left out without a gap: in a list of entities, [{},
                // null, 3] yields one item.
                items.append(text);
            } else if (!json.skipValue()) {
                return nullptr;
            }
        } while (json.more(']'));
        if (json.failed())
            return nullptr;
    }
    // An empty array still gets a list of its own, since a null pointer would tell readField()
    // that reading failed.
    return datamodel::ObservableList::create(std::move(items));
}
