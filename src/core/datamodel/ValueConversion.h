#pragma once

#include "core/datamodel/DataModelTypes.h"

namespace datamodel {

class EntityClass;

// How a value of another type is written to a property by setValue (by position or by name).
// Decoders hand over what their format gives them: JSON numbers arrive as double, XML gives
// text. Nothing here raises; a value that does not fit writes the property's default.
//
// Integer: integral numbers that fit in 32 bits; floating-point numbers truncated towards
//   zero when they are finite and fit; Booleans as 0 and 1; text holding a decimal integer
//   (blanks around it allowed). Anything else, null included, writes 0.
// Boolean: bool; numbers are true when not zero; text is true when it reads "true" or "1"
//   (any case, blanks around it allowed). Anything else, null included, writes false.
// Text: text as it is (a null QString stays null); numbers in their shortest decimal form
//   (12.0 gives "12"); Booleans as "true" and "false"; bytes as UTF-8. Null, entities, lists
//   and anything else write null.
// Entity reference: an EntityPtr to an entity of the property's class; anything else, an
//   entity of another class included, writes null.
// Collection: see Entity::setValue, which raises for a value that is no collection.
namespace ValueConversion {

int toInt(const QVariant &value);
bool toBool(const QVariant &value);
QString toText(const QVariant &value);
EntityPtr toEntity(const QVariant &value, const EntityClass *expectedClass);

} // namespace ValueConversion

} // namespace datamodel
