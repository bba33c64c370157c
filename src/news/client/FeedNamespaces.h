#pragma once

#include <QLatin1StringView>
#include <QStringView>

// The XML namespaces whose elements and attributes the feed's entities hold. A property of
// such a name is written as the namespace's usual prefix, "_" and the local name
// (`dc_creator`), whatever prefix a feed binds to the namespace.
namespace FeedNamespaces {

// The namespace of an element or attribute, as a small number: noNamespace for a name without
// one, 1 and up for the namespaces below, unknownNamespace for any other.
constexpr int noNamespace = 0;
constexpr int unknownNamespace = -1;

int identify(QStringView namespaceUri);
// The known namespace whose prefix is that text, else unknownNamespace.
int byPrefix(QStringView prefix);

} // namespace FeedNamespaces
