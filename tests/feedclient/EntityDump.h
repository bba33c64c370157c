#pragma once

#include "core/datamodel/DataModelTypes.h"

#include <QString>

// An entity tree as one line of text, for comparing decoded answers: the class name and its
// set properties in declaration order, texts quoted, lists in brackets, e.g.
//   Guid{isPermaLink="false", guid="https://www.brask.example/?p=1"}
// A property that is null does not appear, an empty text appears as "".
QString dumpEntity(const datamodel::Entity &entity);
QString dumpValue(const QVariant &value);
