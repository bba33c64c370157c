#pragma once

#include <QByteArray>

// Documents that the decoder's tests and benchmarks share.
namespace FeedFixtures {

// The classic expansion bomb: ten levels of ten references each, 10^10 "lol" when expanded,
// used in the title of an otherwise valid feed.
QByteArray billionLaughs();
// A parameter entity just under the XML reader's usual expansion limit, referenced 100,000
// times inside the DTD (about 500 KB): expanded, it costs seconds and gigabytes before the
// DTD could even be looked at.
QByteArray parameterEntityFlood();
// A blog-style feed with that many items, each with every element of the mapping (CDATA,
// three categories, a guid with isPermaLink) and some that are dropped (an atom:link, a
// media:content, an enclosure), about 2.5 KB each.
// The namespace declarations of a blog's feed, for the root element.
extern const QByteArray usualNamespaces;

QByteArray generatedFeed(int items);

} // namespace FeedFixtures
