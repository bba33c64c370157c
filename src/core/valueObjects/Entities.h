#pragma once

#include "core/datamodel/EntityRegistry.h"

#include <QString>

namespace valueObjects {

// Every entity class of the app by type name ("valueObjects.Keyword", ...).
const datamodel::EntityRegistry &entityRegistry();

// A new entity of that type name, or null for a name that is no entity of the app.
inline datamodel::EntityPtr create(const QString &typeName)
{
    return entityRegistry().create(typeName);
}

} // namespace valueObjects
