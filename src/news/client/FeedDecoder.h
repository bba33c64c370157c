#pragma once

#include "core/datamodel/DataModelTypes.h"
#include "core/network/DecodedAnswer.h"
#include "news/client/TagScan.h"

#include <QByteArray>
#include <QVariant>

// Decodes the news feed, an RSS 2.0 document, from its root element `rss` into a tree of
// entities with a `GetRssResponse` at its top. The entity classes fix the mapping (see
// FeedMapping): attributes and child elements write the properties of their names, an element
// whose property is an entity or a collection of entities is decoded as such an entity, and
// what no property names is dropped. In detail:
//
//  - Texts are the feed's text, entity and character references resolved, CDATA included,
//    without the white space (space, tab, CR, LF) around them. An element that is there but
//    holds no text gives the empty text; one that is missing leaves its property null. The
//    text of a text element includes that of any elements inside it, without their tags.
//  - An element whose property is a collection adds one item per occurrence, in document
//    order, also when it occurs once. For any other property the first occurrence counts and
//    later ones are dropped; an attribute comes before the element's children.
//  - An entity element's own text goes to its class's text property of the element's name
//    (`guid` of a `Guid`), also when the element has no attributes.
//  - Nothing is checked against the required flags of the entities.
//  - Namespaced properties (`dc_creator`) are written only by elements in their namespace:
//    a <dc_creator> in no namespace is dropped like any other unknown element.
//
// The text's encoding is worked out by FeedEncoding: UTF-8, UTF-16 of either byte order with
// or without a byte order mark, or the one the XML declaration names; white space before the
// declaration is let through. TagScan then looks the text over before QXmlStreamReader reads
// it. Unreadable, and so no answer: text that is not of its encoding or holds U+0000, UTF-32,
// a body that QXmlStreamReader finds not well-formed, a root other than `rss` in no
// namespace, a document type declaration with an internal subset, a tag with more attributes
// or more namespace declarations in scope at once than any feed needs, nesting deeper than
// maxDepth (see TagScan), and a reference to an entity other than the five predefined ones
// (an external DTD is never loaded). No entity is ever declared or expanded, so expansion
// bombs cost nothing.
//
// Too large: more than maxEntities entities and collection items (a feed of a thousand
// items has about 5,000); the decoder stops there, before the memory is spent.
//
// Memory: equal texts of one property share one string (see SharedTexts), so a decoded feed
// holds little more than its distinct texts.
//
// Stateless: one decoder serves every client. The mapping tables are built once, during the
// first call, and only read from then on.
class FeedDecoder
{
public:
    static constexpr int maxEntities = 20000;
    static constexpr int maxDepth = TagScan::maxDepth;
    // The feed's `GetRssResponse`, or null when the body is no readable feed; tooLarge tells
    // whether it was refused for passing maxEntities.
    static datamodel::EntityPtr decode(const QByteArray &body, bool *tooLarge = nullptr);
    // decode() as the answer of a call: a reference to the `GetRssResponse`, or the fault
    // that refuses the body (unreadable, or too large).
    static DecodedAnswer decodeAnswer(const QByteArray &body);
};
