/*
 * Keeps one process-wide callback and hands it each entity class reported; while no callback is
 * set, a report does nothing.
 */
#include "core/datamodel/AliasHookProbe.h"

namespace datamodel::AliasHookProbe {

namespace {

Observer &observer()
{
    static Observer current;
    return current;
}

} // namespace

void setObserver(Observer newObserver)
{
    observer() = std::move(newObserver);
}

void reached(const EntityClass &entityClass)
{
    if (observer())
        observer()(entityClass);
}

} // namespace datamodel::AliasHookProbe
