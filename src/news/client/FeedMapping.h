#pragma once

#include "core/datamodel/DataModelTypes.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace datamodel {
class EntityClass;
}

// Which element or attribute of the feed writes which property of one entity class, worked
// out once per class from the class's metadata: a property `<prefix>_<local>` whose prefix is
// one of FeedNamespaces is written by the element or attribute <local> in that namespace, and
// only by that; any other property is written by the element or attribute of its own name in
// no namespace.
class FeedMapping
{
public:
    // Where the content of one element (or the value of one attribute) goes.
    struct Target
    {
        int index = -1; // the property's position in its class
        datamodel::PropertyKind kind = datamodel::PropertyKind::Text;
        // Entity references and collections of entities: the mapping of the element's entity.
        const FeedMapping *entity = nullptr;
        // For `entity`: its text property named like this property, which takes the element's
        // own text (`guid` of a `Guid`), or -1.
        int ownTextIndex = -1;

        // An integer, Boolean or text, which an element's text or an attribute gives.
        bool isScalar() const
        {
            return kind != datamodel::PropertyKind::Entity
                && kind != datamodel::PropertyKind::Collection;
        }
        // Writes a scalar from its text: integers and Booleans are converted from it.
        void writeScalar(datamodel::Entity &entity, const QString &text) const;
    };

    // The mapping of that class, made on first use and kept for the whole run, together with
    // those of the classes it refers to. Making them is not thread-safe: FeedDecoder makes
    // all of its mappings once, inside a static initialiser.
    static const FeedMapping &of(const datamodel::EntityClass &entityClass);

    const datamodel::EntityClass &entityClass() const { return *m_class; }
    // The target of an element or an attribute by its namespace (a FeedNamespaces id) and local
    // name; null when the class has no property for it.
    const Target *find(int namespaceId, QStringView localName) const;

    FeedMapping(const FeedMapping &) = delete;
    FeedMapping &operator=(const FeedMapping &) = delete;

private:
    friend class FeedMappings;

    struct Entry
    {
        int namespaceId;
        QString localName;
        Target target;
    };

    explicit FeedMapping(const datamodel::EntityClass &entityClass);

    const datamodel::EntityClass *m_class;
    std::vector<Entry> m_entries;
};
