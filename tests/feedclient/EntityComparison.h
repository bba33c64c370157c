#pragma once

#include "core/datamodel/DataModelTypes.h"

#include <QString>

// Where two entity trees differ, as a path and the two values ("channel.item[3].title: "a"
// against "b""), or an empty text when they hold the same: the same classes, and in every
// property the same value, null and empty texts told apart, lists item by item.
QString entityDifference(const datamodel::Entity &left, const datamodel::Entity &right);
