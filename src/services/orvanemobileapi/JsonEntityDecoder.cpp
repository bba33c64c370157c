#include "JsonEntityDecoder.h"

#include "Entities.h"
#include "Entity.h"
#include "EntityClass.h"
#include "EntityRegistry.h"
#include "ObservableList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using datamodel::EntityClass;
using datamodel::EntityPtr;
using datamodel::PropertyKind;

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
    const auto [it, added] = m_plans.try_emplace(&entityClass);
    ClassPlan &plan = it->second;
    if (!added)
        return plan; // already made, or being made further up (a class that refers to itself)
    plan.entityClass = &entityClass;
    for (int index = 0; index < entityClass.propertyCount(); ++index) {
        const datamodel::PropertySpec &property = entityClass.property(index);
        const ClassPlan *target = property.targetClass ? &planFor(property.targetClass()) : nullptr;
        plan.fields.push_back({property.name, index, property.kind, target});
    }
    return plan;
}

EntityPtr JsonEntityDecoder::decodeEntity(
    const QByteArray &body, const EntityClass &entityClass) const
{
    const auto plan = m_plans.find(&entityClass);
    if (plan == m_plans.end())
        return nullptr;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return nullptr;
    return decodeObject(document.object(), plan->second);
}

std::optional<QJsonValue> JsonEntityDecoder::decodeValue(const QByteArray &body)
{
    // QJsonDocument reads only an object or an array at the top; wrapped in an array, any
    // value is one. A body that is several values, or none, stays unreadable.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + body + ']', &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

EntityPtr JsonEntityDecoder::decodeObject(const QJsonObject &object, const ClassPlan &plan) const
{
    EntityPtr entity = plan.entityClass->create();
    const auto end = object.constEnd();
    for (const Field &field : plan.fields) {
        const auto found = object.constFind(QStringView(field.name));
        if (found != end)
            decodeField(*entity, field, found.value());
    }
    return entity;
}

void JsonEntityDecoder::decodeField(
    datamodel::Entity &entity, const Field &field, const QJsonValue &value) const
{
    switch (field.kind) {
    case PropertyKind::Int:
        if (value.isDouble())
            entity.setIntAt(field.index, value.toInt(0)); // 0 unless whole and in range
        return;
    case PropertyKind::Boolean:
        if (value.isBool())
            entity.setBoolAt(field.index, value.toBool());
        return;
    case PropertyKind::Text:
        if (value.isString())
            entity.setTextAt(field.index, value.toString());
        return;
    case PropertyKind::Entity:
        if (value.isObject() && field.target)
            entity.setEntityAt(field.index, decodeObject(value.toObject(), *field.target));
        return;
    case PropertyKind::Collection:
        if (value.isArray())
            entity.setListAt(field.index, decodeList(value, field.target));
        return;
    }
}

datamodel::ListPtr JsonEntityDecoder::decodeList(
    const QJsonValue &array, const ClassPlan *elements) const
{
    const QJsonArray items = array.toArray();
    QVariantList decoded;
    decoded.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QJsonValue item = items.at(i);
        if (elements) {
            if (item.isObject())
                decoded.append(datamodel::entityVariant(decodeObject(item.toObject(), *elements)));
        } else if (item.isString()) { // a collection of texts
            decoded.append(item.toString());
        }
    }
    return datamodel::ObservableList::create(std::move(decoded));
}
