#pragma once

#include <QString>
#include <QVariant>

namespace datamodel {

class PropertyChangeSource;

// One change of one property: who changed, what, from which value to which (values as
// described in DataModelTypes.h).
struct PropertyChangeEvent
{
    const PropertyChangeSource *source = nullptr;
    QString property;
    QVariant oldValue;
    QVariant newValue;
};

} // namespace datamodel
