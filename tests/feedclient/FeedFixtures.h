#pragma once

#include <QByteArray>
#include <QString>
#include <QSysInfo>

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

// A feed whose root tag carries that many attributes, behind markupBefore: with markup that
// reads as a comment to a scan ending a processing instruction or a quoted value at the first
// ">" ("<?x > <!-- ?>"), the flood is hidden from such a scan. 90,000 of them (1 MB) hold
// the XML reader's quadratic attribute check for seconds.
QByteArray attributeFloodBehind(const QByteArray &markupBefore, int attributes);
// An internal DTD subset with that many attribute defaults for one element, and a channel of
// that many such elements: the XML reader checks each tag against each default.
QByteArray attributeDefaultsFlood(int count);
// A feed of that many empty items: a few bytes each on the wire, an entity each in memory.
QByteArray emptyItems(int count);

// The text in UTF-32 of that byte order, behind a byte order mark or not.
QByteArray utf32(const QString &text, QSysInfo::Endian order, bool byteOrderMark);
// Documents whose characters hold the byte of a quote (U+2200 holds 0x22 in UTF-32), so that
// a scan reading their UTF-32 bytes as ASCII loses track of what is quoted: a root tag with
// that many attributes, and an internal DTD subset of attribute defaults.
QString quoteHidingAttributeFlood(int attributes);
QString quoteHidingDtdSubset();

} // namespace FeedFixtures
