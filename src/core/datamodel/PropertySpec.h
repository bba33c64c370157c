#pragma once

#include "core/datamodel/DataModelTypes.h"

#include <QString>

namespace datamodel {

class EntityClass;

// How an entity class declares one property (the generated code writes a table of these).
struct PropertyDecl
{
    const char *name;
    PropertyKind kind;
    bool required;
    // Entity references and collections: the class name of the referenced entity or of the
    // list's elements, or "String" for a list of texts.
    const char *target = nullptr;
    // Entity references and lists of entities: the referenced class.
    const EntityClass &(*targetClass)() = nullptr;
};

// Everything known about one property of an entity class, worked out once per class.
struct PropertySpec
{
    QString name;
    PropertyKind kind = PropertyKind::Int;
    bool required = false;
    int index = 0; // position in declaration order
    int slot = 0; // position among the class's properties of the same kind
    int validatedIndex = -1; // position among the validated properties, -1 when not validated
    QString typeName; // "int", "Boolean", "String", "valueObjects.Account", ...
    QString collectionBase; // element type name of a collection, else empty
    const EntityClass &(*targetClass)() = nullptr;

    // For validated properties: the failure message and the names of the metadata's
    // notifications about this property.
    QString requiredMessage; // "<name> is required"
    QString isValidProperty; // "<name>IsValid"
    QString validationFailureMessagesProperty; // "<name>ValidationFailureMessages"

    bool isValidated() const { return validatedIndex >= 0; }
    bool isNullable() const { return kind != PropertyKind::Int && kind != PropertyKind::Boolean; }
};

} // namespace datamodel
