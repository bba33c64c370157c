#pragma once

#include <functional>

namespace datamodel {

class EntityClass;

// The alias hooks of the entities register nothing. This probe lets a test see which entity
// classes a chain of hooks reached; nothing in the app sets an observer.
namespace AliasHookProbe {

using Observer = std::function<void(const EntityClass &)>;

void setObserver(Observer observer);
void reached(const EntityClass &entityClass);

} // namespace AliasHookProbe

} // namespace datamodel
