#pragma once

#include <QString>
#include <QVariant>

// What the list picker needs to know of the items it lists, whatever they are: entities,
// records (Q_GADGETs such as valueObjects::ListItem), maps or plain texts.
namespace ListItems {

// The item's field of that name: an entity's property, a record's property or a map's entry.
// Invalid when the item has no such field. With an empty name, a plain value is its own text.
QVariant field(const QVariant &item, const QString &name);

// Whether two values are the same item. Entities are the same object; records are the same
// stored object (copies of one QVariant share it, an equal record made elsewhere is another
// item); plain values such as texts, which have no identity, are compared by value.
bool same(const QVariant &a, const QVariant &b);

} // namespace ListItems
