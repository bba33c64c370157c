#pragma once

#include "core/datamodel/PropertySpec.h"
#include "core/datamodel/Validator.h"

#include <QHash>
#include <QStringList>

#include <span>
#include <vector>

namespace datamodel {

// How many properties of each kind an entity class stores.
struct SlotCounts
{
    int ints = 0;
    int bools = 0;
    int texts = 0;
    int entities = 0;
    int lists = 0;

    friend bool operator==(const SlotCounts &, const SlotCounts &) = default;
};

// The class-wide part of an entity class: its properties and the tables that its metadata
// objects answer from, built once and shared by every entity of the class.
//
// A property is validated when it is required and nullable (text, entity, collection).
// Every table is built once, with the class's first use; the type map too, since it would
// have the same content for every metadata object.
class EntityClass
{
public:
    using Factory = EntityPtr (*)();

    // The type name of every collection property.
    static const QString &collectionTypeName();

    EntityClass(const char *nameSpace, const char *entityName,
        std::span<const PropertyDecl> properties, Factory factory);
    EntityClass(const EntityClass &) = delete;
    EntityClass &operator=(const EntityClass &) = delete;

    const QString &entityName() const { return m_entityName; } // "Result"
    const QString &typeName() const { return m_typeName; } // "valueObjects.Result"
    EntityPtr create() const { return m_factory(); }

    int propertyCount() const { return int(m_properties.size()); }
    const PropertySpec &property(int index) const { return m_properties[size_t(index)]; }
    // The position of a property by name, -1 when the class has no such property. Look a name
    // up once and then read and write by position: that compares no strings per value.
    int indexOf(const QString &name) const { return m_indexByName.value(name, -1); }

    int validatedCount() const { return int(m_validated.size()); }
    const PropertySpec &validatedProperty(int validatedIndex) const
    {
        return property(m_validated[size_t(validatedIndex)]);
    }
    const Validator::Rule &validationRule(int validatedIndex) const
    {
        return m_rules[size_t(validatedIndex)];
    }
    const SlotCounts &slotCounts() const { return m_slotCounts; }

    // The class-wide tables of the metadata.
    const QHash<QString, QString> &collectionBaseMap() const { return m_collectionBaseMap; }
    const QHash<QString, QStringList> &dependentsOnMap() const { return m_dependentsOnMap; }
    const QHash<QString, QString> &propertyTypeMap() const { return m_propertyTypeMap; }
    static const QStringList &emptyArray();
    const QStringList &allProperties() const { return m_allProperties; }
    const QStringList &allAssociationProperties() const { return emptyArray(); }
    const QStringList &allRequiredProperties() const { return m_requiredProperties; }
    const QStringList &allAlwaysAvailableProperties() const { return m_allProperties; }
    const QStringList &guardedProperties() const { return emptyArray(); }
    const QStringList &dataProperties() const { return m_allProperties; }
    const QStringList &sourceProperties() const { return emptyArray(); }
    const QStringList &nonDerivedProperties() const { return m_allProperties; }
    const QStringList &derivedProperties() const { return emptyArray(); }
    const QStringList &collectionProperties() const { return m_collectionProperties; }
    const QStringList &dependedOnServices() const { return emptyArray(); }
    // The names of the validated properties, in declaration order.
    const QStringList &validatedProperties() const { return m_validatedNames; }

private:
    QString m_entityName;
    QString m_typeName;
    Factory m_factory;
    std::vector<PropertySpec> m_properties;
    QHash<QString, int> m_indexByName;
    std::vector<int> m_validated;
    std::vector<Validator::Rule> m_rules;
    SlotCounts m_slotCounts;
    QHash<QString, QString> m_collectionBaseMap;
    QHash<QString, QStringList> m_dependentsOnMap;
    QHash<QString, QString> m_propertyTypeMap;
    QStringList m_allProperties;
    QStringList m_requiredProperties;
    QStringList m_collectionProperties;
    QStringList m_validatedNames;
};

} // namespace datamodel
