#pragma once

#include "core/datamodel/EventSource.h"
#include "core/datamodel/PropertyChangeEvent.h"

namespace datamodel {

// An object whose property changes can be followed: subscribe to all its properties, or to
// one property by name. Entities and their metadata objects are property change sources.
class PropertyChangeSource : public EventSource<PropertyChangeEvent>
{
public:
    using EventSource::subscribe;
    Subscription subscribe(const QString &property, Handler handler)
    {
        return subscribeToKey(property, std::move(handler));
    }

protected:
    PropertyChangeSource() = default;
    ~PropertyChangeSource() = default;

    void notifyPropertyChange(
        const QString &property, const QVariant &oldValue, const QVariant &newValue) const
    {
        emitEvent(PropertyChangeEvent {this, property, oldValue, newValue}, property);
    }
};

} // namespace datamodel
