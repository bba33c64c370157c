/*
 * Builds, from an entity class's metadata, the table that tells which property an element or
 * attribute fills. FeedMapping::of goes to the one FeedMappings registry, which returns the
 * mapping it already holds or makes it, and addEntries calls back into the registry for the
 * classes its properties refer to. Lookups then go through find by namespace id and local name,
 * and a scalar target writes its text into the entity.
 */
#include "news/client/FeedMapping.h"

#include "core/datamodel/Entity.h"
#include "core/datamodel/EntityClass.h"
#include "news/client/FeedNamespaces.h"

#include <memory>
#include <unordered_map>

// Every mapping made so far, by class. Entries are never removed, so a mapping's address
// stays valid for the whole run.
class FeedMappings
{
public:
    static FeedMappings &instance()
    {
        static FeedMappings mappings;
        return mappings;
    }

    const FeedMapping &of(const datamodel::EntityClass &entityClass)
    {
        if (const auto found = m_byClass.find(&entityClass); found != m_byClass.end())
            return *found->second;
        // Registered before its entries are made, so a class that refers to itself (directly
        // or through others) finds its own mapping.
        auto *mapping = new FeedMapping(entityClass);
        m_byClass.emplace(&entityClass, std::unique_ptr<FeedMapping>(mapping));
        // Filled through the pointer rather than a map iterator: addEntries may insert further
        // classes, and a rehash would invalidate iterators while the mapping itself stays put.
        addEntries(*mapping);
        return *mapping;
    }

private:
    void addEntries(FeedMapping &mapping)
    {
        using datamodel::PropertyKind;
        const datamodel::EntityClass &entityClass = *mapping.m_class;
        for (int i = 0; i < entityClass.propertyCount(); ++i) {
            const datamodel::PropertySpec &property = entityClass.property(i);
            FeedMapping::Target target {i, property.kind};
            if (property.targetClass) {
                const datamodel::EntityClass &elementClass = property.targetClass();
                // With classes that refer to each other this may point to a mapping still being
                // filled; it is complete once the outermost call returns.
                target.entity = &of(elementClass);
                const int own = elementClass.indexOf(property.name);
                if (own >= 0 && elementClass.property(own).kind == PropertyKind::Text)
                    target.ownTextIndex = own;
            }
            // `dc_creator` is written by dc:creator alone, never by a <dc_creator> that
            // merely looks like it.
            const qsizetype separator = property.name.indexOf(QLatin1Char('_'));
            // `dc_creator` splits at 2 into "dc" (id 2) and "creator". A name with a leading "_"
            // or an unknown prefix keeps its whole text and gets noNamespace.
            const int namespaceId = separator > 0
                ? FeedNamespaces::byPrefix(QStringView(property.name).left(separator))
                : FeedNamespaces::unknownNamespace;
            const bool namespaced = namespaceId != FeedNamespaces::unknownNamespace;
            const QString localName = namespaced ? property.name.mid(separator + 1) : property.name;
            mapping.m_entries.push_back(
                {namespaced ? namespaceId : FeedNamespaces::noNamespace, localName, target});
        }
    }

    std::unordered_map<const datamodel::EntityClass *, std::unique_ptr<FeedMapping>> m_byClass;
};

FeedMapping::FeedMapping(const datamodel::EntityClass &entityClass)
    : m_class(&entityClass)
{ }

const FeedMapping &FeedMapping::of(const datamodel::EntityClass &entityClass)
{
    return FeedMappings::instance().of(entityClass);
}

const FeedMapping::Target *FeedMapping::find(int namespaceId, QStringView localName) const
{
    // No entry carries this id, since addEntries stores noNamespace for such properties.
    if (namespaceId == FeedNamespaces::unknownNamespace)
        return nullptr;
    for (const Entry &entry : m_entries) {
        if (entry.namespaceId == namespaceId && entry.localName == localName)
            return &entry.target;
    }
    return nullptr;
}

// The index is a position in the mapping's own class, so the entity must be of that class.
void FeedMapping::Target::writeScalar(datamodel::Entity &entity, const QString &text) const
{
    if (kind == datamodel::PropertyKind::Text)
        entity.setTextAt(index, text);
    else
        entity.setValue(index, text);
}
