/*
 * Turns a namespace URI or a prefix into the same small id, which lets an element known by its URI
 * meet a property known by its prefix.
 */
#include "news/client/FeedNamespaces.h"

#include <array>

namespace FeedNamespaces {

namespace {

struct KnownNamespace
{
    QLatin1StringView prefix;
    QLatin1StringView uri;
};

using namespace Qt::Literals::StringLiterals;

// An id is the position here plus one: "atom" is 1 and "sy" is 6. URIs are compared exactly, so
// one without its final "/" is unknown.
constexpr std::array<KnownNamespace, 6> known {{
    {"atom"_L1, "http://www.w3.org/2005/Atom"_L1},
    {"dc"_L1, "http://purl.org/dc/elements/1.1/"_L1},
    {"content"_L1, "http://purl.org/rss/1.0/modules/content/"_L1},
    {"wfw"_L1, "http://wellformedweb.org/CommentAPI/"_L1},
    {"slash"_L1, "http://purl.org/rss/1.0/modules/slash/"_L1},
    {"sy"_L1, "http://purl.org/rss/1.0/modules/syndication/"_L1},
}};

} // namespace

int identify(QStringView namespaceUri)
{
    if (namespaceUri.isEmpty())
        return noNamespace;
    for (size_t i = 0; i < known.size(); ++i) {
        if (namespaceUri == known[i].uri)
            return int(i) + 1;
    }
    return unknownNamespace;
}

int byPrefix(QStringView prefix)
{
    for (size_t i = 0; i < known.size(); ++i) {
        if (prefix == known[i].prefix)
            return int(i) + 1;
    }
    return unknownNamespace;
}

} // namespace FeedNamespaces
