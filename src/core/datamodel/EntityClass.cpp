/*
 * Builds the description of an entity class from its property declarations, in one pass and in
 * declaration order. Each property gets a position, a slot among those of its kind and a type
 * name; required nullable ones also get a validated position and a rule that runs
 * Entity::validationRoutine. Entity uses these numbers to find values in its storage and results
 * in its validation caches.
 */
#include "core/datamodel/EntityClass.h"

#include "core/datamodel/Entity.h"

namespace datamodel {

namespace {

QString typeNameOf(const PropertyDecl &decl, const QString &prefix)
{
    switch (decl.kind) {
    case PropertyKind::Int:
        return QStringLiteral("int");
    case PropertyKind::Boolean:
        return QStringLiteral("Boolean");
    case PropertyKind::Text:
        return QStringLiteral("String");
    case PropertyKind::Entity:
        return prefix + QLatin1String(decl.target);
    case PropertyKind::Collection:
        return EntityClass::collectionTypeName();
    }
    return {};
}

int &slotCounter(SlotCounts &counts, PropertyKind kind)
{
    switch (kind) {
    case PropertyKind::Int:
        return counts.ints;
    case PropertyKind::Boolean:
        return counts.bools;
    case PropertyKind::Text:
        return counts.texts;
    case PropertyKind::Entity:
        return counts.entities;
    case PropertyKind::Collection:
        break;
    }
    return counts.lists;
}

} // namespace

const QString &EntityClass::collectionTypeName()
{
    static const QString name = QStringLiteral("datamodel.ObservableList");
    return name;
}

const QStringList &EntityClass::emptyArray()
{
    static const QStringList empty;
    return empty;
}

EntityClass::EntityClass(const char *nameSpace, const char *entityName,
    std::span<const PropertyDecl> properties, Factory factory)
    : m_entityName(QLatin1String(entityName))
    , m_factory(factory)
{
    const QString prefix = QLatin1String(nameSpace) + QLatin1Char('.');
    m_typeName = prefix + m_entityName;
    m_properties.reserve(properties.size());
    for (const PropertyDecl &decl : properties) {
        PropertySpec spec;
        spec.name = QLatin1String(decl.name);
        spec.kind = decl.kind;
        spec.required = decl.required;
        spec.index = int(m_properties.size());
        // Slots count separately per kind, and the counter's old value is the slot. Text, Int,
        // Text get positions 0, 1, 2 but slots 0, 0, 1, and the counts end at two texts and one
        // integer.
        spec.slot = slotCounter(m_slotCounts, decl.kind)++;
        spec.typeName = typeNameOf(decl, prefix);
        spec.targetClass = decl.targetClass;
        if (decl.kind == PropertyKind::Collection) {
            // Entity element types get the namespace prefix, while "String" stays as it is.
            const QLatin1String element(decl.target);
            spec.collectionBase
                = element == QLatin1String("String") ? QString(element) : prefix + element;
            m_collectionProperties.append(spec.name);
            m_collectionBaseMap.insert(spec.name, spec.collectionBase);
        }
        if (spec.required)
            m_requiredProperties.append(spec.name);
        // A required property that cannot be null is listed as required but gets no rule.
        // Validated positions are dense: if only properties 1 and 4 qualify, they become 0 and 1.
        if (spec.required && spec.isNullable()) {
            spec.validatedIndex = int(m_validated.size());
            spec.requiredMessage = spec.name + QLatin1String(" is required");
            spec.isValidProperty = spec.name + QLatin1String("IsValid");
            spec.validationFailureMessagesProperty
                = spec.name + QLatin1String("ValidationFailureMessages");
            m_validated.push_back(spec.index);
            m_validatedNames.append(spec.name);
            m_rules.push_back({&Entity::validationRoutine, spec.index, true, spec.requiredMessage});
        }
        m_indexByName.insert(spec.name, spec.index);
        m_allProperties.append(spec.name);
        m_dependentsOnMap.insert(spec.name, QStringList());
        m_propertyTypeMap.insert(spec.name, spec.typeName);
        // The move comes last because the lines above still read spec, and the next position is
        // taken from the size of this vector.
        m_properties.push_back(std::move(spec));
    }
}

} // namespace datamodel
